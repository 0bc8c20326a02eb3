// The Plants sheet: the parts of the eight plant puppets, the projectiles, splats, debris,
// planting marker and portal swirl, drawn with cairo as clean cartoon shapes with dark
// outlines and soft shading.
//
// Each painter draws one sprite into its rectangle of the Plants sheet in a y-up frame whose
// origin is the rectangle's lower-left corner, one unit per pixel: the frame of the puppet
// offsets before scaling, so a joint placed here lines up with the child offsets of the plant
// trees once both are scaled alike. The trees face +x: faces, muzzles and mouths point right.
#include "PlantArt.h"

#include "Pen.h"
#include "Scatter.h"
#include "Sheet.h"
#include "ZombieArt.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using art::kPi;
using art::P;
using art::Rgb;
using art::scaled;

// ---- Palette ----------------------------------------------------------------------------

constexpr Rgb kInk{0.09, 0.15, 0.06};
constexpr Rgb kStem{0.33, 0.62, 0.17};
constexpr Rgb kLeaf{0.38, 0.72, 0.20};
constexpr Rgb kLeafBack{0.25, 0.53, 0.14};
constexpr Rgb kVein{0.20, 0.42, 0.10};
constexpr Rgb kPeaSkin{0.52, 0.82, 0.27};
constexpr Rgb kGatSkin{0.40, 0.70, 0.24};
constexpr Rgb kHelmet{0.36, 0.40, 0.24};
constexpr Rgb kHelmetRim{0.27, 0.30, 0.17};
constexpr Rgb kBarrel{0.30, 0.46, 0.22};
constexpr Rgb kBand{0.52, 0.55, 0.50};
constexpr Rgb kHole{0.06, 0.14, 0.04};
constexpr Rgb kIce{0.62, 0.86, 0.98};
constexpr Rgb kIceDeep{0.36, 0.63, 0.88};
constexpr Rgb kIceLight{0.90, 0.97, 1.00};
constexpr Rgb kIceInk{0.08, 0.20, 0.36};
constexpr Rgb kEyeWhite{0.99, 0.99, 0.95};
constexpr Rgb kPupil{0.05, 0.05, 0.05};
constexpr Rgb kChomp{0.56, 0.20, 0.56};
constexpr Rgb kChompSpot{0.78, 0.45, 0.80};
constexpr Rgb kChompInk{0.17, 0.04, 0.17};
constexpr Rgb kMouthInside{0.36, 0.05, 0.12};
constexpr Rgb kTongue{0.93, 0.38, 0.48};
constexpr Rgb kTooth{0.98, 0.96, 0.86};
constexpr Rgb kNut{0.76, 0.52, 0.26};
constexpr Rgb kNutDark{0.52, 0.32, 0.14};
constexpr Rgb kNutInk{0.23, 0.13, 0.05};
constexpr Rgb kNutInside{0.93, 0.80, 0.56};
constexpr Rgb kDirt{0.42, 0.28, 0.14};
constexpr Rgb kDirtDark{0.30, 0.19, 0.09};
constexpr Rgb kWood{0.72, 0.50, 0.26};
constexpr Rgb kSteel{0.72, 0.75, 0.78};
constexpr Rgb kPortalDeep{0.22, 0.08, 0.40};
constexpr Rgb kPortalMid{0.50, 0.24, 0.78};
constexpr Rgb kPortalGlow{0.55, 0.90, 1.00};
constexpr Rgb kPortalRim{0.30, 0.36, 0.62};

// Outline widths in pixels for parts drawn at scale 0.65, 0.8 and 1 (about 1.3 world units).
constexpr double kLine = 2.0;
constexpr double kLine08 = 1.7;
constexpr double kLine1 = 1.4;

// ---- Pen --------------------------------------------------------------------------------

// The plants' outlines and their fills' shading from the upper-left light.
struct PlantLook {
    static constexpr Rgb ink = kInk;
    static constexpr double line = kLine;
    static constexpr double lit = 1.16, unlit = 0.80;
};

// The plants' pen: the shared toolkit plus leaf blades, lit balls and gleams.
struct Pen : art::PenBase<Pen, PlantLook> {
    // A pointed leaf blade from its base to its tip, `width` across at the widest, bent to
    // the left of the base-to-tip direction by `bend` (a share of its length).
    Pen& blade(P base, P tip, double width, double bend = 0.12) {
        const double dx = tip.x - base.x, dy = tip.y - base.y;
        const double len = std::hypot(dx, dy);
        const double nx = -dy / len, ny = dx / len;
        const double b = bend * len;
        auto at = [&](double t, double side) {
            const double bow = b * 4 * t * (1 - t);
            return P{base.x + dx * t + nx * (bow + side), base.y + dy * t + ny * (bow + side)};
        };
        cairo_new_sub_path(cr);
        const P s = at(0, 0);
        cairo_move_to(cr, s.x, s.y);
        const P a1 = at(0.25, width * 0.55), a2 = at(0.7, width * 0.45);
        cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, tip.x, tip.y);
        const P c1 = at(0.7, -width * 0.45), c2 = at(0.25, -width * 0.55);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, s.x, s.y);
        cairo_close_path(cr);
        return *this;
    }

    // A round body: radial light from the upper left, darker towards the lower right.
    void ball(Rgb c, double cx, double cy, double r, double line = kLine, Rgb ink = kInk) {
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_pattern_t* g =
            cairo_pattern_create_radial(cx - r * 0.35, cy + r * 0.4, r * 0.1, cx, cy, r * 1.15);
        const Rgb hi = scaled(c, 1.25), lo = scaled(c, 0.72);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        outline(line, ink);
    }

    // A soft white gleam.
    void gleam(double cx, double cy, double rx, double ry, double alpha = 0.55) {
        ellipse(cx, cy, rx, ry).flat({1, 1, 1}, alpha);
    }
};

// The plant art's stream for the irregular shapes (splats, debris).
Scatter plantScatter(uint32_t seed) {
    return Scatter(seed, 12345u, 10000);
}

// An irregular round lump around (cx, cy): n points at radii between r*(1-rough) and r.
std::vector<P> lump(double cx, double cy, double rx, double ry, int n, double rough,
                    uint32_t seed) {
    Scatter s = plantScatter(seed);
    std::vector<P> pts;
    const double turn = s.range(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        const double t = turn + 2 * kPi * i / n;
        const double k = s.range(1 - rough, 1);
        pts.push_back({cx + rx * k * std::cos(t), cy + ry * k * std::sin(t)});
    }
    return pts;
}

// ---- Shooters ---------------------------------------------------------------------------

// The stalk pieces: a plain tapering stem, light side to the left.
void shooterStem(Pen& p) {
    p.limb({6, 4.5}, {6, 63}, 4.2, 3.4).fill(kStem);
    p.line({{4.6, 8}, {4.8, 58}}, 1.2, scaled(kStem, 1.3));
}
void shooterNeck(Pen& p) {
    p.limb({6, 3.5}, {6, 33}, 4.2, 4.0).fill(kStem);
    p.line({{4.6, 7}, {4.8, 30}}, 1.2, scaled(kStem, 1.3));
}

// A pair of leaves spreading from a centre at `mid`, with veins.
void leafPair(Pen& p, P mid, P leftEnd, P rightEnd, double width, Rgb c, double line) {
    p.blade(mid, leftEnd, width, -0.10).fill(c, line);
    p.line({{mid.x - 1, mid.y + 0.5}, {(mid.x + leftEnd.x) / 2, (mid.y + leftEnd.y) / 2 + 0.5}},
           1.0, kVein);
    p.blade(mid, rightEnd, width, 0.10).fill(c, line);
    p.line({{mid.x + 1, mid.y + 0.5}, {(mid.x + rightEnd.x) / 2, (mid.y + rightEnd.y) / 2 + 0.5}},
           1.0, kVein);
}

void shooterBackLeaves(Pen& p) {
    leafPair(p, {21, 4}, {3, 10}, {39.5, 12.5}, 10, kLeafBack, kLine);
}
void backLeafTipLeft(Pen& p) {
    p.blade({18, 4}, {1.5, 9.5}, 6.5, -0.15).fill(kLeafBack);
}
void backLeafTipRight(Pen& p) {
    p.blade({0.8, 3}, {18.5, 9.5}, 6.5, 0.15).fill(kLeafBack);
}
// The front pair meets at the foot of the stem (x 32, y 20 here).
void shooterFrontLeaves(Pen& p) {
    leafPair(p, {32, 17}, {3, 7}, {61, 13}, 12, kLeaf, kLine);
    p.ellipse(32, 18, 5, 4).fill(kStem);
}
void frontLeafTipLeft(Pen& p) {
    p.blade({20, 8}, {1.5, 4}, 7.5, 0.12).fill(kLeaf);
}
void frontLeafTipRight(Pen& p) {
    p.blade({2, 5}, {20.5, 10}, 7.5, 0.12).fill(kLeaf);
}

// An eye looking right, with a heavy lid when `angry`.
void eyeRight(Pen& p, double cx, double cy, double rx, double ry, Rgb skin, bool angry,
              double line = kLine) {
    p.ellipse(cx, cy, rx, ry).fill(kEyeWhite, line);
    p.ellipse(cx + rx * 0.35, cy - ry * 0.05, rx * 0.48, ry * 0.5).flat(kPupil);
    p.ellipse(cx + rx * 0.5, cy + ry * 0.2, rx * 0.16, ry * 0.14).flat({1, 1, 1});
    if (angry) {
        p.ellipse(cx, cy, rx, ry).clip();
        p.poly({{cx - rx - 2, cy + ry * 0.9},
                {cx + rx + 2, cy + ry * 0.15},
                {cx + rx + 2, cy + ry + 2},
                {cx - rx - 2, cy + ry + 2}})
            .fill(skin, line);
        p.unclip();
        p.ellipse(cx, cy, rx, ry).outline(line);
    }
}

// A round head with a snout reaching the right edge at height `snoutY` (where the muzzle
// tube joins).
void shooterHead(Pen& p, Rgb skin, Rgb ink, double snoutY, double eyeY, bool angry) {
    p.ellipse(28, 31, 25, 25);
    p.ellipse(47, snoutY, 13, 12.5);
    p.ball(skin, 28, 31, 27, kLine, ink);
    // Redraw the inside without the seam between circle and snout.
    p.ellipse(28, 31, 24, 24);
    p.ellipse(47, snoutY, 12, 11.5);
    p.ball(skin, 28, 31, 27, 0.01, skin);
    p.gleam(19, 44, 7, 4.5, 0.35);
    eyeRight(p, 37, eyeY, 6.5, 8.5, skin, angry);
}

void peaHead(Pen& p) {
    shooterHead(p, kPeaSkin, kInk, 27.7, 39, false);
}

// A tube pointing right that ends in a flared mouth; its left end is buried in the snout.
void tubeMuzzle(Pen& p, double cy, double r, double rimX, Rgb skin, Rgb ink) {
    p.rect(-2, cy - r, rimX + 2, 2 * r).shade(skin);
    p.line({{-2, cy + r}, {rimX, cy + r}}, kLine, ink);
    p.line({{-2, cy - r}, {rimX, cy - r}}, kLine, ink);
    p.ellipse(rimX, cy, 4.5, r + 3.5).fill(scaled(skin, 1.05), kLine, ink);
    p.ellipse(rimX + 0.8, cy, 2.6, r).flat(kHole);
    p.line({{4, cy + r * 0.55}, {rimX - 4, cy + r * 0.55}}, 2.2, scaled(skin, 1.3));
}

void peaMuzzle(Pen& p) {
    tubeMuzzle(p, 17, 10, 24, kPeaSkin, kInk);
}

void peashooterTuft(Pen& p) {
    p.blade({21, 6}, {1.5, 11}, 7.5, 0.15).fill(kLeaf);
    p.line({{19, 6.5}, {9, 8.5}}, 1.0, kVein);
}

// Repeater: an angry leafy brow across the top of the head and a mane of leaves behind.
void repeaterCrest(Pen& p) {
    p.smooth({{1.5, 10.5}, {8, 12.5}, {16, 9}, {24.5, 3}, {23, 1.5}, {14, 4}, {4, 6.5}})
        .fill(kLeafBack, kLine1);
    p.blade({6, 9.5}, {3, 13}, 3, 0.2).fill(kLeaf, 1.0);
    p.line({{5, 8.5}, {21, 3.5}}, 0.9, kVein);
}
void maneLeaf(Pen& p, double bend, Rgb c) {
    p.blade({23, 6}, {1.5, 6.5}, 8, bend).fill(c);
    p.line({{21, 6}, {8, 6.4}}, 1.0, kVein);
}
void repeaterTuft2(Pen& p) {
    p.blade({23, 6}, {2, 10}, 8, 0.05).fill(kLeaf);
    p.line({{21, 6}, {8, 8}}, 1.0, kVein);
}
void repeaterTuft3(Pen& p) {
    maneLeaf(p, -0.10, kLeaf);
}
void repeaterTuft1(Pen& p) {
    maneLeaf(p, 0.10, kLeafBack);
}
void repeaterTuft4(Pen& p) {
    maneLeaf(p, -0.12, kLeafBack);
}
void repeaterTuft4Tip(Pen& p) {
    p.blade({13, 3}, {1.5, 8}, 5, 0.15).fill(kLeafBack);
}
void repeaterTuft2Tip(Pen& p) {
    p.blade({13, 1.5}, {1.5, 8}, 6, 0.15).fill(kLeaf);
}

// Gatling: a darker head, a wide muzzle with a banded mouth, four barrels and a helmet.
void gatlingHead(Pen& p) {
    shooterHead(p, kGatSkin, kInk, 35.8, 33, true);
}
void gatlingMuzzle(Pen& p) {
    p.rect(-2, 25 - 15, 26, 30).shade(kGatSkin);
    p.line({{-2, 40}, {24, 40}}, kLine);
    p.line({{-2, 10}, {24, 10}}, kLine);
    p.ellipse(24, 25, 4, 15).flat(kHole);
}
void gatlingMuzzleBand(Pen& p) {
    p.ellipse(23, 25, 6, 20).fill(kBand, kLine);
    p.ellipse(24.5, 25, 3, 16.5).fill(scaled(kBand, 0.75), 1.2);
    p.line({{20, 40}, {20, 10}}, 1.2, scaled(kBand, 1.3));
}
void gatlingBarrel(Pen& p) {
    p.rect(1, 1.5, 31, 7).shade(kBarrel);
    p.rect(1, 1.5, 31, 7).outline(1.6);
    p.ellipse(32, 5, 2.5, 4).fill(scaled(kBarrel, 0.9), 1.4);
    p.ellipse(32.5, 5, 1.2, 2.4).flat(kHole);
    p.line({{3, 6.5}, {29, 6.5}}, 1.2, scaled(kBarrel, 1.4));
}
void gatlingHelmet(Pen& p) {
    // Dome over the back and top of the head, its rim sloping up towards the face.
    const std::vector<P> dome{{8, 32},  {10, 48}, {22, 62}, {42, 67}, {60, 63},
                              {72, 54}, {77, 47}, {58, 43}, {34, 36}};
    p.smooth(dome).ball(kHelmet, 40, 52, 36);
    p.gleam(30, 60, 9, 3, 0.3);
    p.curve({{8, 33}, {34, 37}, {58, 44}, {78, 47}}).outline(4.5, kHelmetRim);
    p.curve({{8, 33}, {34, 37}, {58, 44}, {78, 47}}).outline(1.0, kInk);
    for (double x : {22.0, 38.0, 52.0}) p.ellipse(x, 41 + (x - 22) * 0.18, 1.6, 1.6).flat(kBand);
}

// Snow pea: icy blue head and muzzle with crystal shards behind.
void snowPeaHead(Pen& p) {
    shooterHead(p, kIce, kIceInk, 30.8, 40, false);
}
void snowPeaMuzzle(Pen& p) {
    tubeMuzzle(p, 17, 10, 24, kIce, kIceInk);
    p.ellipse(10, 22, 2.5, 1.5).flat(kIceLight, 0.9);
}
void crystal(Pen& p, std::initializer_list<P> spikes) {
    for (const P& tip : spikes) {
        const double dx = tip.x - 21, dy = tip.y - 8;
        const double len = std::hypot(dx, dy);
        const double nx = -dy / len * 3.2, ny = dx / len * 3.2;
        p.poly({{21 + nx, 8 + ny}, tip, {21 - nx, 8 - ny}}).fill(kIce, 1.6, kIceInk);
        p.line({{21, 8}, {(21 + tip.x) / 2, (8 + tip.y) / 2}}, 1.0, kIceLight);
    }
}
void snowPeaCrystal1(Pen& p) {
    crystal(p, {{1.5, 4}, {5, 13}});
}
void snowPeaCrystal2(Pen& p) {
    crystal(p, {{1.5, 9}, {7, 14.5}, {8, 2}});
}
void snowPeaCrystal3(Pen& p) {
    crystal(p, {{1.5, 11}, {6, 2}});
}

// ---- Chomper ----------------------------------------------------------------------------
//
// The head is built from groups that turn against each other on the neck: the lower jaw
// (ChomperHead, carrying the lips, the inside of the mouth and the tongue) turns about its
// top-left corner, the upper jaw (ChomperUpperJaw, carrying the fangs) about its left-centre
// point (its top-left corner while chewing), and the neck holds the back of the skull between
// the two hinges. Each picture is drawn in the frame of the group it moves with, in world
// units (the parts are shown at scale 0.8), so the lips, the skull and the mouth line up
// however the jaws turn.

constexpr double kChompScale = 0.8;

// Size of a Plants sprite in world units at the Chomper's scale.
P chompSize(PlantSprite sprite) {
    const SpriteRect& r = spriteRect(sprite);
    return {(r.x1 - r.x0) * kChompScale, (r.y1 - r.y0) * kChompScale};
}

// Where the jaws sit on the neck: the lower jaw's lower-left corner, the upper jaw's.
constexpr double kLowerJawY = -36.5;
constexpr double kUpperJawX = 13.5;
// The lips and the inside of the mouth sit on the lower jaw at these offsets.
constexpr P kLipsAt{8.75, 7.25};
constexpr P kMouthInsideAt{12, 12};

// One setting of the head's channels: the lower jaw's turn and x offset, the upper jaw's turn,
// y offset and hinge.
struct HeadPose {
    double lowerTurn, lowerX;
    double upperTurn, upperY;
    bool upperAboutTopLeft;
};
// The poses the head spends most time in and in which the mouth is narrowest: the ends of the
// idle sway and of the chewing. The inside of the mouth stays within the jaws in all of them.
constexpr HeadPose kClosedPoses[] = {
    {20, 6.5, 0, 9, false},  {20, 6.5, 10, 9, false},  {30, 6.5, 0, 9, false},
    {30, 6.5, 10, 9, false}, {25, 6.5, 5, 9, false},   {42, 3.5, 0, 9, true},
    {42, 9.5, 0, 9, true},   {42, 3.5, -5, 9, true},   {42, 9.5, -5, 9, true},
    {30, 3.5, -5, 9, true},  {30, 9.5, -5, 9, true},   {30, 3.5, 0, 9, true},
    {30, 9.5, 0, 9, true},   {36, 6.5, -2.5, 9, true},
};

void rotateAbout(cairo_matrix_t& m, P pivot, double degrees) {
    cairo_matrix_translate(&m, pivot.x, pivot.y);
    cairo_matrix_rotate(&m, degrees * kPi / 180);
    cairo_matrix_translate(&m, -pivot.x, -pivot.y);
}
// Lower jaw frame (its lower-left corner at 0, 0) to neck frame.
cairo_matrix_t lowerJawToNeck(const HeadPose& pose) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, pose.lowerX, kLowerJawY);
    rotateAbout(m, {0, chompSize(PlantSprite::ChomperHead).y}, pose.lowerTurn);
    return m;
}
// Upper jaw frame to neck frame.
cairo_matrix_t upperJawToNeck(const HeadPose& pose) {
    const double h = chompSize(PlantSprite::ChomperUpperJaw).y;
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, kUpperJawX, pose.upperY);
    rotateAbout(m, {0, pose.upperAboutTopLeft ? h : h / 2}, pose.upperTurn);
    return m;
}
// Upper jaw frame to lower jaw frame.
cairo_matrix_t upperJawToLowerJaw(const HeadPose& pose) {
    const cairo_matrix_t upper = upperJawToNeck(pose);
    cairo_matrix_t lower = lowerJawToNeck(pose);
    cairo_matrix_invert(&lower);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &upper, &lower);
    return m;
}

// Lets a painter draw in world units of its group's frame, in which the sprite's lower-left
// corner lies at `at`.
void enterGroupFrame(Pen& p, P at) {
    cairo_scale(p.cr, 1 / kChompScale, 1 / kChompScale);
    cairo_translate(p.cr, -at.x, -at.y);
}

// The darkest red of the inside of the mouth, deep in the throat.
const Rgb kThroatDeep = scaled(kMouthInside, 0.45);

// Outline width in world units for the head parts.
constexpr double kChompLine = 1.4;

// ---- The shapes, each in its group's frame (world units).

// Upper jaw, hinge at (0, 27.2): the lip runs just under the roots of the four fangs, the dome
// arches over it, and its back stands against the skull.
const std::vector<P> kUpperLip{{0, 25},    {7.5, 29.4},  {15, 33.2},  {26, 35.2},
                               {36, 35.5}, {42.5, 35.2}, {45.9, 37.6}};
const std::vector<P> kDome{{-3, 24},   {0, 25},      {7.5, 29.4},  {15, 33.2},   {26, 35.2},
                           {36, 35.5}, {42.5, 35.2}, {45.9, 37.6}, {45.4, 42.5}, {40, 48.8},
                           {30, 53},   {18, 53.8},   {8, 51.4},    {2.6, 47.6},  {0.8, 41},
                           {0.8, 33},  {-3, 29}};
// Lower jaw, hinge at its top-left corner (0, 44.8): a deep bowl whose rim slopes down to the
// front, so the tongue lying in it shows above the rim.
const std::vector<P> kLowerRim{{0, 44.8}, {6, 40.5}, {16, 36}, {28, 32.5}, {40, 30}, {46.8, 29}};
const std::vector<P> kBowl{{-3, 46},   {-3, 34}, {1.5, 22},  {6, 13.5},  {14, 8},
                           {25, 6},    {36, 7},  {43.5, 12}, {47.2, 20}, {47.6, 26},
                           {46.8, 29}, {40, 30}, {28, 32.5}, {16, 36},   {6, 40.5}};

// The open mouth between the jaws in a pose, in the lower jaw's frame: the upper lip from the
// front back to the hinge, then down the back to the rim and along it to the front.
std::vector<P> mouthOpening(const HeadPose& pose) {
    const cairo_matrix_t m = upperJawToLowerJaw(pose);
    std::vector<P> pts;
    for (auto it = kUpperLip.rbegin(); it != kUpperLip.rend(); ++it) {
        P q = *it;
        cairo_matrix_transform_point(&m, &q.x, &q.y);
        pts.push_back(q);
    }
    for (const P& q : kLowerRim) pts.push_back(q);
    return pts;
}

// The outer limit of the inside of the mouth, in the lower jaw's frame.
const std::vector<P> kThroat{{4, 40},  {10, 34}, {28, 31}, {46.8, 29}, {55, 38},
                             {57, 50}, {52, 62}, {38, 70}, {20, 72},   {8, 62}};

// The back of the throat between the skull and the jaws, on the neck: it shows where the
// upper jaw's back turns away from the skull as the mouth opens wide.
const std::vector<P> kThroatBack{{12.2, 6.5}, {28, 6.5},  {25, 12},  {20.5, 20},
                                 {16.5, 28},  {14, 34.5}, {12.2, 35}};

// The back corner of the mouth on the neck, between the two hinges: the inside of the mouth
// may reach into it over the skull's edge.
const std::vector<P> kMouthCorner{{6.5, 8.3},   {16, 6},    {16, 35.6},
                                  {12.6, 35.6}, {11.5, 28}, {9, 18}};

// The skull's back on the neck: the stalk enters it from below, between the jaws' hinges.
const std::vector<P> kSkull{{0.7, 9},   {0.7, 28}, {2.5, 35}, {7, 38.6},
                            {12, 39.8}, {16, 40},  {16, 4},   {8, 5}};

void chompRootKnot(Pen& p) {
    p.smooth({{0.8, 1.5}, {6, 11}, {17, 15.5}, {27, 9}, {28, 1.5}}).fill(kLeafBack, kLine08);
    p.line({{7, 5}, {16, 11}}, 1.0, kVein);
}
// The stalk from the root knot to the neck. In the lunge it stretches to nearly three times
// its length while the neck stays at its middle, so only the lower part is painted: enough to
// reach the neck at rest, little enough to end behind the neck's leaves in the lunge.
void chompStem(Pen& p) {
    p.limb({8, 3}, {8, 20.5}, 5.5, 5.2).fill(kStem, kLine08);
    p.line({{6.2, 5}, {6.4, 19}}, 1.0, scaled(kStem, 1.3));
}
// The neck: the stalk below, the back of the skull above it.
void chompNeck(Pen& p) {
    enterGroupFrame(p, {0, 0});
    p.limb({6.4, 2.4}, {6.4, 14}, 4.4, 4.4).fill(kStem, kChompLine);
    p.smooth(kSkull).ball(kChomp, 14, 30, 22, kChompLine, kChompInk);
    p.smooth(kSkull).clip();
    p.ellipse(4.5, 30, 2.2, 3).flat(kChompSpot, 0.85);
    p.ellipse(8, 39, 1.8, 1.5).flat(kChompSpot, 0.85);
    p.unclip();
}
// A leaf of the collar round the back of the head, pointing back. `onNeck` is the leaf's x
// offset on the neck: the part of the leaf beyond the neck's right edge lies inside the head,
// where it shows only through the back of the open mouth, so it is painted as the throat.
void neckLeaf(Pen& p, Rgb c, double onNeck, double leafY) {
    const double throatFrom = chompSize(PlantSprite::ChomperNeck).x - onNeck - 0.6;
    cairo_save(p.cr);
    cairo_translate(p.cr, -onNeck, -leafY);
    p.poly(kThroatBack).flat(kThroatDeep);
    cairo_restore(p.cr);
    if (throatFrom < 10) return; // no room for a blade in front of the skull
    p.blade({throatFrom, 6}, {1.5, 6}, 8, 0.12).fill(c, kLine1);
    p.line({{throatFrom - 2, 6}, {8, 6.5}}, 0.9, kVein);
}

// The lower jaw: a spotted bowl.
void chompLowerJaw(Pen& p) {
    enterGroupFrame(p, {0, 0});
    p.smooth(kBowl).ball(kChomp, 22, 22, 26, kChompLine, kChompInk);
    p.smooth(kBowl).clip();
    Scatter s = plantScatter(90);
    for (int i = 0; i < 6; ++i)
        p.ellipse(s.range(8, 40), s.range(8, 26), s.range(1.8, 3.2), s.range(1.5, 2.5))
            .flat(kChompSpot, 0.85);
    p.unclip();
}
// The lower lip along the bowl's rim, with a row of small teeth standing on it.
void chompLips(Pen& p) {
    enterGroupFrame(p, kLipsAt);
    p.curve({{10, 36.4}, {16, 35}, {28, 32.5}, {40, 30}, {46.2, 29.2}}).outline(3.6, kChompInk);
    p.curve({{10, 36.4}, {16, 35}, {28, 32.5}, {40, 30}, {46.2, 29.2}})
        .outline(1.8, scaled(kChomp, 1.3));
    for (P t : {P{17, 35.4}, P{25, 33.7}, P{33, 32}, P{41, 30.4}}) {
        p.poly({{t.x - 2.3, t.y}, {t.x + 2.3, t.y - 0.9}, {t.x + 0.6, t.y + 5.2}})
            .fill(kTooth, 0.9, kChompInk);
    }
}
// The inside of the mouth, dark towards the throat. It is cut to the part of the lower jaw's
// frame that the two jaws and the opening between them cover in every closed pose, so that it
// never shows outside the head.
void chompMouthInside(Pen& p) {
    enterGroupFrame(p, kMouthInsideAt);
    cairo_t* cr = p.cr;
    cairo_push_group(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(6, 40, 2, 16, 36, 44);
    cairo_pattern_add_color_stop_rgb(g, 0, kThroatDeep.r, kThroatDeep.g, kThroatDeep.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kMouthInside.r, kMouthInside.g, kMouthInside.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A rounded throat: the front of the inside curves back from the lower lip's tip.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    p.smooth(kThroat).flat({0, 0, 0});
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const HeadPose& pose : kClosedPoses) {
        cairo_push_group(cr);
        // Each shape filled and stroked, so that no pixel is lost where two of them meet.
        const auto cover = [&p] {
            cairo_fill_preserve(p.cr);
            p.outline(1.0, {0, 0, 0});
        };
        const cairo_matrix_t upper = upperJawToLowerJaw(pose);
        const P upperSize = chompSize(PlantSprite::ChomperUpperJaw);
        cairo_matrix_t neck = lowerJawToNeck(pose);
        cairo_matrix_invert(&neck);
        const P neckSize = chompSize(PlantSprite::ChomperNeck);
        cairo_save(cr);
        cairo_transform(cr, &upper);
        p.rect(0, 0, upperSize.x, upperSize.y).clip();
        p.smooth(kDome);
        cover();
        p.unclip();
        cairo_restore(cr);
        p.smooth(kBowl);
        cover();
        p.poly(mouthOpening(pose));
        cover();
        cairo_save(cr);
        cairo_transform(cr, &neck);
        p.rect(0, 0, neckSize.x, neckSize.y).clip();
        p.poly(kMouthCorner);
        cover();
        p.unclip();
        cairo_restore(cr);
        cairo_pattern_t* allowed = cairo_pop_group(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_mask(cr, allowed);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pattern_destroy(allowed);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}
void chompTongue(Pen& p) {
    p.limb({4, 6}, {25, 6}, 4, 4.5).fill(kTongue, kLine08, kChompInk);
    p.line({{6, 6.5}, {20, 6.5}}, 1.0, scaled(kTongue, 0.75));
}
// The upper jaw: the spotted dome of the head, its lip over the roots of the fangs.
void chompUpperJaw(Pen& p) {
    enterGroupFrame(p, {0, 0});
    p.smooth(kDome).ball(kChomp, 20, 46, 28, kChompLine, kChompInk);
    p.smooth(kDome).clip();
    Scatter s = plantScatter(89);
    for (int i = 0; i < 7; ++i)
        p.ellipse(s.range(8, 38), s.range(40, 51), s.range(1.8, 3.4), s.range(1.5, 2.6))
            .flat(kChompSpot, 0.85);
    p.curve(kUpperLip).outline(2.4, scaled(kChomp, 0.7));
    p.unclip();
    p.smooth(kDome).outline(kChompLine, kChompInk);
    p.gleam(16, 49, 5, 1.6, 0.35);
}

// A fang hanging from the upper jaw, its tip at the bottom centre (the point it turns about).
void tooth(Pen& p) {
    p.smooth({{0.8, p.h - 0.8},
              {p.w - 0.8, p.h - 0.8},
              {p.w / 2 + 1, 3},
              {p.w / 2, 0.8},
              {p.w / 2 - 1.2, 3}})
        .fill(kTooth, 1.1, kChompInk);
}
void chompLeaf(Pen& p, bool left, Rgb c) {
    if (left)
        p.blade({39.5, 15.5}, {2, 8}, 12, 0.1).fill(c);
    else
        p.blade({2, 15}, {38, 9}, 12, -0.1).fill(c);
}
void chompTip(Pen& p, bool left) {
    if (left)
        p.blade({20, 6}, {1.5, 8}, 7.5, -0.1).fill(kLeaf);
    else
        p.blade({2, 6}, {20.5, 9}, 7.5, 0.1).fill(kLeaf);
}

// ---- Nuts -------------------------------------------------------------------------------

// The nut's body with its face; cracks and a missing bite at the later damage stages.
void nut(Pen& p, int damage) {
    const double w = p.w, h = p.h;
    const double cx = w / 2, cy = h / 2;
    const double rx = w / 2 - 2.5, ry = h / 2 - 2.5;
    std::vector<P> body;
    for (int i = 0; i < 24; ++i) {
        const double t = 2 * kPi * i / 24;
        const double squash = std::sin(t) < 0 ? 0.98 : 1.0;
        body.push_back({cx + rx * std::cos(t), cy + ry * squash * std::sin(t)});
    }
    p.smooth(body).ball(kNut, cx, cy, std::fmax(rx, ry), kLine, kNutInk);
    // Shell grain.
    p.curve({{cx - rx * 0.7, cy + ry * 0.5}, {cx - rx * 0.5, cy}, {cx - rx * 0.62, cy - ry * 0.55}})
        .outline(1.2, kNutDark);
    p.curve({{cx + rx * 0.1, cy - ry * 0.75}, {cx + rx * 0.3, cy - ry * 0.85}})
        .outline(1.2, kNutDark);
    if (damage >= 2) {
        // A bite out of the top right, rimmed by the pale inside of the shell.
        const double bx = cx + rx * 0.85, by = cy + ry * 0.92;
        const double brx = rx * 0.55, bry = rx * 0.48;
        p.smooth(body).clip();
        p.ellipse(bx, by, brx + 3.5, bry + 3.5).fill(kNutInside, kLine, kNutInk);
        p.unclip();
        p.ellipse(bx, by, brx, bry).erase();
    }
    // Face, looking right.
    const double eyeY = cy + ry * 0.28;
    const double eyeR = std::fmin(rx, ry) * 0.2;
    for (double ex : {cx + rx * 0.05, cx + rx * 0.5}) {
        p.ellipse(ex, eyeY, eyeR, eyeR * 1.3).fill(kEyeWhite, 1.5, kNutInk);
        p.ellipse(ex + eyeR * 0.35, eyeY - eyeR * 0.1, eyeR * 0.5, eyeR * 0.6).flat(kPupil);
        if (damage >= 1) {
            // Worried brows.
            p.line({{ex - eyeR, eyeY + eyeR * 1.6 + (damage - 1) * 1.5},
                    {ex + eyeR, eyeY + eyeR * 2.0 - (damage - 1) * 1.0}},
                   1.6, kNutInk);
        }
    }
    const double my = cy - ry * 0.2;
    if (damage == 0)
        p.curve({{cx + rx * 0.05, my}, {cx + rx * 0.3, my - 2.5}, {cx + rx * 0.55, my}})
            .outline(1.6, kNutInk);
    else
        p.curve({{cx + rx * 0.05, my - 2}, {cx + rx * 0.3, my}, {cx + rx * 0.55, my - 2}})
            .outline(1.6, kNutInk);
    if (damage >= 1) {
        p.curve({{cx - rx * 0.2, cy + ry},
                 {cx - rx * 0.3, cy + ry * 0.7},
                 {cx - rx * 0.15, cy + ry * 0.5},
                 {cx - rx * 0.35, cy + ry * 0.3}})
            .outline(1.6, kNutInk);
        p.curve({{cx - rx * 0.3, cy + ry * 0.7}, {cx - rx * 0.55, cy + ry * 0.62}})
            .outline(1.3, kNutInk);
    }
    if (damage >= 2) {
        p.curve({{cx - rx, cy - ry * 0.2},
                 {cx - rx * 0.65, cy - ry * 0.3},
                 {cx - rx * 0.5, cy - ry * 0.55},
                 {cx - rx * 0.2, cy - ry * 0.6}})
            .outline(1.6, kNutInk);
        p.curve({{cx + rx * 0.2, cy - ry},
                 {cx + rx * 0.35, cy - ry * 0.7},
                 {cx + rx * 0.6, cy - ry * 0.65}})
            .outline(1.5, kNutInk);
    }
}

// ---- Portal -----------------------------------------------------------------------------

void portalBackRing(Pen& p) {
    p.ellipse(32, 50, 30, 48).fill(kPortalDeep, kLine1 * 1.5);
    for (int i = 0; i < 3; ++i) {
        const double k = 0.8 - i * 0.22;
        p.ellipse(32, 50, 30 * k, 48 * k).outline(3.0, scaled(kPortalMid, 0.8 + 0.2 * i));
    }
}
void portalMiddleRing(Pen& p) {
    p.ellipse(15, 39, 13.5, 37.5).ball(kPortalMid, 15, 39, 30, 1.2, kPortalDeep);
    p.curve({{15, 8}, {7, 22}, {21, 38}, {9, 56}, {15, 71}}).outline(3.0, kPortalGlow);
    p.ellipse(15, 39, 5, 18).flat(kPortalGlow, 0.8);
    p.ellipse(15, 39, 2.5, 10).flat({1, 1, 1}, 0.9);
}
void portalFrontRing(Pen& p) {
    p.ellipse(32, 50, 29, 47).outline(7.0, kPortalRim);
    p.ellipse(32, 50, 29, 47).outline(2.5, scaled(kPortalRim, 1.6));
    p.ellipse(32, 50, 32.5, 50.5).outline(1.6, kInk);
    p.ellipse(32, 50, 25.5, 43.5).outline(1.4, kInk);
    for (int i = 0; i < 8; ++i) {
        const double t = 2 * kPi * (i + 0.5) / 8;
        p.ellipse(32 + 29 * std::cos(t), 50 + 47 * std::sin(t), 3, 3)
            .fill(kPortalGlow, 1.0, kPortalDeep);
    }
}

// ---- Effects ----------------------------------------------------------------------------

void pea(Pen& p) {
    p.ellipse(14, 14, 11, 11).ball(kPeaSkin, 14, 14, 11);
    p.gleam(10.5, 18, 3.5, 2.5, 0.7);
}
void snowPea(Pen& p) {
    p.ellipse(14, 14, 11, 11).ball(kIce, 14, 14, 11, kLine, kIceInk);
    for (int i = 0; i < 3; ++i) {
        const double t = kPi * i / 3;
        p.line({{14 - 6 * std::cos(t), 14 - 6 * std::sin(t)},
                {14 + 6 * std::cos(t), 14 + 6 * std::sin(t)}},
               1.2, kIceLight);
    }
    p.gleam(10.5, 18, 3, 2, 0.8);
}

// A garden trowel hanging from a ring at the top left corner (the swing's pivot).
void plantingMarker(Pen& p) {
    p.ellipse(9, 116, 6.5, 6.5).outline(3.5, kSteel);
    p.ellipse(9, 116, 6.5, 6.5).outline(1.0, kInk);
    p.limb({14, 110}, {44, 78}, 7, 8.5).fill(kWood, kLine);
    p.line({{17, 110}, {42, 83}}, 1.5, scaled(kWood, 1.25));
    for (double t : {0.35, 0.6}) {
        const double x = 14 + 30 * t, y = 110 - 32 * t;
        p.line({{x - 5, y - 5}, {x + 5, y + 5}}, 1.2, scaled(kWood, 0.7));
    }
    p.limb({44, 78}, {52, 70}, 4, 4).fill(kSteel, kLine);
    p.smooth({{48, 74}, {66, 74}, {95, 50}, {112, 6}, {74, 30}, {52, 52}}).fill(kSteel, kLine);
    p.line({{58, 66}, {100, 22}}, 1.4, scaled(kSteel, 0.75));
    p.line({{62, 58}, {92, 28}}, 2.5, {1, 1, 1});
    p.smooth({{86, 22}, {108, 8}, {96, 28}}).flat(kDirt, 0.95);
}

// Debris: lumps whose shape comes from their size, so that the pieces of a run, all of
// different sizes, all differ.
void crumb(Pen& p) {
    const auto seed = static_cast<uint32_t>(p.w * 17 + p.h);
    p.smooth(lump(p.w / 2, p.h / 2, p.w / 2 - 1, p.h / 2 - 1, 6, 0.3, seed))
        .fill(kNutDark, 0.8, kNutInk);
}
void nutChunk(Pen& p) {
    const auto seed = static_cast<uint32_t>(p.w * 31 + p.h);
    const auto pts = lump(p.w / 2, p.h / 2, p.w / 2 - 1.5, p.h / 2 - 1.5, 7, 0.35, seed);
    p.poly(pts).fill(kNut, 1.3, kNutInk);
    p.ellipse(p.w * 0.45, p.h * 0.45, p.w * 0.18, p.h * 0.16).flat(kNutInside, 0.9);
}
void dirtClod(Pen& p) {
    const auto seed = static_cast<uint32_t>(p.w * 13 + p.h * 7);
    p.smooth(lump(p.w / 2, p.h / 2, p.w / 2 - 1, p.h / 2 - 1, 7, 0.3, seed))
        .fill(kDirt, 1.1, kDirtDark);
    p.ellipse(p.w * 0.4, p.h * 0.6, p.w * 0.12, p.h * 0.1).flat(scaled(kDirt, 1.3), 0.9);
}

// A splash: a lumpy blob with droplets, green for peas, pale ice for snow peas (the chill
// tint colours it when drawn).
void splatCore(Pen& p, Rgb c, Rgb ink, uint32_t seed) {
    Scatter s = plantScatter(seed);
    std::vector<P> pts;
    const double cx = 16, cy = 16;
    const int n = 14;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n + s.range(-0.1, 0.1);
        const double r = (i % 2) ? s.range(12.5, 14.8) : s.range(7.0, 9.5);
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    p.smooth(pts).fill(c, 1.3, ink);
    p.ellipse(cx, cy, 5.5, 5).flat(scaled(c, 1.2));
    p.gleam(cx - 2.5, cy + 2.5, 2.2, 1.5, 0.7);
}
void splatFleck(Pen& p, Rgb c, Rgb ink, uint32_t seed) {
    p.smooth(lump(p.w / 2, p.h / 2, p.w / 2 - 1, p.h / 2 - 1, 6, 0.35, seed)).fill(c, 1.0, ink);
}

// The portal's swirl: three spiral arms around a bright eye, drawn at scale 0.2 at most.
void portalSwirl(Pen& p) {
    const double cx = 100, cy = 100;
    for (int arm = 0; arm < 3; ++arm) {
        const double base = 2 * kPi * arm / 3;
        std::vector<P> inner, outer;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double ang = base + t * 2.6 * kPi / 2;
            const double r = 10 + 85 * t;
            const double half = 3 + 14 * std::sin(kPi * t);
            inner.push_back({cx + (r - half) * std::cos(ang), cy + (r - half) * std::sin(ang)});
            outer.push_back({cx + (r + half) * std::cos(ang), cy + (r + half) * std::sin(ang)});
        }
        cairo_new_sub_path(p.cr);
        for (const P& q : inner) cairo_line_to(p.cr, q.x, q.y);
        for (auto it = outer.rbegin(); it != outer.rend(); ++it) cairo_line_to(p.cr, it->x, it->y);
        cairo_close_path(p.cr);
        const Rgb c = arm == 0 ? kPortalMid : arm == 1 ? kPortalGlow : scaled(kPortalMid, 1.4);
        p.fill(c, 4.0, kPortalDeep);
    }
    p.ellipse(cx, cy, 22, 22).ball(kPortalGlow, cx, cy, 22, 4.0, kPortalDeep);
    p.ellipse(cx, cy, 9, 9).flat({1, 1, 1}, 0.95);
}

// The plants' shadow: a soft dark ellipse, solid enough in its middle to pass the alpha test.
void shadow(Pen& p) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, p.w / 2, p.h / 2);
    cairo_scale(cr, p.w / 2 - 1, p.h / 2 - 1);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.62);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.9, 0, 0, 0, 0.44);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ---- The painter table ------------------------------------------------------------------

// Every sprite of the sheet that has a picture, in sprite order, with its painter. Each splat
// takes its sprite's index as the seed of its irregular outline.
constexpr art::SpritePainter<PlantSprite, Pen> kPlantPainters[] = {
    {PlantSprite::ChomperLowerTeeth, chompLips},
    {PlantSprite::ChomperFrontLeaf1, [](Pen& p) { chompLeaf(p, true, kLeaf); }},
    {PlantSprite::ChomperFrontLeaf1Tip, [](Pen& p) { chompTip(p, true); }},
    {PlantSprite::ChomperFrontLeaf2, [](Pen& p) { chompLeaf(p, false, kLeaf); }},
    {PlantSprite::ChomperBackLeaf1, [](Pen& p) { chompLeaf(p, true, kLeafBack); }},
    {PlantSprite::ChomperBackLeaf2, [](Pen& p) { chompLeaf(p, false, kLeafBack); }},
    {PlantSprite::ChomperNeckLeaf2, [](Pen& p) { neckLeaf(p, kLeafBack, -8, 12); }},
    {PlantSprite::ChomperNeckLeaf3, [](Pen& p) { neckLeaf(p, kLeaf, 0, 11.25); }},
    {PlantSprite::ChomperNeckLeaf4, [](Pen& p) { neckLeaf(p, kLeafBack, 6, 22.75); }},
    {PlantSprite::ChomperNeckLeaf1, [](Pen& p) { neckLeaf(p, kLeaf, 3, 7.5); }},
    {PlantSprite::ChomperMouthInside, chompMouthInside},
    {PlantSprite::ChomperTooth, tooth},
    {PlantSprite::ChomperNeck, chompNeck},
    {PlantSprite::ChomperStem, chompStem},
    {PlantSprite::ChomperRootKnot, chompRootKnot},
    {PlantSprite::ChomperTongue, chompTongue},
    {PlantSprite::ChomperUpperJaw, chompUpperJaw},
    {PlantSprite::ChomperHead, chompLowerJaw},
    {PlantSprite::GatlingBarrel, gatlingBarrel},
    {PlantSprite::GatlingHead, gatlingHead},
    {PlantSprite::GatlingHelmet, gatlingHelmet},
    {PlantSprite::GatlingMuzzle, gatlingMuzzle},
    {PlantSprite::GatlingMuzzleBand, gatlingMuzzleBand},
    {PlantSprite::ShooterBackLeaves, shooterBackLeaves},
    {PlantSprite::BackLeafTipLeft, backLeafTipLeft},
    {PlantSprite::BackLeafTipRight, backLeafTipRight},
    {PlantSprite::RepeaterCrest, repeaterCrest},
    {PlantSprite::ShooterFrontLeaves, shooterFrontLeaves},
    {PlantSprite::FrontLeafTipLeft, frontLeafTipLeft},
    {PlantSprite::FrontLeafTipRight, frontLeafTipRight},
    {PlantSprite::PeaHead, peaHead},
    {PlantSprite::RepeaterTuft2, repeaterTuft2},
    {PlantSprite::RepeaterTuft3, repeaterTuft3},
    {PlantSprite::RepeaterTuft1, repeaterTuft1},
    {PlantSprite::RepeaterTuft4, repeaterTuft4},
    {PlantSprite::RepeaterTuft4Tip, repeaterTuft4Tip},
    {PlantSprite::RepeaterTuft2Tip, repeaterTuft2Tip},
    {PlantSprite::PeaMuzzle, peaMuzzle},
    {PlantSprite::PeashooterTuft, peashooterTuft},
    {PlantSprite::ShooterStem, shooterStem},
    {PlantSprite::ShooterNeck, shooterNeck},
    {PlantSprite::PortalMiddleRing, portalMiddleRing},
    {PlantSprite::PortalBackRing, portalBackRing},
    {PlantSprite::PortalFrontRing, portalFrontRing},
    {PlantSprite::Shadow, shadow},
    {PlantSprite::Pea, pea},
    {PlantSprite::PlantingMarker, plantingMarker},
    {PlantSprite::TallNut, [](Pen& p) { nut(p, 0); }},
    {PlantSprite::TallNutCracked, [](Pen& p) { nut(p, 1); }},
    {PlantSprite::TallNutBroken, [](Pen& p) { nut(p, 2); }},
    {PlantSprite::WallNut, [](Pen& p) { nut(p, 0); }},
    {PlantSprite::WallNutCracked, [](Pen& p) { nut(p, 1); }},
    {PlantSprite::WallNutBroken, [](Pen& p) { nut(p, 2); }},
    {PlantSprite::SnowPeaCrystal1, snowPeaCrystal1},
    {PlantSprite::SnowPeaCrystal2, snowPeaCrystal2},
    {PlantSprite::SnowPeaCrystal3, snowPeaCrystal3},
    {PlantSprite::SnowPeaHead, snowPeaHead},
    {PlantSprite::SnowPeaMuzzle, snowPeaMuzzle},
    {PlantSprite::SnowPea, snowPea},
    {PlantSprite::ChomperFrontLeaf2Tip, [](Pen& p) { chompTip(p, false); }},
    {PlantSprite::PeaSplatFleck1, [](Pen& p) { splatFleck(p, kPeaSkin, kInk, 215); }},
    {PlantSprite::PeaSplatFleck2, [](Pen& p) { splatFleck(p, kPeaSkin, kInk, 216); }},
    {PlantSprite::PeaSplatFleck3, [](Pen& p) { splatFleck(p, kPeaSkin, kInk, 217); }},
    {PlantSprite::PeaSplat1, [](Pen& p) { splatCore(p, kPeaSkin, kInk, 218); }},
    {PlantSprite::PeaSplat2, [](Pen& p) { splatCore(p, kPeaSkin, kInk, 219); }},
    {PlantSprite::PeaSplat3, [](Pen& p) { splatCore(p, kPeaSkin, kInk, 220); }},
    {PlantSprite::PeaSplat4, [](Pen& p) { splatCore(p, kPeaSkin, kInk, 221); }},
    {PlantSprite::SnowSplatFleck1, [](Pen& p) { splatFleck(p, kIceLight, kIceInk, 222); }},
    {PlantSprite::SnowSplatFleck2, [](Pen& p) { splatFleck(p, kIceLight, kIceInk, 223); }},
    {PlantSprite::SnowSplatFleck3, [](Pen& p) { splatFleck(p, kIceLight, kIceInk, 224); }},
    {PlantSprite::SnowSplat1, [](Pen& p) { splatCore(p, kIceLight, kIceInk, 225); }},
    {PlantSprite::SnowSplat2, [](Pen& p) { splatCore(p, kIceLight, kIceInk, 226); }},
    {PlantSprite::SnowSplat3, [](Pen& p) { splatCore(p, kIceLight, kIceInk, 227); }},
    {PlantSprite::SnowSplat4, [](Pen& p) { splatCore(p, kIceLight, kIceInk, 228); }},
    {PlantSprite::NutChunk1, nutChunk},
    {PlantSprite::NutChunk2, nutChunk},
    {PlantSprite::NutChunk3, nutChunk},
    {PlantSprite::NutChunk4, nutChunk},
    {PlantSprite::NutChunk5, nutChunk},
    {PlantSprite::Crumb1, crumb},
    {PlantSprite::Crumb2, crumb},
    {PlantSprite::Crumb3, crumb},
    {PlantSprite::Crumb4, crumb},
    {PlantSprite::Crumb5, crumb},
    {PlantSprite::DirtClod1, dirtClod},
    {PlantSprite::DirtClod2, dirtClod},
    {PlantSprite::DirtClod3, dirtClod},
    {PlantSprite::DirtClod4, dirtClod},
    {PlantSprite::DirtClod5, dirtClod},
    {PlantSprite::DirtClod6, dirtClod},
    {PlantSprite::DirtClod7, dirtClod},
    {PlantSprite::PortalSwirl, portalSwirl},
};
static_assert(art::inSpriteOrder(kPlantPainters));

} // namespace

bool drawPlantSheet(Sheet& sheet) {
    for (const auto& row : kPlantPainters)
        art::paintSprite(sheet, spriteRect(row.sprite), row.paint);
    // The Chomper's catch nodes sample the zombie's far hand and forearm from this image at
    // their Zombies-sheet places, and the three-bar tree shares the Zombies sheet's bar.
    for (ZombieSprite shared : {ZombieSprite::FarHand, ZombieSprite::FarForearm, ZombieSprite::Bar})
        drawZombieSprite(sheet, shared);
    return true;
}
