// The scoreboard fonts. Every glyph is our own design: the score digits and the name letters
// are centre-line strokes written in a small path language below, stroked with a round pen;
// the clock digits are seven-segment cells. Each glyph is drawn clipped to its rectangle
// and keeps a little clear border, so linear filtering never picks up a neighbour.
#include "Fonts.h"

#include "Sheet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

// Where a stroke design lands in the sheet: design x runs 0..1 across the glyph's usable
// width, design y is in units above the baseline (capitals 90 high, x-height 60,
// ascenders 95, descenders down to -25).
struct GlyphFrame {
    double left, right; // device x of design x 0 and 1
    double baseline;    // device y of design y 0
    double unit;        // device pixels per design y unit

    double x(double nx) const { return left + nx * (right - left); }
    double y(double ny) const { return baseline - ny * unit; }
};

// Cubic pieces of an elliptical arc in design space; affine maps keep them exact.
void traceArc(cairo_t* cr, const GlyphFrame& f, double cx, double cy, double rx, double ry,
              double a0, double a1, bool connect) {
    const double deg = std::numbers::pi / 180.0;
    double t0 = a0 * deg;
    const double end = a1 * deg;
    const double sx = cx + rx * std::cos(t0), sy = cy + ry * std::sin(t0);
    if (connect && cairo_has_current_point(cr)) {
        cairo_line_to(cr, f.x(sx), f.y(sy));
    } else {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, f.x(sx), f.y(sy));
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(end - t0) / (90 * deg))));
    const double step = (end - t0) / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    for (int i = 0; i < pieces; ++i) {
        const double t1 = t0 + step;
        const double x0 = cx + rx * std::cos(t0), y0 = cy + ry * std::sin(t0);
        const double x3 = cx + rx * std::cos(t1), y3 = cy + ry * std::sin(t1);
        const double x1 = x0 - k * rx * std::sin(t0), y1 = y0 + k * ry * std::cos(t0);
        const double x2 = x3 + k * rx * std::sin(t1), y2 = y3 - k * ry * std::cos(t1);
        cairo_curve_to(cr, f.x(x1), f.y(y1), f.x(x2), f.y(y2), f.x(x3), f.y(y3));
        t0 = t1;
    }
}

// Path language of the stroke designs, one command letter then its numbers:
//   M x y        move          L x y    line          Z   close the sub-path
//   C x1 y1 x2 y2 x y          cubic curve
//   A cx cy rx ry a0 a1        arc from angle a0 to a1 (degrees, counter-clockwise), as a
//                              new sub-path; R is the same arc joined to the current point
bool traceDesign(cairo_t* cr, const char* design, const GlyphFrame& f) {
    const char* p = design;
    auto number = [&p](double& out) {
        char* end = nullptr;
        out = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
        return true;
    };
    while (*p) {
        const char command = *p++;
        double v[6];
        switch (command) {
        case ' ':
            break;
        case 'M':
            if (!number(v[0]) || !number(v[1])) return false;
            cairo_move_to(cr, f.x(v[0]), f.y(v[1]));
            break;
        case 'L':
            if (!number(v[0]) || !number(v[1])) return false;
            cairo_line_to(cr, f.x(v[0]), f.y(v[1]));
            break;
        case 'C':
            for (double& n : v)
                if (!number(n)) return false;
            cairo_curve_to(cr, f.x(v[0]), f.y(v[1]), f.x(v[2]), f.y(v[3]), f.x(v[4]), f.y(v[5]));
            break;
        case 'A':
        case 'R':
            for (double& n : v)
                if (!number(n)) return false;
            traceArc(cr, f, v[0], v[1], v[2], v[3], v[4], v[5], command == 'R');
            break;
        case 'Z':
            cairo_close_path(cr);
            break;
        default:
            return false;
        }
    }
    return true;
}

// Stroke designs of the capitals, the small letters and the digits.
const char* const kCapitals[26] = {
    "M0 0 L0.5 90 L1 0 M0.2 30 L0.8 30",                                                  // A
    "M0 0 L0 90 L0.5 90 C0.95 90 0.95 47 0.5 47 L0 47 M0.5 47 C1 47 1 0 0.5 0 L0 0",      // B
    "A0.52 45 0.5 45 42 318",                                                             // C
    "M0 0 L0 90 L0.35 90 C1.05 90 1.05 0 0.35 0 Z",                                       // D
    "M1 90 L0 90 L0 0 L1 0 M0 46 L0.8 46",                                                // E
    "M1 90 L0 90 L0 0 M0 46 L0.8 46",                                                     // F
    "A0.5 45 0.5 45 42 360 L0.55 45",                                                     // G
    "M0 0 L0 90 M1 0 L1 90 M0 46 L1 46",                                                  // H
    "M0.5 0 L0.5 90",                                                                     // I
    "M0.35 90 L1 90 M1 90 L1 30 C1 -8 0 -8 0 26",                                         // J
    "M0 0 L0 90 M1 90 L0 32 M0.32 52 L1 0",                                               // K
    "M0 90 L0 0 L1 0",                                                                    // L
    "M0 0 L0 90 L0.5 28 L1 90 L1 0",                                                      // M
    "M0 0 L0 90 L1 0 L1 90",                                                              // N
    "A0.5 45 0.5 45 0 360",                                                               // O
    "M0 0 L0 90 L0.5 90 C1 90 1 42 0.5 42 L0 42",                                         // P
    "A0.5 46 0.5 44 0 360 M0.62 20 L1 -4",                                                // Q
    "M0 0 L0 90 L0.5 90 C1 90 1 44 0.5 44 L0 44 M0.45 44 L1 0",                           // R
    "M0.95 76 C0.85 95 0.05 97 0.05 68 C0.05 40 0.95 52 0.95 22 C0.95 -6 0.1 -4 0.02 16", // S
    "M0 90 L1 90 M0.5 90 L0.5 0",                                                         // T
    "M0 90 L0 32 C0 -10 1 -10 1 32 L1 90",                                                // U
    "M0 90 L0.5 0 L1 90",                                                                 // V
    "M0 90 L0.22 0 L0.5 62 L0.78 0 L1 90",                                                // W
    "M0 90 L1 0 M1 90 L0 0",                                                              // X
    "M0 90 L0.5 44 L1 90 M0.5 44 L0.5 0",                                                 // Y
    "M0 90 L1 90 L0 0 L1 0",                                                              // Z
};
const char* const kSmall[26] = {
    "A0.5 30 0.5 30 0 360 M1 60 L1 0",                                                    // a
    "M0 95 L0 0 A0.5 30 0.5 30 0 360",                                                    // b
    "A0.52 30 0.5 30 45 315",                                                             // c
    "A0.5 30 0.5 30 0 360 M1 95 L1 0",                                                    // d
    "M0 30 L1 30 R0.5 30 0.5 30 0 318",                                                   // e
    "M0.95 86 C0.8 98 0.35 98 0.35 75 L0.35 0 M0 60 L0.85 60",                            // f
    "A0.5 34 0.5 26 0 360 M1 60 L1 -4 C1 -26 0.1 -26 0.05 -12",                           // g
    "M0 95 L0 0 M0 34 C0.1 62 1 70 1 34 L1 0",                                            // h
    "M0.5 0 L0.5 58 M0.5 80 L0.5 82",                                                     // i
    "M0.75 58 L0.75 -6 C0.75 -24 0.2 -24 0 -16 M0.75 80 L0.75 82",                        // j
    "M0 95 L0 0 M1 60 L0 22 M0.35 35 L1 0",                                               // k
    "M0.5 95 L0.5 0",                                                                     // l
    "M0 0 L0 60 M0 38 C0.05 62 0.5 68 0.5 38 L0.5 0 M0.5 38 C0.55 62 1 68 1 38 L1 0",     // m
    "M0 0 L0 60 M0 34 C0.1 62 1 70 1 34 L1 0",                                            // n
    "A0.5 30 0.5 30 0 360",                                                               // o
    "M0 60 L0 -24 A0.5 30 0.5 30 0 360",                                                  // p
    "A0.5 30 0.5 30 0 360 M1 60 L1 -24",                                                  // q
    "M0 0 L0 60 M0 30 C0.15 58 0.6 66 1 55",                                              // r
    "M0.95 50 C0.8 64 0.05 66 0.05 46 C0.05 28 0.95 34 0.95 16 C0.95 -4 0.15 -4 0.02 10", // s
    "M0.4 84 L0.4 12 C0.4 -2 0.8 -2 1 6 M0 60 L0.9 60",                                   // t
    "M0 60 L0 25 C0 -10 1 -8 1 25 M1 60 L1 0",                                            // u
    "M0 60 L0.5 0 L1 60",                                                                 // v
    "M0 60 L0.24 0 L0.5 44 L0.76 0 L1 60",                                                // w
    "M0 60 L1 0 M1 60 L0 0",                                                              // x
    "M0 60 L0.52 4 M1 60 L0.3 -24",                                                       // y
    "M0 60 L1 60 L0 0 L1 0",                                                              // z
};
const char* const kDigits[10] = {
    "A0.5 45 0.5 45 0 360",                                        // 0
    "M0.18 72 L0.62 90 L0.62 0",                                   // 1
    "M0.04 68 C0.08 98 0.95 98 0.95 66 C0.95 40 0.05 30 0 0 L1 0", // 2
    "M0.05 78 C0.2 98 0.95 96 0.92 70 C0.9 52 0.6 48 0.4 48 C0.72 48 1 40 1 24 C1 -6 0.15 -6 0 "
    "12",                                                              // 3
    "M0.75 0 L0.75 90 L0 26 L1 26",                                    // 4
    "M0.95 90 L0.12 90 L0.06 50 C0.3 64 1 62 1 28 C1 -6 0.15 -6 0 12", // 5
    "M0.88 86 C0.4 98 0 72 0 29 R0.5 29 0.5 29 180 540",               // 6
    "M0 90 L1 90 L0.35 0",                                             // 7
    "A0.5 68 0.42 22 0 360 A0.5 24 0.5 24 0 360",                      // 8
    "A0.5 61 0.5 29 0 360 M1 61 C1 20 0.6 -5 0.1 2",                   // 9
};
const char* const kMinus = "M0.12 45 L0.88 45";

// One pass of a round pen along a design.
struct Pen {
    double width;
    double r, g, b, a;
};

bool strokeDesign(Sheet& sheet, const SpriteRect& rect, const char* design, double margin,
                  double baseline, double unit, const Pen* pens, int penCount) {
    if (rect.x1 <= rect.x0) return true;
    cairo_t* cr = sheet.cairo();
    sheet.enter(rect);
    const GlyphFrame frame{margin, (rect.x1 - rect.x0) - margin, baseline, unit};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool ok = true;
    for (int i = 0; i < penCount && ok; ++i) {
        cairo_new_path(cr);
        ok = traceDesign(cr, design, frame);
        cairo_set_line_width(cr, pens[i].width);
        cairo_set_source_rgba(cr, pens[i].r, pens[i].g, pens[i].b, pens[i].a);
        cairo_stroke(cr);
    }
    sheet.restore();
    if (!ok) std::fprintf(stderr, "assetgen: bad glyph design \"%s\"\n", design);
    return ok;
}

// Clock digits lean forward a little, like a stadium clock.
constexpr double kClockSlant = 0.08;
constexpr double kClockMidY = 18;

void slantedPoint(cairo_t* cr, double x, double y, bool first) {
    const double sx = x + kClockSlant * (kClockMidY - y);
    if (first)
        cairo_move_to(cr, sx, y);
    else
        cairo_line_to(cr, sx, y);
}

// A pointed bar between two points on one axis, thickness t, as a hexagon.
void traceBar(cairo_t* cr, double x0, double y0, double x1, double y1, double t) {
    const double h = t / 2;
    if (y0 == y1) {
        slantedPoint(cr, x0, y0, true);
        slantedPoint(cr, x0 + h, y0 - h, false);
        slantedPoint(cr, x1 - h, y0 - h, false);
        slantedPoint(cr, x1, y0, false);
        slantedPoint(cr, x1 - h, y0 + h, false);
        slantedPoint(cr, x0 + h, y0 + h, false);
    } else {
        slantedPoint(cr, x0, y0, true);
        slantedPoint(cr, x0 + h, y0 + h, false);
        slantedPoint(cr, x0 + h, y1 - h, false);
        slantedPoint(cr, x0, y1, false);
        slantedPoint(cr, x0 - h, y1 - h, false);
        slantedPoint(cr, x0 - h, y0 + h, false);
    }
    cairo_close_path(cr);
}

constexpr double kSegmentThickness = 3.8;
constexpr double kCoreThickness = 1.3;
constexpr double kDotRadius = 1.9;
constexpr double kDotCoreRadius = 0.8;

void traceSegments(cairo_t* cr, unsigned mask, double t = kSegmentThickness) {
    constexpr double left = 4.6, right = 20.4, top = 4.6, mid = 18, bottom = 31.4;
    constexpr double gap = 0.9;
    if (mask & 1) traceBar(cr, left + gap, top, right - gap, top, t);
    if (mask & 2) traceBar(cr, right, top + gap, right, mid - gap, t);
    if (mask & 4) traceBar(cr, right, mid + gap, right, bottom - gap, t);
    if (mask & 8) traceBar(cr, left + gap, bottom, right - gap, bottom, t);
    if (mask & 16) traceBar(cr, left, mid + gap, left, bottom - gap, t);
    if (mask & 32) traceBar(cr, left, top + gap, left, mid - gap, t);
    if (mask & 64) traceBar(cr, left + gap, mid, right - gap, mid, t);
}

void traceDot(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + kClockSlant * (kClockMidY - y), y, radius, 0, 2 * std::numbers::pi);
}

void traceSeparator(cairo_t* cr, bool colon, double radius = kDotRadius) {
    if (colon) {
        traceDot(cr, 2.5, 11.5, radius);
        traceDot(cr, 2.5, 24.5, radius);
    } else {
        traceDot(cr, 2.5, 31.4, radius);
    }
}

// Lit clock shapes: a soft red rim around the solid segment (the current path), then a
// hot core line along its middle.
void paintLit(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1.0, 0.25, 0.15, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1.0, 0.22, 0.14);
    cairo_fill(cr);
}

void paintCore(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.48);
    cairo_fill(cr);
}

} // namespace

unsigned clockDigitMask(int digit) {
    static constexpr unsigned masks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                           0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return digit >= 0 && digit <= 9 ? masks[digit] : 0;
}

void fillClockSegments(cairo_t* cr, unsigned mask, double r, double g, double b, double a) {
    cairo_new_path(cr);
    traceSegments(cr, mask);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

void fillClockSeparator(cairo_t* cr, bool colon, double r, double g, double b, double a) {
    cairo_new_path(cr);
    traceSeparator(cr, colon);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

bool drawGreenFont(Sheet& sheet) {
    // A glowing tube: dim halo, bright body, pale core.
    static constexpr Pen pens[3] = {
        {9.5, 0.25, 0.95, 0.3, 0.5}, {5.6, 0.36, 1.0, 0.38, 1.0}, {1.8, 0.85, 1.0, 0.8, 1.0}};
    bool ok = true;
    for (int d = 0; d < 10; ++d)
        ok = strokeDesign(sheet, kGreenFontGlyphs[d], kDigits[d], 5.5, 38.5, 0.3667, pens, 3) && ok;
    ok = strokeDesign(sheet, kGreenFontGlyphs[10], kMinus, 5.5, 38.5, 0.3667, pens, 3) && ok;
    return ok;
}

bool drawRedFont(Sheet& sheet) {
    cairo_t* cr = sheet.cairo();
    for (int d = 0; d < 10; ++d) {
        sheet.enter(kRedFontGlyphs[d]);
        cairo_new_path(cr);
        traceSegments(cr, clockDigitMask(d));
        paintLit(cr);
        traceSegments(cr, clockDigitMask(d), kCoreThickness);
        paintCore(cr);
        sheet.restore();
    }
    for (int s = 0; s < 2; ++s) {
        sheet.enter(kRedFontGlyphs[10 + s]);
        cairo_new_path(cr);
        traceSeparator(cr, s == 0);
        paintLit(cr);
        traceSeparator(cr, s == 0, kDotCoreRadius);
        paintCore(cr);
        sheet.restore();
    }
    return true;
}

bool drawWhiteFont(Sheet& sheet) {
    // White letters with a dark rim, readable on any plate.
    static constexpr Pen pens[2] = {{8.6, 0.13, 0.08, 0.05, 1.0}, {4.8, 1.0, 0.98, 0.93, 1.0}};
    constexpr double margin = 5.2, baseline = 41.0, unit = 0.33;
    bool ok = true;
    for (int i = 0; i < 62; ++i) {
        const char* design = i < 26 ? kCapitals[i] : i < 52 ? kSmall[i - 26] : kDigits[i - 52];
        ok =
            strokeDesign(sheet, kWhiteFontGlyphs[i], design, margin, baseline, unit, pens, 2) && ok;
    }
    return ok;
}
