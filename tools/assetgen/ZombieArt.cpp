// The Zombies sheet: every body part, piece of armour and prop of the ten zombie types,
// drawn with cairo as clean cartoon shapes with dark outlines.
//
// Each painter draws one sprite into its rectangle of the Zombies sheet in a y-up frame
// whose origin is the rectangle's lower-left corner, one pixel per world unit: the same frame
// as the puppet offsets, so a joint placed at (x, y) here lines up with the child offsets of
// the puppet tables. Limbs are capsules between two joint points; the trees face -x, so
// faces, toes and fingers point left. The painter table at the end names the painter of each
// sprite.
#include "ZombieArt.h"

#include "Pen.h"
#include "Sheet.h"

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using art::kPi;
using art::P;
using art::Rgb;
using art::scaled;

// ---- Palette ----------------------------------------------------------------------------

constexpr Rgb kInk{0.11, 0.12, 0.09};
constexpr Rgb kSkin{0.60, 0.69, 0.50};
constexpr Rgb kSkinFar{0.50, 0.58, 0.42};
constexpr Rgb kSkinPale{0.67, 0.72, 0.58};
constexpr Rgb kSkinPaleFar{0.56, 0.61, 0.48};
constexpr Rgb kFlesh{0.58, 0.16, 0.17};
constexpr Rgb kBone{0.94, 0.91, 0.80};
constexpr Rgb kSuit{0.46, 0.38, 0.30};
constexpr Rgb kSuitFar{0.36, 0.29, 0.23};
constexpr Rgb kShirt{0.91, 0.89, 0.80};
constexpr Rgb kTie{0.74, 0.17, 0.15};
constexpr Rgb kShoe{0.24, 0.18, 0.14};
constexpr Rgb kShoeFar{0.17, 0.13, 0.11};
constexpr Rgb kEye{0.97, 0.95, 0.82};
constexpr Rgb kPupil{0.08, 0.08, 0.08};
constexpr Rgb kMouth{0.30, 0.07, 0.08};
constexpr Rgb kTooth{0.96, 0.93, 0.78};
constexpr Rgb kHair{0.21, 0.20, 0.17};
constexpr Rgb kCone{0.96, 0.52, 0.12};
constexpr Rgb kConeDark{0.78, 0.37, 0.07};
constexpr Rgb kWhite{0.97, 0.97, 0.94};
constexpr Rgb kMetal{0.72, 0.74, 0.77};
constexpr Rgb kMetalDark{0.48, 0.50, 0.54};
constexpr Rgb kRust{0.58, 0.33, 0.16};
constexpr Rgb kWood{0.80, 0.63, 0.34};
constexpr Rgb kBrass{0.86, 0.70, 0.22};
constexpr Rgb kFlag{0.60, 0.15, 0.19};
constexpr Rgb kBrain{0.94, 0.67, 0.71};
constexpr Rgb kFrame{0.62, 0.65, 0.60};
constexpr Rgb kMesh{0.18, 0.20, 0.20};
constexpr Rgb kPaper{0.93, 0.91, 0.83};
constexpr Rgb kPrint{0.42, 0.42, 0.40};
constexpr Rgb kCardigan{0.52, 0.45, 0.27};
constexpr Rgb kCardiganFar{0.41, 0.35, 0.21};
constexpr Rgb kSlacks{0.26, 0.29, 0.40};
constexpr Rgb kSlacksFar{0.20, 0.22, 0.31};
constexpr Rgb kSlipper{0.50, 0.19, 0.23};
constexpr Rgb kSock{0.80, 0.78, 0.70};
constexpr Rgb kJersey{0.85, 0.33, 0.18};
constexpr Rgb kJerseyFar{0.69, 0.26, 0.14};
constexpr Rgb kSneaker{0.86, 0.24, 0.20};
constexpr Rgb kSneakerFar{0.68, 0.18, 0.15};
constexpr Rgb kPole{0.88, 0.74, 0.40};
constexpr Rgb kTeam{0.74, 0.16, 0.16};
constexpr Rgb kTeamFar{0.58, 0.12, 0.12};
constexpr Rgb kPants{0.87, 0.85, 0.78};
constexpr Rgb kPantsFar{0.72, 0.70, 0.64};
constexpr Rgb kCleat{0.14, 0.14, 0.15};
constexpr Rgb kMask{0.58, 0.60, 0.63};
constexpr Rgb kFur{0.94, 0.96, 0.98};
constexpr Rgb kFurFar{0.80, 0.85, 0.90};
constexpr Rgb kFurShade{0.74, 0.80, 0.87};
constexpr Rgb kYeti{0.44, 0.55, 0.70};
constexpr Rgb kYetiFar{0.36, 0.46, 0.60};
constexpr Rgb kRage{0.88, 0.13, 0.10};

// The default outline width, given to the pen through ZombieLook::line; footballFarFoot also
// strokes one edge with it directly.
constexpr double kLine = 1.4;

// ---- Pen --------------------------------------------------------------------------------

// The zombies' outlines and their fills' shading from the upper-left light.
struct ZombieLook {
    // The outline colour the shared pen strokes with when a call names no colour of its own.
    static constexpr Rgb ink = kInk;
    static constexpr double line = kLine;
    // Scale factors, one above 1 and one below, for the lit and unlit sides of a shaded fill.
    static constexpr double lit = 1.13, unlit = 0.84;
};

// The zombies' pen: the shared toolkit plus shaggy fur.
struct Pen : art::PenBase<Pen, ZombieLook> {
    // Shaggy fur around an ellipse: n tufts of the given depth.
    Pen& furBall(double cx, double cy, double rx, double ry, int n, double depth) {
        // Builds 2n points that alternate between an inner and an outer radius; tufts turns each
        // odd (outer) point into a tip. Example from newspaperHead: rx 4.5, ry 9, n 5 and depth
        // 1.5 give 10 points 36 degrees apart, with the inner ones at k = 1 - 1.5/4.5 = 0.667,
        // that is 3 by 6 against the outer 4.5 by 9.
        std::vector<P> pts;
        for (int i = 0; i < 2 * n; ++i) {
            // Angles step by pi/n, so 2n points make one full turn, and 0.3 rad shifts where the
            // first point sits. depth must stay below the smaller radius, or k turns negative and
            // the inner points swing across the centre.
            const double t = kPi * i / n + 0.3;
            const double k = (i % 2) ? 1.0 : (1.0 - depth / std::fmin(rx, ry));
            pts.push_back({cx + rx * k * std::cos(t), cy + ry * k * std::sin(t)});
        }
        return tufts(pts);
    }

    // Shaggy fur around a capsule.
    Pen& furLimb(P a, P b, double ra, double rb, int n, double depth) {
        // The direction from a to b. The outline runs half a circle around b, then half a circle
        // around a, and the capsule's straight sides are the chords that join the two halves.
        const double ang = std::atan2(b.y - a.y, b.x - a.x);
        std::vector<P> pts;
        // Each half has n + 1 points, so the outline has 2n + 2, an even count that keeps the
        // odd-is-tip rule in tufts consistent when it wraps back to point 0.
        const int half = n;
        for (int i = 0; i <= half; ++i) { // around b
            // t sweeps from ang - pi/2 to ang + pi/2, the half of the circle around b that faces
            // away from a.
            const double t = ang - kPi / 2 + kPi * i / half;
            const double r = (i % 2) ? rb : rb - depth;
            pts.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
        }
        for (int i = 0; i <= half; ++i) { // around a
            // The other half circle, from ang + pi/2 round to ang + 3pi/2, around a.
            const double t = ang + kPi / 2 + kPi * i / half;
            // The parity follows the global index i + half + 1, so tips and notches keep
            // alternating across the join between the halves. Example n = 8: b's points are
            // indices 0 to 8 and a's are 9 to 17, so a's first point, index 9, is a tip at radius
            // ra.
            const double r = ((i + half + 1) % 2) ? ra : ra - depth;
            pts.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
        }
        return tufts(pts);
    }

    // Pointed tufts: every odd point is a tuft tip between two even points.
    Pen& tufts(const std::vector<P>& pts) {
        // pts must hold at least one point, because pts[0] is read without a check.
        const size_t n = pts.size();
        // A new sub-path keeps the outline from being joined by a line to the current point of
        // whatever the path already holds.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        // Runs up to i == n so that the last segment returns to pts[0] through i % n; with an even
        // count, that closing segment takes the even branch.
        for (size_t i = 1; i <= n; ++i) {
            const P& q = pts[i % n];
            const P& prev = pts[i - 1];
            // Into a tip: the second control point sits on the tip itself, and the even segment
            // that leaves the tip starts with its control point there too, so the curve meets the
            // tip with no shared tangent and leaves a sharp point.
            if (i % 2) {
                cairo_curve_to(cr, (prev.x + q.x) / 2, (prev.y + q.y) / 2, q.x, q.y, q.x, q.y);
            } else {
                // Out of a tip: the first control point sits on the tip and the second halfway
                // along, which eases the curve back into the notch.
                cairo_curve_to(cr, prev.x, prev.y, (prev.x + q.x) / 2, (prev.y + q.y) / 2, q.x,
                               q.y);
            }
        }
        // Returns the pen so that callers can chain the fill straight onto the fur outline.
        cairo_close_path(cr);
        return *this;
    }
};

// ---- Shared parts -----------------------------------------------------------------------

// The digit 8 centred on (cx, cy), `height` tall, drawn with a stroke of `line`: two stacked
// rings, the lower one a little wider. It is symmetric about its vertical axis, so a number
// made of eights reads the same on the boards where the zombies are drawn mirrored.
void mirrorSafeEight(Pen& p, double cx, double cy, double height, double line, Rgb c) {
    const double inner = height - line;
    // The upper ring takes 45 % of the height and the lower one the rest, which makes the lower
    // ring the bigger one.
    const double upper = inner * 0.45, lower = inner - upper;
    // Both radii are equal (upper * 0.5 == upper / 2), so each ring is a circle. The upper ring
    // hangs from cy + inner/2 and the lower ring stands on cy - inner/2; in the example they meet
    // at cy + 0.425 and reach cy ± 4.25.
    p.ellipse(cx, cy + inner / 2 - upper / 2, upper * 0.5, upper / 2).outline(line, c);
    p.ellipse(cx, cy - inner / 2 + lower / 2, lower * 0.5, lower / 2).outline(line, c);
}

// An eye: white, pupil looking forward (left), a heavy lid over the top.
void eye(Pen& p, double cx, double cy, double rx, double ry, double lid, Rgb skin) {
    // The order matters: white, pupil, then the lid clipped to the eye, and the outline last so
    // that the lid's straight edge stays under the rim.
    p.ellipse(cx, cy, rx, ry).fill(kEye, 1.1);
    // The pupil is round, sized from rx alone, and sits 0.35 rx left of centre, toward the front
    // of the face.
    p.ellipse(cx - rx * 0.35, cy - ry * 0.1, rx * 0.32, rx * 0.32).flat(kPupil);
    p.ellipse(cx, cy, rx, ry).clip();
    // The lid's lower edge is at cy + ry(1 - 2 lid) and it rises 2 ry, past the top of the eye,
    // with 1 px of overhang on each side. Example lid 0.3: the edge is at cy + 0.4 ry, so the top
    // 0.6 ry, 30 % of the eye's height, is covered.
    p.rect(cx - rx - 1, cy + ry * (1 - 2 * lid), 2 * rx + 2, 2 * ry).fill(skin, 1.1);
    // The clip ends before the outline, so the stroke along the eye's edge is not cut in half by
    // it.
    p.unclip();
    p.ellipse(cx, cy, rx, ry).outline(1.1);
}

// A hanging hand, wrist at the top right, three fingers and a thumb pointing down-left.
void hangingHand(Pen& p, Rgb skin, P palm, double s) {
    // Fingers and thumb are capsules drawn first, so the palm drawn last covers their roots. Every
    // offset is multiplied by s, so farHand's s = 0.85 shrinks the whole hand toward the palm
    // point.
    p.limb({palm.x - 2 * s, palm.y - 3 * s}, {palm.x - 6.5 * s, palm.y - 10.5 * s}, 2.0 * s,
           1.8 * s)
        .fill(skin, 1.1);
    p.limb({palm.x + 0.5 * s, palm.y - 4 * s}, {palm.x - 2 * s, palm.y - 11.5 * s}, 2.0 * s,
           1.8 * s)
        .fill(skin, 1.1);
    p.limb({palm.x + 3 * s, palm.y - 3.5 * s}, {palm.x + 2.5 * s, palm.y - 10 * s}, 1.9 * s,
           1.7 * s)
        .fill(skin, 1.1);
    // The thumb, starting just above the palm centre and pointing down-left.
    p.limb({palm.x - 3.5 * s, palm.y + 1 * s}, {palm.x - 7 * s, palm.y - 3 * s}, 1.9 * s, 1.7 * s)
        .fill(skin, 1.1);
    // The palm, drawn over the roots of the fingers.
    p.smooth({{palm.x - 4 * s, palm.y + 3.5 * s},
              {palm.x + 1.5 * s, palm.y + 5.5 * s},
              {palm.x + 4.5 * s, palm.y + 1 * s},
              {palm.x + 3 * s, palm.y - 4.5 * s},
              {palm.x - 2 * s, palm.y - 5 * s},
              {palm.x - 5 * s, palm.y - 1.5 * s}})
        .fill(skin, 1.2);
}

// A shoe pointing left, heel at the right, filling w x h.
void shoe(Pen& p, Rgb c, double w, double h) {
    // Every point is given in w and h, so the outline stretches with its rectangle: the toe is the
    // low, rounded left end, and the heel rises to nearly h at the right.
    p.smooth({{1.5, 3},
              {4, 1},
              {w - 2, 1},
              {w - 1, 3.5},
              {w - 1, h - 3},
              {w - 5, h - 1.2},
              {w * 0.6, h - 1.8},
              {w * 0.38, h * 0.68},
              {w * 0.17, h * 0.58},
              {2, h * 0.45}})
        .fill(c);
    p.line({{2.5, 2.6}, {w - 1.8, 2.6}}, 1.0, scaled(c, 1.9));
    p.ellipse(w * 0.2, h * 0.42, 2.2, 1.1).flat(scaled(c, 1.8), 0.8);
}

// A torn-off limb end: the rest of the sleeve, raw flesh and a bone.
void stump(Pen& p, P top, P end, double r, Rgb cloth) {
    // Drawn back to front: the bone below the end, the raw flesh, the sleeve over both, then the
    // ragged cuff on top. The bone's upper point is shifted in x by a tenth of the arm's
    // horizontal run from top to end.
    p.limb({end.x + (end.x - top.x) * 0.1, end.y - 3.5}, {end.x, end.y - 7}, 1.9, 1.6)
        .fill(kBone, 1.1);
    p.ellipse(end.x, end.y - 1.5, r * 0.75, 2.6).fill(kFlesh, 1.1);
    p.limb(top, end, r, r * 0.92).fill(cloth);
    // Seven points across the sleeve's width, 2r/6 apart, alternate between 2.5 px below and 0.5
    // px above end.y to make the zigzag tear; the last two points close the rag 3 px above the
    // end.
    std::vector<P> rag;
    for (int i = 0; i <= 6; ++i) {
        const double x = end.x - r + 2 * r * i / 6.0;
        rag.push_back({x, end.y + ((i % 2) ? -2.5 : 0.5)});
    }
    rag.push_back({end.x + r, end.y + 3});
    rag.push_back({end.x - r, end.y + 3});
    p.poly(rag).fill(cloth, 1.1);
}

// ---- Common body ------------------------------------------------------------------------

void body(Pen& p) {
    // The jacket outline comes first; the shirt front, lapel and collar go over it, then the
    // buttons, pocket and seams, and each later shape covers the one before.
    p.smooth({{2, 10},
              {8, 1.2},
              {30, 1},
              {42, 4},
              {43, 20},
              {42, 36},
              {40, 46},
              {35, 51},
              {24, 53},
              {13, 52.5},
              {5, 50},
              {2, 40},
              {1.5, 24}})
        .fill(kSuit);
    p.poly({{3, 49}, {11.5, 51}, {11, 34}, {8.5, 15}, {3, 12}}).fill(kShirt, 1.1);
    p.poly({{11.5, 51}, {17, 42}, {13, 33}, {11, 34}}).fill(scaled(kSuit, 0.8), 1.1);
    p.poly({{2.5, 50}, {7, 45.5}, {6.5, 52}}).fill(kShirt, 1.0);
    p.poly({{7.5, 52}, {10.5, 45.5}, {13, 51.5}}).fill(kShirt, 1.0);
    // Two buttons on the jacket's front edge.
    p.ellipse(14.5, 24, 1.3, 1.3).flat(kInk);
    p.ellipse(14, 14, 1.3, 1.3).flat(kInk);
    p.line({{25, 22}, {36, 22.5}}, 1.1);
    // A breast pocket in a lighter suit colour, with two stitch lines across it.
    p.rect(27, 33, 8, 8).fill(scaled(kSuit, 1.25), 1.0);
    p.line({{28, 34.5}, {34, 34.5}}, 0.6);
    p.line({{28, 39.5}, {34, 39.5}}, 0.6);
    // a ragged hem
    p.poly({{9, 1}, {12, 4.5}, {15, 1}, {19, 5}, {22, 1}}).flat(scaled(kSuit, 0.7));
    // A tear mark near the lower back edge.
    p.line({{38, 8}, {41, 12}, {39.5, 15}}, 0.9);
}

// The blade comes first, then the knot above it in a darker red, so the knot covers the blade's
// top; two dark diagonal stripes and a stain follow.
void tie(Pen& p) {
    p.poly({{4.5, 28.5}, {7.5, 28.5}, {10.5, 6}, {6, 1}, {1.5, 6}}).fill(kTie, 1.2);
    p.poly({{3.5, 33}, {8.5, 33}, {7.5, 28}, {4.5, 28}}).fill(scaled(kTie, 0.85), 1.2);
    p.line({{3, 20}, {9, 23}}, 1.2, scaled(kTie, 0.6));
    p.line({{2.5, 12}, {10, 15.5}}, 1.2, scaled(kTie, 0.6));
    // A small brownish stain on the blade.
    p.ellipse(6.5, 9, 1.6, 1.2).flat({0.45, 0.38, 0.18}, 0.9);
}

// The face is built in layers: head shape, ear, two eyes, brow, nose, the mouth with its teeth,
// then a stitched cut on the cheek.
void head(Pen& p) {
    p.smooth({{5, 3},
              {16, 0.8},
              {34, 0.8},
              {45, 5},
              {50, 14},
              {50, 25},
              {45, 32},
              {33, 35.2},
              {18, 35},
              {8, 31},
              {2.5, 24},
              {1, 14},
              {2, 7}})
        .fill(kSkin);
    // The ear sits near the right edge, at the back of the head, because the face points left.
    p.ellipse(44, 17, 4, 6).fill(kSkin, 1.2);
    p.curve({{43, 21}, {45.5, 17}, {43.5, 13.5}}).outline(0.9);
    // Both lids use the darker kSkinFar so they read as shade over the eyes; the second eye is
    // larger and has a heavier lid, 0.38 against 0.3.
    eye(p, 9.5, 16, 4.3, 5.2, 0.3, kSkinFar);
    eye(p, 24.5, 16.5, 6.6, 7.0, 0.38, kSkinFar);
    p.curve({{18, 8.5}, {24, 7.5}, {30, 9}}).outline(0.9);
    p.smooth({{1.2, 9}, {4, 7}, {7.5, 9}, {6.5, 13}, {3, 14}}).fill(kSkin, 1.2);
    // An open mouth along the bottom edge, with four teeth 3.4 px wide standing in it.
    p.poly({{10, 1}, {36, 1}, {35, 4.8}, {11, 4.8}}).fill(kMouth, 1.1);
    for (double x : {13.0, 19.5, 26.0, 31.5}) p.rect(x, 1.6, 3.4, 3).fill(kTooth, 0.8);
    p.line({{38, 6}, {42, 12}}, 0.9);
    // Three cross stitches at a quarter, a half and three quarters of the cut from (38, 6) to (42,
    // 12); at t = 0.5 the stitch runs from (38.5, 10) to (41.5, 8).
    for (double t : {0.25, 0.5, 0.75})
        p.line({{38 + 4 * t - 1.5, 6 + 6 * t + 1}, {38 + 4 * t + 1.5, 6 + 6 * t - 1}}, 0.8);
}

void skullTop(Pen& p) {
    // Filled by shade and stroked separately by the curve below, so the stroke can leave one edge
    // out.
    p.smooth({{2, 4},
              {10, 2.5},
              {24, 2},
              {38, 2.5},
              {45, 6},
              {45, 13},
              {39, 20},
              {26, 22.8},
              {12, 21.5},
              {4, 15},
              {1.5, 9}})
        .shade(kSkin);
    // The stroke follows the sides and the crown from (1.8, 8) over to (45, 7) and leaves the low
    // edge near y = 2 unstroked.
    p.curve({{1.8, 8}, {4, 15}, {12, 21.5}, {26, 22.8}, {39, 20}, {45, 13}, {45, 7}}).outline();
    // A tuft of hair over the back of the crown.
    p.poly({{33, 7},
            {37, 4},
            {38, 8},
            {42, 5.5},
            {41, 10},
            {45, 9},
            {43, 14},
            {45.5, 16},
            {40, 18},
            {41, 21},
            {36, 19},
            {33, 21},
            {32, 16}})
        .fill(kHair, 1.0);
    // Two brow lines low on the piece, then three hair strands poking above the crown's edge and a
    // wrinkle.
    p.curve({{4, 7}, {7, 8}, {11, 7}}).outline(1.3);
    p.curve({{16, 7}, {22, 8.5}, {29, 7.5}}).outline(1.3);
    p.curve({{14, 21.5}, {12, 23}, {9, 23.3}}).outline(1.3, kHair);
    p.curve({{21, 22.5}, {24, 23.6}, {28, 23.2}}).outline(1.3, kHair);
    p.curve({{17, 22}, {17.5, 23.5}}).outline(1.2, kHair);
    p.curve({{10, 13}, {16, 15.5}, {21, 14}}).outline(0.8);
}

void jaw(Pen& p) {
    // A chin with a mouth strip along its top, y 9.3 to 12.6, holding three lower teeth.
    p.smooth({{1.5, 12.5}, {10, 13.3}, {24.5, 13.3}, {25, 9}, {21, 4}, {12, 1.2}, {4, 1.5}, {1, 6}})
        .fill(kSkin);
    p.poly({{2, 12.6}, {24.5, 12.6}, {23, 9.5}, {3, 9.3}}).fill(kMouth, 1.0);
    for (double x : {4.5, 10.5, 17.0}) p.rect(x, 9.6, 3.4, 2.9).fill(kTooth, 0.8);
    p.curve({{5, 4}, {9, 3}, {14, 4}}).outline(0.8);
}

// A jagged patch of hair whose points hang down to y 1 and y 2.
void jawpiece(Pen& p) {
    p.poly({{1, 8.5}, {11, 8.5}, {10, 5}, {8.5, 6}, {7, 1}, {5, 5}, {3, 2}, {2, 6}})
        .fill(kHair, 1.0);
}

void nearUpperArm(Pen& p) {
    // A capsule from the shoulder (8.5, 21) down to the elbow (4.5, 5.5), narrowing from radius
    // 6.2 to 5.5.
    p.limb({8.5, 21}, {4.5, 5.5}, 6.2, 5.5).fill(kSuit);
    p.curve({{5, 20}, {8.5, 17}, {12.5, 19.5}}).outline(0.8);
    p.line({{6, 10}, {9, 12}}, 0.8);
}

void nearUpperArmStump(Pen& p) {
    // Uses the same shoulder point as nearUpperArm, so the stump takes the arm's place at the same
    // joint; the arm ends at y 12 instead of reaching the elbow.
    stump(p, {8.5, 21}, {7, 12}, 6.0, kSuit);
}

void nearForearm(Pen& p) {
    // The forearm, with the shirt cuff drawn over its lower end.
    p.limb({13, 20.5}, {7, 5.5}, 5.2, 4.8).fill(kSuit);
    p.ellipse(7, 4.2, 4.9, 3.1).fill(kShirt, 1.1);
    p.line({{9, 14}, {12, 15}}, 0.8);
}

// The rectangle reaches 8 px above the hand: the wrist runs up under the forearm's cuff, so
// the hand stays on the arm however the arm turns.
void nearHand(Pen& p) {
    // A wrist capsule from (10.5, 16) up to (11, 26), then the hand at full size with its palm at
    // (10, 15).
    p.limb({10.5, 16}, {11, 26}, 3.8, 3.6).fill(kSkin, 1.1);
    hangingHand(p, kSkin, {10, 15}, 1.0);
}

void farUpperArm(Pen& p) {
    p.limb({8, 19}, {5, 5}, 5.5, 5).fill(kSuitFar);
}

void farForearm(Pen& p) {
    p.limb({7, 17}, {6, 5}, 5, 4.5).fill(kSuitFar);
    // The cuff is the shirt colour darkened to 0.8 for the far side.
    p.ellipse(6, 4, 4.5, 2.8).fill(scaled(kShirt, 0.8), 1.0);
}

void farHand(Pen& p) {
    // The same hand as nearHand at 0.85 scale in the far skin colour, with no wrist capsule.
    hangingHand(p, kSkinFar, {8, 10.5}, 0.85);
}

void nearThigh(Pen& p) {
    p.limb({10, 18}, {10, 7.5}, 8, 7).fill(kSuit);
    p.line({{7, 10}, {11, 12}}, 0.8);
}

// A shin with a patch of skin showing through a hole, and a ragged trouser hem at the bottom.
void nearShin(Pen& p) {
    p.limb({5.5, 18}, {7.5, 6}, 6.2, 5.4).fill(kSuit);
    p.ellipse(9, 12.5, 2, 2.5).fill(kSkin, 0.9);
    p.poly({{2.5, 3.5}, {4.5, 0.8}, {6, 3}, {8, 0.6}, {10, 3}, {12.5, 1}, {12.5, 4}})
        .flat(scaled(kSuit, 0.7));
}

// The shoe fills the lower 12 px; above it the ankle reaches into the trouser leg.
void nearFoot(Pen& p) {
    // An ankle capsule from y 8, inside the shoe, up to y 16.5, above the 12 px shoe.
    p.limb({24, 8}, {25, 16.5}, 4.4, 4.2).fill(kSkin, 1.1);
    shoe(p, kShoe, 28, 12);
}
void farFoot(Pen& p) {
    // No ankle here; only the near foot has one.
    shoe(p, kShoeFar, 28, 12);
}

void farShin(Pen& p) {
    // The far shin runs from the ankle (20, 8.5) up to (22, 25) and widens from radius 5.2 to 6.
    p.limb({20, 8.5}, {22, 25}, 5.2, 6).fill(kSuitFar);
    p.line({{18, 16}, {22, 17}}, 0.8);
}

void farThigh(Pen& p) {
    p.limb({9.5, 14.5}, {8.5, 7}, 7.5, 6.5).fill(kSuitFar);
}

void shadow(Pen& p) {
    // A dark ellipse 69 by 43 px centred at (35.5, 23), for the shadow on the ground.
    p.ellipse(35.5, 23, 34.5, 21.5).flat({0, 0, 0}, 0.5);
}

// ---- Armour and props -------------------------------------------------------------------

void cone(Pen& p, int damage) {
    // The brim is drawn first so the cone body overlaps it.
    p.smooth({{2, 1}, {42, 1}, {42.8, 3.5}, {42, 6}, {2, 6}, {1.2, 3.5}}).fill(kConeDark);
    // Damage 2 breaks the tip off: the top drops from y 48.5 to 37 and widens from 3 to 7 px on
    // each side of x 22.
    const double tipY = damage == 2 ? 37 : 48.5;
    const double tipHalf = damage == 2 ? 7 : 3;
    // The body points run base-left, base-right, then the right tip corner; for damage 2 the
    // jagged break goes in between, and the left tip corner closes the outline. Example damage 2:
    // the right corner is (29, 37), then five jagged points, then the left corner (15, 37).
    std::vector<P> bodyPts{{6.5, 5.5}, {37.5, 5.5}, {22 + tipHalf, tipY}};
    if (damage == 2) {
        for (P q : std::initializer_list<P>{{27, 35}, {25, 38.5}, {22, 35.5}, {19, 39}, {16.5, 36}})
            bodyPts.push_back(q);
    }
    bodyPts.push_back({22 - tipHalf, tipY});
    p.poly(bodyPts).fill(kCone);
    // Clipping to the body keeps the white bands, the highlight and the cracks inside the cone.
    p.poly(bodyPts).clip();
    // Two white bands, y 14 to 20 and y 27 to 32, drawn across the full width and cut to the
    // cone's shape by the clip.
    p.rect(0, 14, 44, 6).flat(kWhite);
    p.rect(0, 27, 44, 5).flat(kWhite);
    // A lighter streak running from the base toward the tip.
    p.poly({{11, 6}, {15, 6}, {22, 47}, {21, 47}}).flat(scaled(kCone, 1.3), 0.8);
    // Damage levels add up: level 1 draws these cracks and a dent, and level 2 draws them plus the
    // next set.
    if (damage >= 1) {
        p.line({{30, 6}, {28, 12}, {31, 17}, {28.5, 23}}, 1.0);
        p.line({{23, 46}, {21, 41}, {23.5, 37}, {21.5, 33}}, 1.0);
        p.ellipse(15, 22, 3.5, 2.5).flat(scaled(kCone, 0.7), 0.9);
    }
    if (damage >= 2) {
        p.line({{13, 6}, {16, 11}, {14, 16}, {17, 21}, {15, 26}}, 1.0);
        p.line({{33, 25}, {29, 29}, {31, 33}}, 1.0);
        p.ellipse(27, 11, 4, 2.5).flat(scaled(kCone, 0.65), 0.9);
    }
    // The clip ends before the outline, so the stroke is not halved by it.
    p.unclip();
    p.poly(bodyPts).outline();
    // The small cap at the tip, drawn only while the tip is whole.
    if (damage < 2) p.ellipse(22, tipY, 3, 1.3).fill(kConeDark, 1.0);
}

void bucket(Pen& p, int damage) {
    // The pail's shell, 51 px wide at y 25 and narrowing to 30 px at y 64.8; the rim band around y
    // 19 to 27 goes on top later.
    const std::vector<P> shell{{5.5, 25},  {56.5, 25}, {51.5, 60},
                               {46, 64.8}, {16, 64.8}, {10.5, 60}};
    p.poly(shell).fill(kMetal);
    // Everything until unclip stays inside the shell: the highlight, shadow side, ridges, and the
    // dents and rust of damage.
    p.poly(shell).clip();
    p.rect(15, 20, 5, 50).flat(kWhite, 0.55);
    p.rect(44, 20, 8, 50).flat(kMetalDark, 0.4);
    p.curve({{8, 40}, {31, 38.5}, {54, 40}}).outline(1.1, kMetalDark);
    p.curve({{10, 53}, {31, 51.5}, {52, 53}}).outline(1.1, kMetalDark);
    if (damage >= 1) {
        p.ellipse(38, 46, 6, 4).flat(kMetalDark, 0.6);
        p.curve({{32, 48}, {37, 50.5}, {44, 48.5}}).outline(1.0);
        p.ellipse(20, 57, 3.5, 2.2).flat(kMetalDark, 0.6);
        p.line({{24, 32}, {29, 35}}, 0.9);
    }
    if (damage >= 2) {
        p.ellipse(16, 40, 7, 5).flat(kMetalDark, 0.55);
        p.curve({{10, 43}, {16, 45.5}, {23, 42.5}}).outline(1.0);
        p.ellipse(47, 31, 4.5, 3).flat(kRust, 0.85);
        p.ellipse(27, 29, 3, 2).flat(kRust, 0.85);
        p.ellipse(33, 56, 2.2, 1.8).fill(kInk, 0.8);
        p.ellipse(45, 55, 1.6, 1.4).fill(kInk, 0.8);
    }
    p.unclip();
    p.poly(shell).outline();
    // With damage 2 the rim band is bent, its right end lifted to y 16–23.5; otherwise it is a
    // straight band. Either way it comes after the outline, so it covers the shell's lower edge.
    if (damage >= 2) {
        p.smooth({{1.5, 20},
                  {20, 18.5},
                  {40, 20},
                  {60.5, 16},
                  {60.5, 23.5},
                  {40, 27},
                  {20, 26.5},
                  {1.5, 27}})
            .fill(kMetalDark);
    } else {
        p.smooth({{1.5, 19.5}, {31, 18.5}, {60.5, 19.5}, {60.5, 26}, {31, 27}, {1.5, 26}})
            .fill(kMetalDark);
    }
    // Two round rivet heads on the sides at y 33.
    p.ellipse(8.5, 33, 2.4, 2.4).fill(kMetalDark, 1.0);
    p.ellipse(53.5, 33, 2.4, 2.4).fill(kMetalDark, 1.0);
}

void farArmReaching(Pen& p) {
    // A long far-side arm from (31, 19) out to (7, 8), with a crease near its end.
    p.limb({31, 19}, {7, 8}, 6.5, 5.5).fill(kSuitFar);
    p.curve({{16, 9}, {19, 13}, {24, 13.5}}).outline(0.8);
}

void flagForearm(Pen& p) {
    // The forearm points up, with the elbow at the bottom and the cuff at the top, y 21.5.
    p.limb({6, 5}, {6, 20}, 5, 4.5).fill(kSuitFar);
    p.ellipse(6, 21.5, 4.8, 3).fill(scaled(kShirt, 0.85), 1.0);
}

void flagPole(Pen& p) {
    // A pole 61 px tall with a brass knob on top, then a fist over it with three finger lines.
    p.rect(17.5, 1, 4.5, 61).fill(kWood, 1.2);
    p.ellipse(19.75, 62.5, 3, 3).fill(kBrass, 1.1);
    p.smooth({{8, 19.5}, {15, 18}, {22.5, 19.5}, {23.3, 27}, {17, 30.5}, {9, 30}, {6.5, 25}})
        .fill(kSkinFar, 1.2);
    for (double y : {21.8, 24.6, 27.4}) p.line({{15.5, y}, {22.6, y + 0.3}}, 0.9);
}

void flag(Pen& p, bool torn) {
    // The cloth starts along its top edge, (1, 31) to (43, 30.5), then takes either the torn or
    // the whole fly edge, and ends at (1, 3) by the pole, so smooth closes it back along the
    // hoist.
    std::vector<P> cloth{{1, 31}, {12, 30}, {24, 31.3}, {36, 29.5}, {43, 30.5}};
    if (torn) {
        for (P q : std::initializer_list<P>{{40, 25},
                                            {42.5, 21},
                                            {37, 17},
                                            {41, 12},
                                            {35, 8},
                                            {38, 3.5},
                                            {30, 4},
                                            {24, 1.5},
                                            {18, 5},
                                            {12, 2.5}})
            cloth.push_back(q);
    } else {
        for (P q : std::initializer_list<P>{{42.5, 17}, {43, 3.5}, {33, 2.5}, {21, 1}, {10, 3}})
            cloth.push_back(q);
    }
    cloth.push_back({1, 3});
    p.smooth(cloth).fill(kFlag);
    // A darker strip down the hoist, where the cloth wraps around the pole.
    p.rect(1.2, 3.5, 3, 27).flat(scaled(kFlag, 0.7));
    // The brain emblem: a pink ellipse, two fold curves and a middle line.
    p.ellipse(21, 17, 9, 7).fill(kBrain, 1.1);
    p.curve({{14, 18}, {17, 21}, {21, 18}, {25, 21}, {28, 17.5}}).outline(0.9);
    p.curve({{15, 13.5}, {19, 15.5}, {23, 13}, {27, 15}}).outline(0.9);
    p.line({{21, 10.5}, {21, 23.5}}, 0.8);
    // The torn flag also gets a hole through the brain, erased and then outlined, and a crack near
    // the top-left.
    if (torn) {
        p.smooth({{26, 24}, {30, 25}, {31, 21}, {27.5, 19.5}}).erase();
        p.smooth({{26, 24}, {30, 25}, {31, 21}, {27.5, 19.5}}).outline(1.0);
        p.line({{8, 28}, {11, 24}, {9, 20}}, 0.9);
    }
}

void farFistOnDoor(Pen& p) {
    // A fist seen from the knuckles: the hand shape, three finger gaps, then the thumb over them.
    p.smooth({{3, 6}, {9, 3}, {15, 5}, {16.5, 11}, {13, 15.5}, {6, 15.5}, {2.5, 11}})
        .fill(kSkinFar, 1.2);
    for (double x : {6.0, 9.0, 12.0}) p.line({{x, 5.5}, {x - 0.5, 10}}, 0.9);
    p.smooth({{4, 12}, {9, 11}, {12, 13}, {8, 15}}).fill(kSkinFar, 1.0);
}

void nearArmHoldingDoor(Pen& p) {
    // The upper arm goes from the shoulder down to the elbow (22, 13.5), the forearm goes out left
    // to the cuff at x about 11, then the hand; each later piece covers the joint of the one
    // before.
    p.limb({25, 37.5}, {22, 13.5}, 6.5, 5.5).fill(kSuit);
    p.limb({22, 13.5}, {12, 13}, 5.2, 4.8).fill(kSuit);
    p.ellipse(10.8, 13, 2.6, 4.8).fill(kShirt, 1.1);
    p.smooth({{2, 9}, {7.5, 8}, {10.5, 10}, {10.5, 17.5}, {7, 19.5}, {2.5, 18}, {1, 13}})
        .fill(kSkin, 1.2);
    for (double y : {11.0, 13.8, 16.6}) p.line({{2.2, y}, {6.5, y + 0.4}}, 0.9);
}

// A screen door: painted frame, two panels of wire mesh; damage tears the mesh and the frame.
void door(Pen& p, int damage) {
    // The mesh spans x 7 to 51; the two panels, below and above the middle rail, span y 7–47 and y
    // 53–97.
    const double mx0 = 7, mx1 = 51;
    struct Panel {
        double y0, y1;
    };
    const Panel panels[2] = {{7, 47}, {53, 97}};
    for (const Panel& pn : panels) {
        // Raw cairo calls set the source colour and line width here, so save and restore keep
        // those changes to each panel.
        cairo_save(p.cr);
        // The clip reaches 1 px past each panel edge; the frame drawn later covers that margin, so
        // the wire ends never leave a gap.
        p.rect(mx0 - 1, pn.y0 - 1, mx1 - mx0 + 2, pn.y1 - pn.y0 + 2).clip();
        cairo_set_source_rgba(p.cr, kMesh.r, kMesh.g, kMesh.b, 0.9);
        // one-pixel wires on pixel centres, so that they stay opaque enough for the alpha test
        cairo_set_line_width(p.cr, 1.0);
        // A wire every 3 px starting 1.5 px in: x 8.5, 11.5 … 50.5, 15 vertical wires. The
        // half-pixel coordinates put each 1 px line on exactly one pixel column.
        for (double x = mx0 + 1.5; x < mx1; x += 3) {
            cairo_move_to(p.cr, x, pn.y0);
            cairo_line_to(p.cr, x, pn.y1);
        }
        // Horizontal wires are spaced the same way; the lower panel gets 13 of them, at y 8.5 to
        // 44.5.
        for (double y = pn.y0 + 1.5; y < pn.y1; y += 3) {
            cairo_move_to(p.cr, mx0, y);
            cairo_line_to(p.cr, mx1, y);
        }
        // One stroke for all of a panel's wires, so each crossing is covered once and is not
        // painted twice at 0.9 alpha.
        cairo_stroke(p.cr);
        p.unclip();
        cairo_restore(p.cr);
    }
    // Damage 1 tears a hole in the upper panel; damage 2 adds a larger hole in the lower panel and
    // a small one near the upper panel's right corner. Each hole is erased, then outlined in the
    // mesh colour.
    if (damage >= 1) {
        const std::vector<P> hole{{20, 62}, {26, 70}, {22, 78}, {30, 86}, {38, 80},
                                  {35, 72}, {41, 66}, {33, 60}, {28, 64}};
        p.poly(hole).erase();
        p.poly(hole).outline(1.0, kMesh);
        p.line({{26, 70}, {29, 68}, {27, 66}}, 0.9, kMesh);
    }
    if (damage >= 2) {
        const std::vector<P> hole{{12, 12}, {18, 22}, {13, 32}, {24, 40}, {34, 33},
                                  {44, 38}, {46, 24}, {38, 18}, {40, 10}, {26, 14}};
        p.poly(hole).erase();
        p.poly(hole).outline(1.0, kMesh);
        const std::vector<P> hole2{{36, 88}, {44, 95}, {49, 86}, {43, 82}};
        p.poly(hole2).erase();
        p.poly(hole2).outline(1.0, kMesh);
    }
    // frame: the outer board minus the two panels
    std::vector<P> outer{{1.5, 1.5}, {56.5, 1.5}, {56.5, 102.5}, {1.5, 102.5}};
    // With damage 2, the frame's top-right corner gets a broken notch between y 92 and y 102.5.
    if (damage >= 2)
        outer = {{1.5, 1.5}, {56.5, 1.5}, {56.5, 92}, {52, 96}, {54, 102.5}, {1.5, 102.5}};
    // The outer board and the two panel rectangles go into one path, and the even-odd rule leaves
    // the panels as holes, so only the frame is filled and the mesh stays visible.
    p.poly(outer);
    p.rect(mx0, panels[0].y0, mx1 - mx0, panels[0].y1 - panels[0].y0);
    p.rect(mx0, panels[1].y0, mx1 - mx0, panels[1].y1 - panels[1].y0);
    cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.fill(kFrame);
    // Back to cairo's default winding rule, so later fills are not affected by the even-odd rule.
    cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_WINDING);
    // A brass handle on the left stile at mid height.
    p.ellipse(4.3, 50, 2.1, 2.1).fill(kBrass, 1.0);
    p.line({{9, 4.2}, {49, 4.2}}, 0.8, scaled(kFrame, 0.7));
    if (damage >= 1) p.line({{53, 60}, {55, 66}, {53.5, 72}}, 1.0);
    if (damage >= 2) {
        p.line({{3, 30}, {5, 36}, {3.5, 42}}, 1.0);
        p.line({{20, 49}, {25, 51}, {31, 49.5}}, 1.0);
    }
}

// ---- Polevault --------------------------------------------------------------------------

void athleticNearThigh(Pen& p) {
    // A capsule from the hip (9, 18.5) to the knee (8.5, 7), with a crease line.
    p.limb({9, 18.5}, {8.5, 7}, 7, 6.5).fill(kSlacks);
    p.line({{6, 10}, {9.5, 12}}, 0.8);
}

void polevaultNearShin(Pen& p) {
    p.limb({8, 18.5}, {6.5, 6.5}, 6, 5.2).fill(kSlacks);
    // A white side stripe down the shin; the darker ellipse at the bottom is the trouser hem.
    p.line({{12.5, 18}, {11, 5}}, 1.2, kWhite);
    p.ellipse(6.5, 3.5, 5, 2.2).fill(scaled(kSlacks, 0.8), 1.0);
}

// The back half of a sneaker, its outline given in w and h, with a white sole strip 2.6 px tall
// and a white line near the top.
void sneakerHeel(Pen& p, Rgb c, double w, double h) {
    p.smooth(
         {{2, 1.5}, {w - 1, 1.2}, {w - 1.2, h - 4}, {w - 4, h - 1.2}, {5, h - 1.2}, {3, h * 0.6}})
        .fill(c);
    p.rect(1.5, 1, w - 2.5, 2.6).fill(kWhite, 1.0);
    p.line({{5, h - 3}, {w - 4, h - 3.2}}, 1.0, kWhite);
}

// The front half, low and rounded at the left tip, with a white sole strip and a white dot on the
// toe.
void sneakerToe(Pen& p, Rgb c, double w, double h) {
    p.smooth({{1.2, 2}, {w - 1, 1.2}, {w - 1, h - 1.2}, {w * 0.5, h - 1}, {3, h - 2.5}}).fill(c);
    p.rect(1.5, 1, w - 2.5, 2.4).fill(kWhite, 1.0);
    p.ellipse(4, h * 0.55, 2.4, 1.8).fill(kWhite, 0.9);
}

// The sneaker fills the lower 16 px; the sock above it reaches into the trouser leg.
void polevaultNearFoot(Pen& p) {
    // A white sock from y 12, inside the sneaker, up to y 20.5, above its 16 px.
    p.limb({11.5, 12}, {12, 20.5}, 3.6, 3.4).fill(kWhite, 1.1);
    sneakerHeel(p, kSneaker, 16, 16);
}
void polevaultNearToe(Pen& p) {
    sneakerToe(p, kSneaker, 16, 9);
}
void polevaultFarFoot(Pen& p) {
    // The near and far feet differ in size: the near heel is 16 by 16 and its toe 16 by 9; the far
    // heel is 16 by 12 and its toe 14 by 8.
    sneakerHeel(p, kSneakerFar, 16, 12);
}
void polevaultFarToe(Pen& p) {
    sneakerToe(p, kSneakerFar, 14, 8);
}

void polevaultFarShin(Pen& p) {
    // The far shin slants from the ankle (11, 6.5) up to the knee (18, 21), with the trouser hem
    // at the bottom.
    p.limb({11, 6.5}, {18, 21}, 5, 6).fill(kSlacksFar);
    p.ellipse(10.5, 4, 4.8, 2.2).fill(scaled(kSlacksFar, 0.8), 1.0);
}

void polevaultFarThigh(Pen& p) {
    p.limb({8.5, 17}, {8, 7}, 7, 6.5).fill(kSlacksFar);
}

void polevaultHips(Pen& p) {
    // Trousers with a white waistband along the top edge and a white side stripe.
    p.smooth({{2, 2}, {20, 1}, {34, 2}, {35, 12}, {33, 20.5}, {18, 21.2}, {4, 20.5}, {1.5, 11}})
        .fill(kSlacks);
    p.smooth({{2.5, 16}, {18, 17}, {34, 16}, {33.5, 20.5}, {18, 21.3}, {3.5, 20.5}})
        .fill(kWhite, 1.0);
    p.line({{30, 2}, {31.5, 15}}, 1.2, kWhite);
}

void polevaultBody(Pen& p) {
    // The jersey shape; a neck patch, the number bib, a side stripe and a hem line go over it.
    p.smooth({{3, 2},
              {20, 1},
              {37, 2},
              {39, 20},
              {38, 40},
              {36, 48},
              {30, 52},
              {18, 53},
              {8, 51.5},
              {3, 44},
              {1.5, 24}})
        .fill(kJersey);
    // A patch of skin at the neck opening, at the top left.
    p.smooth({{2.5, 52}, {7, 47}, {12, 49}, {11, 53}}).fill(kSkin, 1.1);
    // The bib's number is an 8, which reads the same on the mirrored boards.
    p.rect(11, 16, 17, 18).fill(kWhite, 1.1);
    // The bib spans x 11–28 and y 16–34, so its centre is (19.5, 25), exactly where the eight is
    // centred; at 10.5 px tall the eight leaves 3.75 px of margin above and below.
    mirrorSafeEight(p, 19.5, 25, 10.5, 2.0, kJerseyFar);
    // A white stripe down the back edge of the jersey.
    p.line({{34.5, 4}, {36.5, 44}}, 1.6, kWhite);
    p.curve({{4, 6}, {20, 4.5}, {36, 6}}).outline(1.0, kJerseyFar);
}

void polevaultHeadband(Pen& p) {
    const Rgb hair{0.32, 0.23, 0.15};
    // Spiky hair comes first, then the band's loose end at the right, then the band over the base
    // of the hair, and last a red stripe along the band.
    p.poly({{3, 14},
            {5, 22},
            {10, 18},
            {14, 25},
            {19, 19},
            {25, 25.4},
            {30, 19},
            {35, 24},
            {40, 18},
            {45, 22},
            {49, 14}})
        .fill(hair, 1.2);
    // The loose end of the knot, sticking out behind the head at the right.
    p.poly({{47, 14.5}, {51.5, 9.5}, {50.5, 5}, {45.5, 11}}).fill(kWhite, 1.1);
    p.smooth({{2, 11}, {25, 12}, {48.5, 11}, {48.5, 17.5}, {25, 18.5}, {2, 17}}).fill(kWhite, 1.2);
    p.line({{3, 14}, {47.5, 14.4}}, 1.6, kSneaker);
}

void polevaultFarUpperArm(Pen& p) {
    // The far upper arm runs level from the shoulder (26, 8) forward to (3.5, 7), with a jersey
    // sleeve over the shoulder end.
    p.limb({26, 8}, {3.5, 7}, 6, 5).fill(kSkinFar);
    p.ellipse(27, 8.5, 4.6, 6).fill(kJerseyFar, 1.1);
}

// The forearm's rectangle reaches 6 px into the fist, so the wrist enters the hand.
void polevaultFarForearm(Pen& p) {
    // The wrist capsule, y 30 to 38.5, is drawn first; the forearm from the elbow (10.5, 6.5) up
    // to (6.5, 31) then covers its lower end, and the white cuff goes on last.
    p.limb({6.5, 30}, {7.5, 38.5}, 3.8, 3.6).fill(kSkinFar, 1.1);
    p.limb({10.5, 6.5}, {6.5, 31}, 5, 4.5).fill(kSkinFar);
    p.ellipse(6.5, 29.5, 4.8, 2.4).fill(kWhite, 1.0);
}

void polevaultFarHand(Pen& p) {
    // A fist gripping the pole: the hand shape, three finger lines, then the thumb.
    p.smooth({{2, 6}, {5, 2.5}, {9, 1.2}, {13.5, 4}, {14.5, 15}, {9, 18.5}, {3, 17}, {1.5, 12}})
        .fill(kSkinFar, 1.2);
    for (double x : {5.5, 8.5, 11.5}) p.line({{x, 9}, {x + 0.3, 16.5}}, 0.9);
    p.smooth({{1.5, 14}, {6, 14.5}, {6.5, 18}, {2.5, 18}}).fill(kSkinFar, 1.0);
}

// Half of the vaulting pole; the two halves meet in the middle and flex there.
void poleHalf(Pen& p, bool left) {
    // The left half spans x 1.2 to 104 and the right half x 100 to 202.8, so they overlap by 4 px
    // where they meet. Each is 4.6 px thick, centred on y 3.5.
    const double x0 = left ? 1.2 : 100, x1 = left ? 104 : 202.8;
    // The body starts 3 px in from the outer end, and the ellipse at x0 + 3 or x1 - 3 rounds that
    // end; both go into one path before the single flat fill.
    p.rect(x0 + (left ? 3 : 0), 1.2, x1 - x0 - 3, 4.6);
    p.ellipse(left ? x0 + 3 : x1 - 3, 3.5, 2.8, 2.3);
    p.flat(kPole);
    // A darker strip 1.2 px tall along the lower side.
    p.rect(x0, 4.6, x1 - x0, 1.2).flat(scaled(kPole, 0.75));
    // A 14 px grip tape near each outer end: x 10–24 on the left half, x 178–192 on the right.
    const double tape = left ? 10 : 178;
    p.rect(tape, 1.2, 14, 4.6).flat({0.24, 0.22, 0.26});
    // Only the long edges and the rounded outer end are stroked; the end at the joint gets no
    // line.
    cairo_new_sub_path(p.cr);
    if (left) {
        p.line({{x1, 1.2}, {x0 + 3, 1.2}}, 1.1);
        p.line({{x0 + 3, 5.8}, {x1, 5.8}}, 1.1);
        // A half circle of radius 2.3, the pole's half-thickness, from pi/2 to 3pi/2 around the
        // left end; the right half uses -pi/2 to pi/2.
        cairo_arc(p.cr, x0 + 3, 3.5, 2.3, kPi / 2, 3 * kPi / 2);
    } else {
        p.line({{x0, 1.2}, {x1 - 3, 1.2}}, 1.1);
        p.line({{x1 - 3, 5.8}, {x0, 5.8}}, 1.1);
        cairo_arc(p.cr, x1 - 3, 3.5, 2.3, -kPi / 2, kPi / 2);
    }
    p.outline(1.1);
}

void polevaultNearUpperArm(Pen& p) {
    p.limb({10, 24.5}, {3.5, 5.5}, 6, 5.2).fill(kSkin);
    // A jersey sleeve cap over the shoulder end of the arm.
    p.ellipse(10, 25.5, 5, 5).fill(kJersey, 1.1);
}

void polevaultNearUpperArmStump(Pen& p) {
    // Uses the same shoulder point as polevaultNearUpperArm, and the sleeve cap is drawn again
    // over the stump, so the two sprites match at the shoulder.
    stump(p, {10, 24.5}, {8, 15}, 5.8, kSkin);
    p.ellipse(10, 25.5, 5, 5).fill(kJersey, 1.1);
}

void polevaultNearForearm(Pen& p) {
    // The forearm, with a white wristband at its lower end.
    p.limb({15.5, 25.5}, {7, 5}, 5, 4.6).fill(kSkin);
    p.ellipse(7.5, 6.5, 4.9, 2.4).fill(kWhite, 1.0);
}

// ---- Newspaper --------------------------------------------------------------------------

void newspaperHips(Pen& p) {
    // Trousers with a brown belt along the top and a brass buckle near the front, on the left.
    p.smooth({{2, 2}, {16, 1}, {30, 2}, {31, 12}, {29, 20.5}, {16, 21.3}, {3, 20}, {1, 11}})
        .fill(kSlacks);
    p.smooth({{2, 16.5}, {16, 17.5}, {30, 16.5}, {29.5, 20.5}, {16, 21.3}, {2.5, 20.5}})
        .fill({0.40, 0.27, 0.16}, 1.0);
    p.rect(6, 16.8, 4.5, 4).fill(kBrass, 0.9);
}

void newspaperWaist(Pen& p) {
    // The far side of the waist in the darker trouser colour, with a centre seam.
    p.smooth({{2, 3}, {20, 1}, {36, 3}, {37, 11}, {32, 16.8}, {18, 17}, {5, 16}, {1.5, 9}})
        .fill(kSlacksFar);
    p.line({{19, 3}, {20, 14}}, 0.8);
}

void newspaperNearShin(Pen& p) {
    // A shin slanting from the knee (19, 19.5) down to (8.5, 6).
    p.limb({19, 19.5}, {8.5, 6}, 6, 5.2).fill(kSlacks);
    p.line({{12, 12}, {16, 13}}, 0.8);
}

void slipper(Pen& p, Rgb c, double w, P sock) {
    // The sock capsule from `sock` straight down to y 8 is drawn first, then the slipper over its
    // lower end; the slipper's points scale with w only, and its height stays near 11.
    p.limb({sock.x, sock.y}, {sock.x, 8}, 4.6, 4.6).fill(kSock, 1.1);
    p.smooth({{1.5, 3},
              {4, 1},
              {w - 2, 1},
              {w - 1, 4},
              {w - 1, 9},
              {w - 6, 11},
              {w * 0.5, 10},
              {w * 0.25, 8},
              {2.5, 6}})
        .fill(c);
    // A lighter sole line, then a crease over the instep.
    p.line({{2.5, 2.4}, {w - 1.5, 2.4}}, 1.0, scaled(c, 1.7));
    p.curve({{w * 0.25, 8}, {w * 0.45, 6.5}, {w * 0.6, 9}}).outline(0.9);
}

void newspaperNearFoot(Pen& p) {
    slipper(p, kSlipper, 28, {18.5, 15});
}
// The slipper and sock fill the lower 20 px; above, the trouser leg comes down over the sock,
// overlapping the shin (the foot is drawn in front of it).
void newspaperFarFoot(Pen& p) {
    // The far slipper is 30 wide and darker, with its sock at x 23.5 (the near one is 28 wide with
    // its sock at x 18.5); the trouser cuff from y 21 to 24.5 then covers the top of the sock.
    slipper(p, scaled(kSlipper, 0.8), 30, {23.5, 15.5});
    p.limb({25, 21}, {26, 24.5}, 5.4, 5.5).fill(kSlacksFar);
}

void newspaperFarThigh(Pen& p) {
    p.limb({7.5, 17}, {8.5, 7}, 6.8, 6.5).fill(kSlacksFar);
}
void newspaperFarShin(Pen& p) {
    p.limb({10, 25.5}, {6.5, 6.5}, 6.5, 5.5).fill(kSlacksFar);
}

void newspaperBody(Pen& p) {
    // The cardigan shape; the shirt collar, bow tie, buttons, front edge, pocket and a hem line go
    // over it.
    p.smooth({{2, 2},
              {22, 1},
              {44, 3},
              {45, 22},
              {44, 42},
              {42, 54},
              {36, 59},
              {24, 61},
              {12, 60.5},
              {5, 56},
              {2, 44},
              {1.5, 22}})
        .fill(kCardigan);
    // A shirt opening at the collar, then a bow tie made of two triangles meeting at (12, 56.5).
    p.poly({{6, 57}, {17, 60.3}, {14.5, 44}, {9.5, 44}}).fill(kShirt, 1.1);
    p.poly({{8, 59}, {12, 56.5}, {8, 54.5}}).fill(kTie, 1.0);
    p.poly({{16, 59}, {12, 56.5}, {16, 54}}).fill(kTie, 1.0);
    // Four buttons at y 36, 27, 18 and 9, just left of the front edge line at x 15.5.
    for (double y : {36.0, 27.0, 18.0, 9.0}) p.ellipse(14, y, 1.5, 1.5).fill(kBone, 0.8);
    p.line({{15.5, 44}, {15.5, 2}}, 1.0);
    // An outlined pocket.
    p.rect(26, 9, 12, 9).outline(1.0);
    p.line({{3, 5}, {44, 6}}, 0.8, scaled(kCardigan, 0.7));
}

// The newspaper zombie's head; `angry` is its look once the paper is gone. The rage shows in
// the eyes, the brows, a flush and a swollen vein, never in the skin's colour, which the top of
// the head and the jaw share.
void newspaperHead(Pen& p, bool angry) {
    const Rgb skin = kSkinPale;
    p.smooth({{5, 3},
              {16, 1},
              {32, 1},
              {42, 5},
              {47, 14},
              {47, 25},
              {42, 32},
              {30, 35},
              {16, 34.5},
              {7, 30.5},
              {2.5, 23},
              {1, 13},
              {2, 7}})
        .fill(skin);
    // A tuft of white hair behind the ear, made of 5 tufts of depth 1.5 around a 4.5 by 9 ellipse;
    // the ear is drawn over it.
    p.furBall(43, 22, 4.5, 9, 5, 1.5).fill({0.90, 0.90, 0.86}, 1.1);
    p.ellipse(40.5, 17, 4, 6).fill(skin, 1.2);
    p.curve({{40, 21}, {42, 17}, {40.5, 13.5}}).outline(0.9);
    // The angry face: flushed cheeks, a swollen vein, wide eyes with red irises, heavy slanted
    // brows and a small red mark.
    if (angry) {
        p.ellipse(31, 12.5, 6.5, 4).flat(kRage, 0.22);
        p.ellipse(9, 11.5, 4, 3.5).flat(kRage, 0.22);
        p.curve({{14.5, 30}, {16.5, 28}, {15, 26}, {17, 23.5}}).outline(1.7, scaled(kRage, 0.8));
        p.curve({{16.5, 28}, {19, 28.8}}).outline(1.4, scaled(kRage, 0.8));
        p.ellipse(28.5, 19.5, 5.8, 5).fill(kEye, 1.1);
        p.ellipse(27, 19, 2.4, 2.4).flat(kRage);
        p.ellipse(26.8, 19, 1, 1).flat(kPupil);
        p.ellipse(6.3, 19.3, 3.6, 3.4).fill(kEye, 1.0);
        p.ellipse(5.5, 19, 1.5, 1.5).flat(kRage);
        p.line({{35, 28}, {22, 23.5}}, 2.2);
        p.line({{1.5, 27}, {10.5, 23.5}}, 2.0);
        p.line({{30, 31}, {32, 33}, {34, 31}}, 1.0, kRage);
    } else {
        // The calm face: two shaded sockets where the angry face has eyes, and a single brow
        // curve.
        p.ellipse(28.5, 19.5, 7.5, 7.5).flat(scaled(skin, 0.85));
        p.ellipse(6.3, 19.3, 5, 5).flat(scaled(skin, 0.85));
        p.curve({{22, 28}, {28, 30}, {34, 28.5}}).outline(1.0);
    }
    // A lighter bulge of the nose at the front of the face.
    p.smooth({{7, 7}, {13, 5.5}, {18, 8}, {17, 13}, {12, 15}, {8, 12.5}})
        .fill(scaled(skin, 1.08), 1.2);
    // A pale grey shape across the lower face.
    p.smooth({{9, 4}, {16, 6.5}, {24, 7}, {31, 5}, {33.5, 2.5}, {25, 3}, {17, 2.3}, {10, 1.5}})
        .fill({0.88, 0.88, 0.84}, 1.1);
    p.curve({{36, 8}, {39, 10}, {38.5, 13}}).outline(0.8);
}

void newspaperEye(Pen& p) {
    // A separate wide-open eye: white, a pupil toward the left, a white catch light, and two red
    // veins from the right edge.
    p.ellipse(6.5, 6.5, 5.6, 5.6).fill(kEye, 1.1);
    p.ellipse(5.0, 6.0, 2.4, 2.4).flat(kPupil);
    p.ellipse(4.3, 7.0, 0.8, 0.8).flat(kWhite);
    p.line({{11, 5}, {9, 5.5}}, 0.6, kRage);
    p.line({{10, 9.5}, {8.5, 8.5}}, 0.6, kRage);
}

void glasses(Pen& p) {
    const Rgb rim{0.30, 0.18, 0.10};
    // Two rims of different size joined by a bridge curve, with an arm stub at the right and white
    // glints in the lower part of each lens.
    p.ellipse(7.25, 14.25, 5.3, 5.1).outline(1.9, rim);
    p.ellipse(29.5, 14.5, 7.6, 7.4).outline(1.9, rim);
    p.curve({{12.5, 15}, {17, 17}, {22, 15.5}}).outline(1.7, rim);
    p.line({{37, 15}, {37.5, 12.5}}, 1.6, rim);
    p.curve({{25, 19}, {27, 20.5}, {30, 20.6}}).outline(1.0, kWhite);
    p.curve({{4, 17}, {5.5, 18.5}, {7.5, 18.6}}).outline(0.9, kWhite);
}

void baldTop(Pen& p) {
    // Filled with shade and stroked only along the dome, from (2, 2.5) over to (38, 2.5); the flat
    // lower edge stays unstroked.
    p.smooth({{1.5, 1.5}, {20, 0.8}, {38.5, 1.5}, {36, 7}, {28, 11}, {18, 12}, {9, 10}, {3.5, 6}})
        .shade(kSkinPale);
    p.curve({{2, 2.5}, {3.5, 6}, {9, 10}, {18, 12}, {28, 11}, {36, 7}, {38, 2.5}}).outline();
    const Rgb grey{0.55, 0.55, 0.52};
    // Grey comb-over strands across the top, and two loose hairs standing up.
    p.curve({{34, 5}, {22, 10}, {8, 7}}).outline(1.2, grey);
    p.curve({{35, 3.5}, {22, 8}, {6, 5}}).outline(1.2, grey);
    p.curve({{33, 7}, {24, 11.5}, {12, 10}}).outline(1.2, grey);
    p.curve({{20, 11.5}, {22, 15.3}}).outline(1.0, grey);
    p.curve({{26, 10.5}, {30, 14.5}}).outline(1.0, grey);
}

// Newsprint: masthead, headlines, a picture box and columns of type.
void printPage(Pen& p, double x0, double x1, double y0, double y1, bool picture) {
    // From the top down: a 4 px masthead 2 px below y1, a headline bar at 80 % of the width, an
    // optional picture, then two columns of rules every 3 px down to y0. Example x 5–31 with y1 =
    // 67: masthead 61–65, headline 56–58.2, picture 34–52, rules from y 31 down to 7.
    p.rect(x0, y1 - 6, x1 - x0, 4).flat(kPrint);
    p.rect(x0, y1 - 11, (x1 - x0) * 0.8, 2.2).flat(kPrint);
    double yTop = y1 - 15;
    if (picture) {
        p.rect(x0, yTop - 18, (x1 - x0) * 0.7, 18).fill({0.80, 0.79, 0.73}, 0.8);
        p.ellipse(x0 + (x1 - x0) * 0.35, yTop - 10, 5, 4).fill(kBrain, 0.8);
        yTop -= 21;
    }
    for (double y = yTop; y > y0; y -= 3) {
        // Two columns, each half - 1 wide with 2 px between them; for a 26 px page half is 12, so
        // the rules are 11 px wide at x0 and at x0 + 13.
        const double half = (x1 - x0) / 2 - 1;
        p.rect(x0, y, half - 1, 1.1).flat(kPrint, 0.8);
        p.rect(x0 + half + 1, y, half - 1, 1.1).flat(kPrint, 0.8);
    }
}

void newspaper(Pen& p, int damage) {
    // The sheet holds two facing pages, each printed inside the sheet's clip, with a fold line at
    // x 33.3–34.7.
    const std::vector<P> sheet{{1, 2}, {34, 1}, {67, 2.5}, {66.5, 70}, {34, 71}, {1.5, 69.5}};
    p.poly(sheet).fill(kPaper);
    p.poly(sheet).clip();
    // The left page carries the picture and the right page does not.
    printPage(p, 5, 31, 5, 67, true);
    printPage(p, 37, 63, 5, 67, false);
    p.rect(33.3, 0, 1.4, 72).flat(scaled(kPaper, 0.8));
    p.unclip();
    p.poly(sheet).outline();
    // Damage 1 adds a hole in the right page and a tear from the top edge, each erased and then
    // outlined; the tear polygon reaches y 71.5, past the sheet's top, while its outline curve
    // stops at 70.5.
    if (damage >= 1) {
        const std::vector<P> hole{{42, 34}, {47, 41}, {44, 46}, {51, 50}, {56, 43},
                                  {54, 36}, {58, 31}, {50, 29}, {47, 25}};
        p.poly(hole).erase();
        p.poly(hole).outline(1.1);
        const std::vector<P> tear{{18, 71.5}, {21, 63}, {19, 58}, {24, 55}, {23, 62}, {27, 71.5}};
        p.poly(tear).erase();
        p.curve({{18, 70.5}, {21, 63}, {19, 58}, {24, 55}, {23, 62}, {26.5, 70.5}}).outline(1.1);
    }
    // Damage 2 keeps those and adds a missing corner at the top right, a hole in the left page,
    // and a zigzag strip erased along the whole bottom edge.
    if (damage >= 2) {
        const std::vector<P> corner{{48, 72}, {52, 64}, {57, 60}, {60, 53},
                                    {64, 55}, {68, 48}, {68, 72}};
        p.poly(corner).erase();
        p.curve({{48, 70.5}, {52, 64}, {57, 60}, {60, 53}, {64, 55}, {66.5, 50}}).outline(1.1);
        const std::vector<P> hole{{6, 20},  {12, 28}, {9, 34},  {16, 38},
                                  {22, 31}, {20, 24}, {24, 18}, {15, 15}};
        p.poly(hole).erase();
        p.poly(hole).outline(1.1);
        // The bottom polygon covers everything from y 0 up to a zigzag between y 3 and 10, and the
        // outline follows only the zigzag.
        const std::vector<P> bottom{{0, 0},  {68, 0},  {68, 4},   {60, 8}, {55, 3}, {46, 9},
                                    {38, 4}, {30, 10}, {22, 3.5}, {14, 8}, {6, 3},  {0, 6}};
        p.poly(bottom).erase();
        p.curve({{1.5, 6},
                 {6, 3},
                 {14, 8},
                 {22, 3.5},
                 {30, 10},
                 {38, 4},
                 {46, 9},
                 {55, 3},
                 {60, 8},
                 {66.5, 4.5}})
            .outline(1.1);
    }
}

void paperGrip(Pen& p) {
    // A strip of paper: 7 rules at y 6 to 24, three fingers across it, then the palm.
    p.poly({{0.8, 2}, {9, 3.5}, {10.5, 28}, {1, 29}}).fill(scaled(kPaper, 0.95), 1.2);
    for (double y = 6; y < 26; y += 3) p.rect(2.5, y, 6, 1.0).flat(kPrint, 0.8);
    for (double y : {20.5, 16.5, 12.5})
        p.limb({9, y + 1}, {3, y - 0.5}, 1.9, 1.7).fill(kSkinPaleFar, 1.1);
    p.smooth({{7, 14}, {13, 13.5}, {17, 17.5}, {16.5, 23.5}, {11, 25.5}, {6.5, 22}})
        .fill(kSkinPaleFar, 1.2);
}

void scrapInFarHand(Pen& p) {
    // A torn scrap with 8 rules from y 10 to 31, held near its top by two fingers and a palm at
    // the upper right.
    p.poly({{15, 42},
            {22, 37},
            {19.5, 28},
            {20, 20},
            {14.5, 8},
            {12, 4},
            {9, 1.5},
            {6.5, 6},
            {7.5, 14},
            {5, 20},
            {7, 28},
            {10, 34}})
        .fill(kPaper, 1.2);
    for (double y = 10; y < 34; y += 3) p.rect(9, y, 8, 1.0).flat(kPrint, 0.8);
    for (double y : {41.5, 38.5}) p.limb({22, y + 1}, {15, y}, 1.9, 1.7).fill(kSkinPaleFar, 1.1);
    p.smooth({{17, 36}, {24, 35}, {27.5, 39}, {26, 45}, {20, 46.5}, {17, 43}})
        .fill(kSkinPaleFar, 1.2);
}

void scrapStrip(Pen& p) {
    // A long strip rising to the right, with a hand over its right end.
    p.poly({{77, 24},
            {72, 27.3},
            {60, 24},
            {48, 22},
            {36, 18.5},
            {24, 15.5},
            {12, 12},
            {2, 9},
            {1.5, 4},
            {6, 5},
            {10, 1.5},
            {20, 6},
            {33, 9},
            {46, 12.5},
            {58, 15},
            {70, 18}})
        .fill(kPaper, 1.2);
    // The rules follow the strip's slope, 14 px up over 64 across: t = 0.1, 0.22 … about 0.94
    // gives 8 rules, the first at (12.4, 7.4).
    for (double t = 0.1; t < 0.95; t += 0.12) {
        const double x = 6 + 64 * t, y = 6 + 14 * t;
        p.rect(x, y, 5, 1.0).flat(kPrint, 0.8);
    }
    p.smooth({{69, 20}, {74, 17.5}, {77.5, 20}, {77, 26}, {72, 27}, {69, 24}}).fill(kSkinPale, 1.2);
    p.line({{71.5, 19}, {71.5, 26}}, 0.8);
}

void newspaperNearForearm(Pen& p) {
    // The forearm runs from the elbow (19, 20.5) down to the cuff (8.5, 7.5); a darker cuff comes
    // next, then a hand with three finger lines.
    p.limb({19, 20.5}, {8.5, 7.5}, 5.5, 5).fill(kCardigan);
    p.ellipse(8.5, 7.5, 4.8, 4.0).fill(scaled(kCardigan, 0.8), 1.0);
    p.smooth({{1, 3}, {7, 1}, {11, 3}, {11.5, 8}, {8, 11}, {3, 10.5}, {1, 7}}).fill(kSkinPale, 1.2);
    for (double y : {3.8, 6.3, 8.8}) p.line({{1.5, y}, {5.5, y + 0.3}}, 0.8);
}

void newspaperNearUpperArm(Pen& p) {
    p.limb({7, 22}, {7, 5.5}, 5.8, 5.2).fill(kCardigan);
    // A brown elbow patch on the lower end of the sleeve.
    p.ellipse(7, 7, 3.5, 3).fill({0.40, 0.27, 0.16}, 0.9);
}

void newspaperNearUpperArmStump(Pen& p) {
    // Uses the same shoulder point as newspaperNearUpperArm, with the arm cut off at y 13.
    stump(p, {7, 22}, {7, 13}, 5.6, kCardigan);
}

void newspaperFarForearm(Pen& p) {
    // A level far forearm from (21, 7) to the cuff at (5, 7).
    p.limb({21, 7}, {5.5, 7}, 5.5, 4.8).fill(kCardiganFar);
    p.ellipse(5, 7, 3, 4.6).fill(scaled(kCardiganFar, 0.8), 1.0);
}

void newspaperFarUpperArm(Pen& p) {
    p.limb({28, 23}, {6, 6}, 6, 5.5).fill(kCardiganFar);
}

void rageMark(Pen& p) {
    // Four copies of one bent stroke, each turned a further quarter turn about (15, 15), so one
    // sits in each corner around that point.
    for (int k = 0; k < 4; ++k) {
        cairo_save(p.cr);
        // Translate, rotate, then translate back, so the rotation turns about (15, 15) and not
        // about the origin.
        cairo_translate(p.cr, 15, 15);
        cairo_rotate(p.cr, k * kPi / 2);
        cairo_translate(p.cr, -15, -15);
        // Each stroke is drawn twice on the same curve, first in ink at 6.5 px and then in red at
        // 3.8 px, which leaves a 1.35 px dark edge on each side.
        p.curve({{2.5, 11}, {10, 10}, {11, 2.5}});
        // The round cap is set inside the save, so restore puts the previous cap style back.
        cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
        p.outline(6.5);
        p.curve({{2.5, 11}, {10, 10}, {11, 2.5}});
        p.outline(3.8, kRage);
        // Restore undoes both the rotation and the cap before the next copy.
        cairo_restore(p.cr);
    }
}

// ---- Football ---------------------------------------------------------------------------

void footballHips(Pen& p) {
    // White pants with a red band across the top and a red side stripe.
    p.smooth({{2, 2}, {22, 0.8}, {42, 2}, {43, 16}, {41, 29}, {22, 31.2}, {4, 29}, {1.5, 16}})
        .fill(kPants);
    p.smooth({{2, 24}, {22, 25.5}, {42, 24}, {41.5, 29.5}, {22, 31.2}, {3, 29.5}}).fill(kTeam, 1.1);
    p.line({{38, 3}, {40, 23}}, 2.0, kTeam);
}

void footballFarThigh(Pen& p) {
    p.limb({10, 20}, {9, 7.5}, 7.5, 6.5).fill(kPantsFar);
    p.line({{14.5, 21}, {13.5, 6}}, 1.6, kTeamFar);
}

void sock(Pen& p, Rgb c, P a, P b) {
    // The sock, then a white band between 30 % and 45 % of the way from a to b. Example
    // footballNearShin, a = (4.5, 19) and b = (4.5, 5.5): the band runs from y 14.95 down to
    // 12.925.
    p.limb(a, b, 5.5, 5).fill(c);
    p.limb({a.x + (b.x - a.x) * 0.3, a.y + (b.y - a.y) * 0.3},
           {a.x + (b.x - a.x) * 0.45, a.y + (b.y - a.y) * 0.45}, 5.4, 5.3)
        .fill(kWhite, 1.0);
}

void footballFarShin(Pen& p) {
    sock(p, kTeamFar, {9, 16.5}, {8, 5.5});
}
void footballNearShin(Pen& p) {
    sock(p, kTeam, {4.5, 19}, {4.5, 5.5});
}

void cleat(Pen& p, Rgb c, double w, double h) {
    // Four studs at 15, 37, 60 and 83 % of the width are drawn first; the upper starts at y 3, so
    // only their lower part shows below it.
    for (double x : {0.15, 0.37, 0.6, 0.83}) p.rect(w * x, 0.8, 2.6, 2.6).fill(kMask, 0.7);
    p.smooth({{1.5, 5.5},
              {5, 3},
              {w - 2, 3},
              {w - 1, 9},
              {w - 2, h - 4},
              {w - 8, h - 1.5},
              {w * 0.5, h * 0.78},
              {w * 0.25, h * 0.6},
              {2, h * 0.45}})
        .fill(c);
    // A white stripe curving along the side of the boot.
    p.curve({{w * 0.2, h * 0.35}, {w * 0.5, h * 0.5}, {w * 0.75, h * 0.4}}).outline(1.3, kWhite);
}

// The cleats fill the lower part of their rectangles; above, the sock goes on up to the shin.
// The far foot is drawn in front of its shin, so its sock piece matches the shin's sock.
void footballFarFoot(Pen& p) {
    // The sock piece is filled by shade, and only its left edge is stroked: the line at x 21.5–22
    // runs 5 px, one radius, left of the axis.
    p.limb({26.5, 14}, {27, 23}, 5, 5).shade(kTeamFar);
    p.line({{21.5, 14}, {22, 26}}, kLine);
    cleat(p, kCleat, 30, 18);
}
void footballNearFoot(Pen& p) {
    p.limb({28.5, 15}, {30, 25}, 4.6, 4.2).fill(kTeam);
    cleat(p, kCleat, 34, 21);
}

void footballNearThigh(Pen& p) {
    // A knee ball at the thigh's lower end is drawn first, under the thigh capsule from the hip
    // (9.5, 23.5) to (14, 8).
    p.ellipse(16.5, 5.5, 5.2, 5.2).fill(kPants);
    p.limb({9.5, 23.5}, {14, 8}, 8, 7).fill(kPants);
    p.line({{16, 25}, {20, 10}}, 1.8, kTeam);
}

void footballBody(Pen& p) {
    p.smooth({{2, 4},
              {12, 1},
              {40, 2},
              {66, 4},
              {79, 10},
              {78.5, 26},
              {70, 38},
              {52, 43},
              {30, 43.5},
              {12, 42},
              {3, 34},
              {1, 18}})
        .fill(kTeam);
    // A lighter chest bulge at the front.
    p.ellipse(19, 29, 16, 12).fill(scaled(kTeam, 1.12), 1.2);
    p.curve({{6, 24}, {19, 20}, {33, 25}}).outline(2.2, kWhite);
    p.curve({{50, 20}, {57, 27}, {64, 20}}).outline(1.2, scaled(kTeam, 0.7));
}

void footballShoulders(Pen& p) {
    p.smooth({{3, 6},
              {20, 1.5},
              {50, 1},
              {75, 3},
              {86, 12},
              {86.5, 30},
              {60, 34.5},
              {30, 35.2},
              {8, 33},
              {2, 20}})
        .shade(kTeam);
    // The stroke traces the left side, the lower edge and the right side, and leaves the top edge
    // near y 35 open.
    p.curve({{3, 26}, {2, 20}, {3, 6}, {20, 1.5}, {50, 1}, {75, 3}, {86, 12}, {86.5, 28}})
        .outline();
    p.curve({{6, 5.5}, {40, 3.5}, {80, 6.5}}).outline(2.2, kWhite);
    // The number is 88, which reads the same on the mirrored boards.
    mirrorSafeEight(p, 39.5, 21, 16, 2.6, kWhite);
    // The two eights are 11 px apart. Each stack is 13.4 px between stroke centres, so a lower
    // ring is 7.37 px across plus the 2.6 px stroke, which leaves about 1 px between the digits.
    mirrorSafeEight(p, 50.5, 21, 16, 2.6, kWhite);
    p.curve({{5, 10}, {40, 8}, {82, 11}}).outline(1.4, kWhite);
}

void footballShoulderPad(Pen& p) {
    p.smooth({{2, 10},
              {8, 3},
              {22, 1},
              {36, 3},
              {41, 12},
              {40, 24},
              {32, 32},
              {18, 33},
              {6, 29},
              {1.5, 20}})
        .fill(kTeam);
    // A white stripe across the pad, and a lighter rim curve near its top.
    p.curve({{4, 18}, {20, 14}, {39, 18}}).outline(2.6, kWhite);
    p.curve({{12, 28}, {20, 30}, {28, 28}}).outline(1.0, scaled(kTeam, 1.3));
}

void footballFarUpperArm(Pen& p) {
    // The skin arm comes first, then the red sleeve over its shoulder end.
    p.limb({10, 20}, {8, 6}, 6, 5.5).fill(kSkinFar);
    p.limb({10, 21.5}, {9.5, 15}, 7.5, 7).fill(kTeamFar);
}

void footballFarUpperArmStump(Pen& p) {
    // A stump in the far skin colour, with the sleeve drawn again over the shoulder so it matches
    // footballFarUpperArm.
    stump(p, {10, 20}, {9, 11}, 5.8, kSkinFar);
    p.limb({10, 21.5}, {9.5, 15}, 7.5, 7).fill(kTeamFar);
}

void footballFarForearm(Pen& p) {
    // The forearm runs from the elbow (22.5, 7.5) to the wrist (5, 7.5), with a white wristband
    // near the wrist.
    p.limb({22.5, 7.5}, {5, 7.5}, 5.3, 4.8).fill(kSkinFar);
    p.limb({9, 7.5}, {6, 7.5}, 5, 5).fill(kWhite, 1.0);
}

void footballFarHand(Pen& p) {
    // Three fingers reaching left from x 18 and a thumb, then the palm at the right over their
    // roots.
    p.limb({18, 12}, {4, 13.5}, 2.1, 1.9).fill(kSkinFar, 1.1);
    p.limb({18, 9}, {2, 8.5}, 2.2, 2.0).fill(kSkinFar, 1.1);
    p.limb({18, 6}, {5, 3.5}, 2.1, 1.9).fill(kSkinFar, 1.1);
    p.limb({22, 13}, {15, 16}, 2, 1.8).fill(kSkinFar, 1.1);
    p.smooth({{19, 4}, {27, 4}, {30, 9}, {28, 14}, {20, 14.5}, {17, 10}}).fill(kSkinFar, 1.2);
}

void footballNearUpperArm(Pen& p) {
    p.limb({9, 22}, {8, 6.5}, 6.5, 5.5).fill(kSkin);
    p.limb({9, 24}, {9, 17}, 7.5, 7).fill(kTeam);
}

void footballNearForearm(Pen& p) {
    p.limb({24, 9}, {4, 6.5}, 5.2, 4.8).fill(kSkin);
    p.limb({8, 7}, {5, 6.6}, 4.9, 4.8).fill(kWhite, 1.0);
}

// The wrist at the top right runs up under the forearm's cuff.
void footballNearHand(Pen& p) {
    // A wrist capsule running up to the right, then four fingers pointing left and down, then the
    // palm over their roots.
    p.limb({28, 13}, {35.5, 20.5}, 4.2, 4).fill(kSkin, 1.1);
    p.limb({24, 12}, {4, 6.5}, 2.1, 1.9).fill(kSkin, 1.1);
    p.limb({24, 10}, {6, 2.5}, 2.0, 1.8).fill(kSkin, 1.1);
    p.limb({26, 13}, {3, 11}, 2.1, 1.9).fill(kSkin, 1.1);
    p.limb({27, 10}, {20, 3}, 1.9, 1.7).fill(kSkin, 1.1);
    p.smooth({{24, 10}, {31, 9.5}, {33, 14}, {31, 17.2}, {25, 17}, {22, 14}}).fill(kSkin, 1.2);
}

void footballHead(Pen& p) {
    p.smooth({{4, 3},
              {14, 0.8},
              {30, 0.8},
              {37, 4},
              {41, 13},
              {41, 24},
              {37, 31},
              {26, 35},
              {12, 34.5},
              {5, 30},
              {1.5, 22},
              {1, 12},
              {2, 7}})
        .fill(kSkin);
    // A dark hair cap along the top of the head.
    p.smooth({{6, 28}, {14, 33.5}, {27, 34.5}, {37, 30.5}, {40.5, 23}, {34, 27}, {20, 28.5}})
        .fill({0.30, 0.25, 0.18}, 1.1);
    p.ellipse(35, 17, 3.5, 5.5).fill(kSkin, 1.1);
    eye(p, 8.5, 17, 3.8, 4.5, 0.28, kSkinFar);
    eye(p, 21, 17.5, 5.8, 6.3, 0.34, kSkinFar);
    // Flat dark brows, one over each eye.
    p.rect(4.5, 9.8, 7, 1.8).flat(kInk, 0.85);
    p.rect(16, 8.8, 10, 2).flat(kInk, 0.85);
    p.smooth({{1.2, 9}, {3.5, 7.5}, {6.5, 9.5}, {5.5, 13}, {2.5, 13.5}}).fill(kSkin, 1.1);
    p.poly({{8, 0.8}, {31, 0.8}, {30, 4.6}, {9, 4.6}}).fill(kMouth, 1.0);
    for (double x : {10.5, 16.5, 23.0}) p.rect(x, 1.4, 3.3, 2.9).fill(kTooth, 0.8);
}

void helmet(Pen& p, int damage) {
    // the shell leaves the face open at the front (left) below the brow
    std::vector<P> shell{{3, 32},    {4, 38.5}, {12, 44},   {28, 45.5}, {42, 41.5},
                         {48.5, 32}, {49, 18},  {45, 6},    {37, 2},    {29, 2.5},
                         {28, 11},   {29, 24},  {23, 30.5}, {12, 31.5}};
    // The shell is filled and then reused as the clip, so the stripe, the cracks and the chip stay
    // on it.
    p.smooth(shell).fill(kTeam);
    p.smooth(shell).clip();
    p.curve({{4, 39}, {20, 44.5}, {36, 43}, {48, 34}}).outline(3.2, kWhite);
    if (damage >= 1) {
        p.line({{30, 44}, {33, 38}, {30, 33}, {34, 28}}, 1.1);
        p.line({{44, 10}, {40, 14}, {42, 19}}, 1.1);
    }
    if (damage >= 2) {
        p.line({{12, 43}, {16, 38}, {14, 34}}, 1.1);
        p.line({{46, 28}, {41, 25}, {38, 29}, {34, 26}}, 1.1);
        // The chip is erased from the upper right edge, and its new edge is outlined up to (48.5,
        // 39).
        const std::vector<P> chip{{34, 46}, {37, 40}, {42, 41}, {44, 37}, {49, 40}, {49, 46}};
        p.poly(chip).erase();
        p.curve({{34, 45.5}, {37, 40}, {42, 41}, {44, 37}, {48.5, 39}}).outline(1.2);
    }
    p.unclip();
    p.smooth(shell).outline();
    p.ellipse(38, 20, 3, 3).fill(scaled(kTeam, 0.6), 1.0);
    // face mask
    const double bend = damage >= 2 ? 3 : 0;
    // Each bar is stroked twice on the same curve, ink at 3.2 px then metal at 1.8 px, which
    // leaves 0.7 px of dark edge on each side. With damage 2, the front end of the bar at y 9 and
    // the top of the upright drop by 3 px.
    p.curve({{29, 8}, {14, 7.5}, {3, 9 - bend}}).outline(3.2);
    p.curve({{29, 8}, {14, 7.5}, {3, 9 - bend}}).outline(1.8, kMask);
    p.curve({{29, 17}, {14, 17}, {3, 18}}).outline(3.2);
    p.curve({{29, 17}, {14, 17}, {3, 18}}).outline(1.8, kMask);
    p.curve({{3.5, 8.5 - bend}, {2.5, 20}, {3.5, 32}}).outline(3.2);
    p.curve({{3.5, 8.5 - bend}, {2.5, 20}, {3.5, 32}}).outline(1.8, kMask);
}

// ---- Yeti -------------------------------------------------------------------------------

void yetiBody(Pen& p) {
    // A coat of 22 tufts, 3 px deep, around a 39.5 by 43.5 ellipse, then a shaded belly patch.
    p.furBall(42, 46, 39.5, 43.5, 22, 3).fill(kFur);
    p.smooth({{18, 30}, {24, 14}, {38, 9}, {52, 16}, {56, 34}, {52, 56}, {38, 64}, {22, 58}})
        .flat(scaled(kFurShade, 1.08));
    // fur strokes, kept inside the coat so that none sticks out as a loose speck
    p.ellipse(42, 46, 35, 39).clip();
    // The strokes are scattered by stepping i·37 mod 60 and i·23 mod 66: i = 1 gives (51, 37), i =
    // 2 gives (28, 60) and i = 3 gives (65, 17).
    for (int i = 0; i < 9; ++i) {
        const double x = 14 + (i * 37) % 60, y = 14 + (i * 23) % 66;
        p.curve({{x, y}, {x + 2, y - 3}, {x + 1, y - 6}}).outline(0.9, kFurShade);
    }
    p.unclip();
}

void yetiHead(Pen& p) {
    // A fur ball for the head, then the blue face over its middle.
    p.furBall(31, 27, 29, 23.5, 18, 3).fill(kFur);
    p.smooth({{16, 9}, {32, 6.5}, {48, 9}, {51.5, 19}, {48.5, 29}, {33, 31.5}, {18, 30}, {14, 20}})
        .fill(kYeti);
    p.ellipse(24, 25, 3.2, 3.6).fill(kEye, 1.0);
    p.ellipse(23.2, 24.5, 1.7, 1.7).flat(kPupil);
    p.ellipse(41, 26, 3.6, 4).fill(kEye, 1.0);
    p.ellipse(40, 25.5, 1.9, 1.9).flat(kPupil);
    // A band of 9 tufts across the brow, 20 by 4.5.
    p.furBall(33, 31, 20, 4.5, 9, 1.8).fill(kFur, 1.1);
    p.ellipse(33, 17, 4.5, 3).fill({0.20, 0.24, 0.36}, 1.1);
    // A mouth near the bottom, with two fangs pointing down to y 4.5.
    p.smooth({{21, 6}, {37, 8.5}, {53, 7}, {52, 11}, {37, 12}, {22, 10}}).fill(kMouth, 1.0);
    p.poly({{25, 9.5}, {29, 9.5}, {27, 4.5}}).fill(kTooth, 0.8);
    p.poly({{45, 9.5}, {49, 9.5}, {47, 4.5}}).fill(kTooth, 0.8);
}

void yetiJaw(Pen& p) {
    p.furBall(18, 5, 15, 4, 8, 1.5).fill(kFur, 1.1);
    p.smooth({{2, 16}, {34, 16.5}, {35, 10}, {28, 4}, {16, 3}, {5, 5}, {1.2, 10}}).fill(kYeti);
    p.poly({{3, 16.3}, {33, 16.5}, {31, 13}, {5, 12.8}}).fill(kMouth, 1.0);
    // Two fangs pointing up to y 17.6, above the jaw's top edge.
    p.poly({{7, 13}, {11, 13}, {9, 17.6}}).fill(kTooth, 0.8);
    p.poly({{25, 13}, {29, 13}, {27, 17.6}}).fill(kTooth, 0.8);
}

void yetiHand(Pen& p, Rgb c, double w, double h) {
    // s scales the finger thickness by the hand's width: it is 1 for the far hand (w 24) and about
    // 1.083 for the near one (w 26); the claw and splay offsets are not scaled.
    const double s = w / 24;
    for (double fx : {0.3, 0.5, 0.7}) {
        const double x = w * fx;
        // Fingers hang from mid height down to y 3.5 and are splayed by (fx - 0.5)·6, that is
        // -1.2, 0 and +1.2 px.
        p.limb({x, h * 0.5}, {x + (fx - 0.5) * 6, 3.5}, 3.4 * s, 3.1 * s).fill(c, 1.1);
        // A bone claw under each fingertip, pointing down to y -0.2.
        p.poly({{x + (fx - 0.5) * 6 - 1.2, 1.5},
                {x + (fx - 0.5) * 6 + 1.2, 1.5},
                {x + (fx - 0.5) * 6, -0.2}})
            .flat(kBone);
    }
    p.smooth({{2.5, h * 0.4},
              {w * 0.5, h * 0.3},
              {w - 2.5, h * 0.4},
              {w - 1.5, h - 3},
              {w * 0.5, h - 1.5},
              {2.5, h - 3}})
        .fill(c, 1.2);
    // A fur cuff across the top of the hand.
    p.furBall(w / 2, h - 2.5, w / 2 - 1.5, 2.2, 6, 1.0).fill(kFur, 1.0);
}

void yetiFarHand(Pen& p) {
    yetiHand(p, kYetiFar, 24, 18);
}
void yetiNearHand(Pen& p) {
    yetiHand(p, kYeti, 26, 20);
}

// The upper arms carry an elbow under the point about which the forearm turns (the forearm's
// top centre), and the forearms are painted up to that point, so the arm stays whole.
void yetiFarUpperArm(Pen& p) {
    p.ellipse(17, 7.5, 5.5, 6.5).fill(kFurFar);
    // The elbow ellipse at (17, 7.5) comes first, then a furry capsule from (12, 31.5) down to
    // (12, 11).
    p.furLimb({12, 31.5}, {12, 11}, 9.5, 8.5, 8, 2.2).fill(kFurFar);
}
void yetiFarForearm(Pen& p) {
    p.furLimb({11, 30}, {11, 9.5}, 8.5, 7.5, 7, 2).fill(kFurFar);
}
void yetiNearUpperArm(Pen& p) {
    p.ellipse(20.5, 6.5, 5.2, 6.3).fill(kFur);
    p.furLimb({13, 31}, {13, 11}, 10.5, 9.5, 8, 2.4).fill(kFur);
}

void yetiNearUpperArmStump(Pen& p) {
    // Bone, then flesh, then a short fur limb from y 31 down to y 21, so the cut end shows around
    // y 17.
    p.limb({13, 15}, {13, 9}, 2.2, 2).fill(kBone, 1.1);
    p.ellipse(13, 17, 7, 3).fill(kFlesh, 1.1);
    p.furLimb({13, 31}, {13, 21}, 10.5, 9.5, 7, 2.4).fill(kFur);
}

void yetiNearForearm(Pen& p) {
    p.furLimb({12, 38.5}, {12, 10}, 8.5, 8, 8, 2).fill(kFur);
}

void yetiFoot(Pen& p, Rgb c, double w, double h) {
    // The foot's outline is given in w and h; then come three bone claws at x 3.5, 8 and 12.5
    // pointing left, two toe lines, and a fur ball over the heel.
    p.smooth({{1.5, 3},
              {6, 1},
              {w - 4, 1},
              {w - 1.5, 4},
              {w - 2, h - 6},
              {w - 8, h - 4},
              {w * 0.4, h - 5},
              {5, h * 0.55}})
        .fill(c);
    for (double x : {3.5, 8.0, 12.5})
        p.poly({{x - 1.2, 1.2}, {x + 1.2, 1.2}, {x - 2.5, 0.2}}).flat(kBone);
    p.curve({{7, 3}, {7.5, 6.5}}).outline(0.9);
    p.curve({{11.5, 2.5}, {12, 6.5}}).outline(0.9);
    p.furBall(w - 10, h - 4, 8.5, 3.2, 7, 1.2).fill(kFur, 1.1);
}

void yetiFarFoot(Pen& p) {
    yetiFoot(p, kYetiFar, 36, 16);
}
// The foot fills the lower 18 px; the ankle's fur above it reaches up behind the shin.
void yetiNearFoot(Pen& p) {
    // The ankle fur is drawn first, behind the foot.
    p.furBall(24, 17, 9, 7.5, 7, 1.5).fill(kFur);
    yetiFoot(p, kYeti, 38, 18);
}

void yetiFarThigh(Pen& p) {
    // A short fur capsule: the joints are only 5 px apart, so the radii give most of the thigh's
    // shape.
    p.furLimb({14, 14}, {14, 9}, 10.5, 9.5, 7, 2.2).fill(kFurFar);
}
void yetiFarShin(Pen& p) {
    p.furLimb({13, 19.5}, {13, 11}, 9.5, 9, 7, 2).fill(kFurFar);
}
void yetiNearThigh(Pen& p) {
    p.furLimb({15, 14.5}, {15, 9.5}, 11, 10.5, 8, 2.2).fill(kFur);
}
// The shin hangs behind the thigh's lower end: its rectangle reaches 12 px higher than the
// thigh's bottom edge, and the knee sits there under the thigh.
void yetiNearShin(Pen& p) {
    // A long, slanted fur limb from (6, 39.5) down to (13, 11).
    p.furLimb({6, 39.5}, {13, 11}, 9.5, 9, 8, 2).fill(kFur);
}

// ---- The painter table ------------------------------------------------------------------

// Every sprite of the sheet that has a picture, in sprite order, with its painter.
constexpr art::SpritePainter<ZombieSprite, Pen> kZombiePainters[] = {
    {ZombieSprite::Bucket, [](Pen& p) { bucket(p, 0); }},
    {ZombieSprite::BucketDented, [](Pen& p) { bucket(p, 1); }},
    {ZombieSprite::BucketBattered, [](Pen& p) { bucket(p, 2); }},
    {ZombieSprite::Cone, [](Pen& p) { cone(p, 0); }},
    {ZombieSprite::ConeCracked, [](Pen& p) { cone(p, 1); }},
    {ZombieSprite::ConeBroken, [](Pen& p) { cone(p, 2); }},
    {ZombieSprite::NewspaperEye, newspaperEye},
    {ZombieSprite::Flag, [](Pen& p) { flag(p, false); }},
    {ZombieSprite::FlagTorn, [](Pen& p) { flag(p, true); }},
    {ZombieSprite::FlagForearm, flagForearm},
    {ZombieSprite::FlagPole, flagPole},
    {ZombieSprite::FootballHead, footballHead},
    {ZombieSprite::Helmet, [](Pen& p) { helmet(p, 0); }},
    {ZombieSprite::HelmetCracked, [](Pen& p) { helmet(p, 1); }},
    {ZombieSprite::HelmetBroken, [](Pen& p) { helmet(p, 2); }},
    {ZombieSprite::FootballFarHand, footballFarHand},
    {ZombieSprite::FootballFarForearm, footballFarForearm},
    {ZombieSprite::FootballFarUpperArm, footballFarUpperArm},
    {ZombieSprite::FootballFarUpperArmStump, footballFarUpperArmStump},
    {ZombieSprite::FootballFarFoot, footballFarFoot},
    {ZombieSprite::FootballFarShin, footballFarShin},
    {ZombieSprite::FootballFarThigh, footballFarThigh},
    {ZombieSprite::FootballHips, footballHips},
    {ZombieSprite::FootballNearHand, footballNearHand},
    {ZombieSprite::FootballNearForearm, footballNearForearm},
    {ZombieSprite::FootballNearUpperArm, footballNearUpperArm},
    {ZombieSprite::FootballNearFoot, footballNearFoot},
    {ZombieSprite::FootballNearShin, footballNearShin},
    {ZombieSprite::FootballNearThigh, footballNearThigh},
    {ZombieSprite::FootballShoulders, footballShoulders},
    {ZombieSprite::FootballBody, footballBody},
    {ZombieSprite::FootballShoulderPad, footballShoulderPad},
    {ZombieSprite::SkullTop, skullTop},
    {ZombieSprite::Head, head},
    {ZombieSprite::FarHand, farHand},
    {ZombieSprite::FarForearm, farForearm},
    {ZombieSprite::FarArmReaching, farArmReaching},
    {ZombieSprite::FarFistOnDoor, farFistOnDoor},
    {ZombieSprite::FarUpperArm, farUpperArm},
    {ZombieSprite::FarFoot, farFoot},
    {ZombieSprite::FarShin, farShin},
    {ZombieSprite::FarThigh, farThigh},
    {ZombieSprite::Jaw, jaw},
    {ZombieSprite::NearHand, nearHand},
    {ZombieSprite::NearForearm, nearForearm},
    {ZombieSprite::NearArmHoldingDoor, nearArmHoldingDoor},
    {ZombieSprite::NearUpperArm, nearUpperArm},
    {ZombieSprite::NearUpperArmStump, nearUpperArmStump},
    {ZombieSprite::NearFoot, nearFoot},
    {ZombieSprite::NearShin, nearShin},
    {ZombieSprite::NearThigh, nearThigh},
    {ZombieSprite::YetiBody, yetiBody},
    {ZombieSprite::YetiHead, yetiHead},
    {ZombieSprite::YetiFarHand, yetiFarHand},
    {ZombieSprite::YetiFarForearm, yetiFarForearm},
    {ZombieSprite::YetiFarUpperArm, yetiFarUpperArm},
    {ZombieSprite::YetiFarFoot, yetiFarFoot},
    {ZombieSprite::YetiFarShin, yetiFarShin},
    {ZombieSprite::YetiFarThigh, yetiFarThigh},
    {ZombieSprite::YetiJaw, yetiJaw},
    {ZombieSprite::YetiNearHand, yetiNearHand},
    {ZombieSprite::YetiNearForearm, yetiNearForearm},
    {ZombieSprite::YetiNearUpperArm, yetiNearUpperArm},
    {ZombieSprite::YetiNearUpperArmStump, yetiNearUpperArmStump},
    {ZombieSprite::YetiNearFoot, yetiNearFoot},
    {ZombieSprite::YetiNearShin, yetiNearShin},
    {ZombieSprite::YetiNearThigh, yetiNearThigh},
    {ZombieSprite::Body, body},
    {ZombieSprite::Jawpiece, jawpiece},
    {ZombieSprite::Tie, tie},
    {ZombieSprite::Shadow, shadow},
    {ZombieSprite::PolevaultBody, polevaultBody},
    {ZombieSprite::PolevaultHips, polevaultHips},
    {ZombieSprite::PolevaultHeadband, polevaultHeadband},
    {ZombieSprite::PolevaultFarForearm, polevaultFarForearm},
    {ZombieSprite::PolevaultFarUpperArm, polevaultFarUpperArm},
    {ZombieSprite::PolevaultFarHand, polevaultFarHand},
    {ZombieSprite::PolevaultFarToe, polevaultFarToe},
    {ZombieSprite::PolevaultFarShin, polevaultFarShin},
    {ZombieSprite::PolevaultFarFoot, polevaultFarFoot},
    {ZombieSprite::PolevaultFarThigh, polevaultFarThigh},
    {ZombieSprite::PolevaultNearForearm, polevaultNearForearm},
    {ZombieSprite::PolevaultNearUpperArm, polevaultNearUpperArm},
    {ZombieSprite::PolevaultNearUpperArmStump, polevaultNearUpperArmStump},
    {ZombieSprite::PolevaultNearFoot, polevaultNearFoot},
    {ZombieSprite::PolevaultNearShin, polevaultNearShin},
    {ZombieSprite::PolevaultNearToe, polevaultNearToe},
    {ZombieSprite::AthleticNearThigh, athleticNearThigh},
    {ZombieSprite::PoleLeftHalf, [](Pen& p) { poleHalf(p, true); }},
    {ZombieSprite::PoleRightHalf, [](Pen& p) { poleHalf(p, false); }},
    {ZombieSprite::ScreenDoor, [](Pen& p) { door(p, 0); }},
    {ZombieSprite::ScreenDoorTorn, [](Pen& p) { door(p, 1); }},
    {ZombieSprite::ScreenDoorWrecked, [](Pen& p) { door(p, 2); }},
    {ZombieSprite::NewspaperBody, newspaperBody},
    {ZombieSprite::Glasses, glasses},
    {ZombieSprite::BaldTop, baldTop},
    {ZombieSprite::PaperGrip, paperGrip},
    {ZombieSprite::ScrapInFarHand, scrapInFarHand},
    {ZombieSprite::ScrapStrip, scrapStrip},
    {ZombieSprite::NewspaperHead, [](Pen& p) { newspaperHead(p, false); }},
    {ZombieSprite::NewspaperNearForearm, newspaperNearForearm},
    {ZombieSprite::NewspaperNearUpperArm, newspaperNearUpperArm},
    {ZombieSprite::NewspaperNearUpperArmStump, newspaperNearUpperArmStump},
    {ZombieSprite::NewspaperFarFoot, newspaperFarFoot},
    {ZombieSprite::NewspaperFarShin, newspaperFarShin},
    {ZombieSprite::NewspaperFarThigh, newspaperFarThigh},
    {ZombieSprite::NewspaperHips, newspaperHips},
    {ZombieSprite::NewspaperWaist, newspaperWaist},
    {ZombieSprite::NewspaperHeadAngry, [](Pen& p) { newspaperHead(p, true); }},
    {ZombieSprite::Newspaper, [](Pen& p) { newspaper(p, 0); }},
    {ZombieSprite::NewspaperTorn, [](Pen& p) { newspaper(p, 1); }},
    {ZombieSprite::NewspaperShredded, [](Pen& p) { newspaper(p, 2); }},
    {ZombieSprite::NewspaperFarForearm, newspaperFarForearm},
    {ZombieSprite::NewspaperFarUpperArm, newspaperFarUpperArm},
    {ZombieSprite::NewspaperNearFoot, newspaperNearFoot},
    {ZombieSprite::NewspaperNearShin, newspaperNearShin},
    {ZombieSprite::RageMark, rageMark},
};
// Each row binds a sprite to its painter: a plain function, or a lambda that fixes the damage
// level or variant. The build fails unless art::inSpriteOrder accepts the order of the rows.
static_assert(art::inSpriteOrder(kZombiePainters));

} // namespace

bool drawZombieSprite(Sheet& sheet, ZombieSprite sprite) {
    // spriteRect gives the target rectangle and painterOf finds this sprite's row; the result of
    // paintSprite is returned unchanged.
    return art::paintSprite(sheet, spriteRect(sprite), art::painterOf(kZombiePainters, sprite));
}

bool drawZombieSheet(Sheet& sheet) {
    // Paints every row of the table in order; the results of paintSprite are not checked, and the
    // function returns true whatever they were.
    for (const auto& row : kZombiePainters)
        art::paintSprite(sheet, spriteRect(row.sprite), row.paint);
    return true;
}
