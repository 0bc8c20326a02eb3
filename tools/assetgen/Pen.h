// The drawing toolkit of the creature sheets: points, colours and a pen that builds cairo
// paths and fills them as clean cartoon shapes with dark outlines and soft shading.
//
// Each sheet derives its own pen from PenBase, giving it the sheet's look (outline ink and
// width, how strongly the light from the upper left shades a fill) and the shapes only that
// sheet draws.
#pragma once

#include "Sheet.h"

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct P {
    double x, y;
};

struct Rgb {
    double r, g, b;
};

inline Rgb scaled(Rgb c, double k) {
    auto f = [k](double v) { return std::fmin(1.0, v * k); };
    return {f(c.r), f(c.g), f(c.b)};
}

// Shape calls append to the current path; fill, flat and outline consume it. `Self` is the
// sheet's pen deriving from this, so shape calls chain into its own members. `Look` gives
// `ink` and `line`, the default outline colour and width, and `lit` and `unlit`, the factors
// that brighten a shaded fill at its upper-left and darken it at its lower-right end.
template <class Self, class Look> struct PenBase {
    cairo_t* cr;
    double w, h;

    Self& poly(std::initializer_list<P> pts) { return poly(std::vector<P>(pts)); }
    Self& poly(const std::vector<P>& pts) {
        cairo_new_sub_path(cr);
        for (const P& p : pts) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        return self();
    }

    // A closed curve through the points (Catmull-Rom, drawn as Bezier segments).
    Self& smooth(std::initializer_list<P> pts) { return smooth(std::vector<P>(pts)); }
    Self& smooth(const std::vector<P>& v) {
        const size_t n = v.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, v[0].x, v[0].y);
        for (size_t i = 0; i < n; ++i) {
            const P& p0 = v[(i + n - 1) % n];
            const P& p1 = v[i];
            const P& p2 = v[(i + 1) % n];
            const P& p3 = v[(i + 2) % n];
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                           p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
        }
        cairo_close_path(cr);
        return self();
    }

    // An open curve through the points.
    Self& curve(std::initializer_list<P> pts) { return curve(std::vector<P>(pts)); }
    Self& curve(const std::vector<P>& v) {
        const size_t n = v.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, v[0].x, v[0].y);
        for (size_t i = 0; i + 1 < n; ++i) {
            const P& p0 = v[i == 0 ? 0 : i - 1];
            const P& p1 = v[i];
            const P& p2 = v[i + 1];
            const P& p3 = v[i + 2 < n ? i + 2 : n - 1];
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                           p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
        }
        return self();
    }

    Self& ellipse(double cx, double cy, double rx, double ry) {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_close_path(cr);
        return self();
    }

    Self& rect(double x, double y, double rw, double rh) {
        cairo_rectangle(cr, x, y, rw, rh);
        return self();
    }

    // A tapered capsule from joint a (radius ra) to joint b (radius rb).
    Self& limb(P a, P b, double ra, double rb) {
        const double ang = std::atan2(b.y - a.y, b.x - a.x);
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, rb, ang - kPi / 2, ang + kPi / 2);
        cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
        cairo_close_path(cr);
        return self();
    }

    // Fills with the colour lit from the upper left, then outlines.
    void fill(Rgb c, double line = Look::line, Rgb ink = Look::ink) {
        cairo_path_t* path = cairo_copy_path(cr);
        shade(c);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        outline(line, ink);
    }

    // Fills with the colour lit from the upper left, without an outline.
    void shade(Rgb c) {
        double x0, y0, x1, y1;
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y1, x1, y0);
        const Rgb hi = scaled(c, Look::lit), lo = scaled(c, Look::unlit);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

    void flat(Rgb c, double alpha = 1) {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
        cairo_fill(cr);
    }

    void outline(double line = Look::line, Rgb c = Look::ink, double alpha = 1) {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }

    void line(std::initializer_list<P> pts, double width = 1.0, Rgb c = Look::ink) {
        cairo_new_sub_path(cr);
        for (const P& p : pts) cairo_line_to(cr, p.x, p.y);
        outline(width, c);
    }

    // Erases the current path (a hole or a tear), leaving transparency.
    void erase() {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // Limits further drawing to the current path until unclip().
    void clip() {
        cairo_save(cr);
        cairo_clip(cr);
    }
    void unclip() { cairo_restore(cr); }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

// One row of a sheet's painter table: a sprite and the painter that draws its picture.
template <class Sprite, class Pen> struct SpritePainter {
    Sprite sprite;
    void (*paint)(Pen&);
};

// Whether a painter table names its sprites in increasing order, so none of them twice.
template <class Row, std::size_t N> constexpr bool inSpriteOrder(const Row (&rows)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(rows[i - 1].sprite < rows[i].sprite)) return false;
    return true;
}

// The painter of `sprite` in a painter table, or null when the sprite has no picture.
template <class Row, std::size_t N, class Sprite>
auto painterOf(const Row (&rows)[N], Sprite sprite) -> decltype(rows[0].paint) {
    for (const Row& row : rows)
        if (row.sprite == sprite) return row.paint;
    return nullptr;
}

// Paints one sprite into its rectangle `r` of the sheet, in a y-up frame whose origin is the
// rectangle's lower-left corner, one unit per pixel. Returns false, drawing nothing, for no
// painter or an empty rectangle.
template <class Pen> bool paintSprite(Sheet& sheet, const SpriteRect& r, void (*painter)(Pen&)) {
    if (!painter || r.x1 <= r.x0 || r.y1 <= r.y0) return false;
    sheet.enter(r);
    cairo_t* cr = sheet.cairo();
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
    cairo_new_path(cr);
    Pen pen{{cr, w, h}};
    painter(pen);
    sheet.restore();
    return true;
}

} // namespace art
