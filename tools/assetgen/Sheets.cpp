// The ten sprite sheets: the board pictures (background, court, fence, two scoreboards) from
// the vector art in tools/art with the lawns laid out from the board geometry, the three
// fonts, and the two creature sheets whose sprites the plant and zombie art draws.
#include "Fonts.h"
#include "Generators.h"
#include "PlantArt.h"
#include "Scatter.h"
#include "Sheet.h"
#include "ZombieArt.h"

#include "entities/Board.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

// The background image spans world x 0..1385 and y -581..581.
constexpr double kBackgroundWorldWidth = 1385;
constexpr double kBackgroundWorldTop = 581;
constexpr double kBackgroundWorldHeight = 1162;

// Outer edges of the lawns: half a cell beyond the outermost cell centres.
constexpr double kLawnLeft = 127.5;
constexpr double kLawnRight = 1184.5;

// The background's stream for the lawn noise and the grass blades.
Scatter sheetScatter(uint32_t seed) {
    return Scatter(seed, 1u, 100000);
}

// Width and height that hold every rectangle of a table.
void tableExtent(const SpriteRect* rects, int count, int& width, int& height) {
    width = height = 0;
    for (int i = 0; i < count; ++i) {
        width = std::max<int>(width, rects[i].x1);
        height = std::max<int>(height, rects[i].y1);
    }
}

bool drawArt(Sheet& sheet, const std::string& file) {
    const std::string text = readArtFile(file);
    if (text.empty()) {
        std::fprintf(stderr, "assetgen: missing art file tools/art/%s\n", file.c_str());
        return false;
    }
    const SpriteRect whole{0, 0, static_cast<uint16_t>(sheet.width()),
                           static_cast<uint16_t>(sheet.height())};
    return sheet.drawSvg(whole, text, file);
}

// A faint grain on every opaque pixel, so large flat areas read as material.
void addGrain(Sheet& sheet, uint32_t seed, int amplitude) {
    cairo_surface_t* surface = cairo_get_target(sheet.cairo());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Scatter scatter = sheetScatter(seed);
    for (int y = 0; y < sheet.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < sheet.width(); ++x) {
            const uint32_t pixel = row[x];
            const uint32_t noise = scatter.next();
            if ((pixel >> 24) != 255) continue;
            const int delta = static_cast<int>(noise % (2 * amplitude + 1)) - amplitude;
            uint32_t out = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int channel =
                    std::clamp(static_cast<int>((pixel >> shift) & 0xFF) + delta, 0, 255);
                out |= static_cast<uint32_t>(channel) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Edges of the cells of one board: between neighbouring centres, and half a step beyond the
// outermost ones.
void cellEdges(const float* centres, int count, double* edges) {
    edges[0] = centres[0] - (centres[1] - centres[0]) / 2;
    for (int i = 1; i < count; ++i) edges[i] = (centres[i - 1] + centres[i]) / 2;
    edges[count] = centres[count - 1] + (centres[count - 1] - centres[count - 2]) / 2;
}

// One mown lawn tile in world units (y up): base colour, a light-to-shade sweep from its far
// edge to its near edge, and scattered grass blades.
void drawLawnTile(cairo_t* cr, double x0, double x1, double yLow, double yHigh, bool light,
                  Scatter& scatter) {
    const double base[2][3] = {{0.40, 0.66, 0.22}, {0.50, 0.76, 0.28}};
    const double* c = base[light ? 1 : 0];
    cairo_save(cr);
    cairo_rectangle(cr, x0, yLow, x1 - x0, yHigh - yLow);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    cairo_paint(cr);

    cairo_pattern_t* sweep = cairo_pattern_create_linear(0, yHigh, 0, yLow);
    cairo_pattern_add_color_stop_rgba(sweep, 0.0, 1, 1, 0.8, 0.10);
    cairo_pattern_add_color_stop_rgba(sweep, 0.55, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(sweep, 1.0, 0.05, 0.2, 0.0, 0.14);
    cairo_set_source(cr, sweep);
    cairo_paint(cr);
    cairo_pattern_destroy(sweep);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.2);
    const int blades = static_cast<int>((x1 - x0) * (yHigh - yLow) / 26);
    for (int i = 0; i < blades; ++i) {
        const double x = scatter.range(x0 - 2, x1 + 2);
        const double y = scatter.range(yLow - 2, yHigh + 6);
        const double length = scatter.range(3.0, 7.5);
        const double lean = scatter.range(-0.45, 0.45);
        const double shade = scatter.range(-0.10, 0.10);
        if (scatter.next() % 3 == 0)
            cairo_set_source_rgb(cr, c[0] * 0.78 + shade, c[1] * 0.80 + shade, c[2] * 0.7);
        else
            cairo_set_source_rgb(cr, c[0] + 0.06 + shade, c[1] + 0.07 + shade, c[2] + 0.04);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + lean * length, y + length);
        cairo_stroke(cr);
    }
    // Darker seam at the tile's near edge gives the rows their depth.
    cairo_set_source_rgba(cr, 0.1, 0.3, 0.05, 0.35);
    cairo_rectangle(cr, x0, yLow, x1 - x0, 2.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The two right-hand lawns, 5 rows x 12 columns each, centred on the cells' ground points.
void drawLawns(Sheet& sheet) {
    cairo_t* cr = sheet.cairo();
    cairo_save(cr);
    cairo_scale(cr, sheet.width() / kBackgroundWorldWidth, sheet.height() / kBackgroundWorldHeight);
    cairo_translate(cr, 0, kBackgroundWorldTop);
    cairo_scale(cr, 1, -1);

    double columnEdges[kColumns + 1];
    cellEdges(kColumnX, kColumns, columnEdges);
    Scatter scatter = sheetScatter(20240611);
    for (int board = 0; board < 2; ++board) {
        const float* rows = board == 0 ? kRowYTop : kRowYBottom;
        double rowEdges[kRows + 1];
        cellEdges(rows, kRows, rowEdges);
        for (int r = 0; r < kRows; ++r) {
            const double yA = rowEdges[r], yB = rowEdges[r + 1];
            for (int c = 0; c < kColumns; ++c) {
                drawLawnTile(cr, columnEdges[c], columnEdges[c + 1], std::min(yA, yB),
                             std::max(yA, yB), (r + c) % 2 == 0, scatter);
            }
        }
    }
    cairo_restore(cr);
}

// Unlit segments behind the match clock, so the display reads as a real segment clock.
void drawClockGhosts(Sheet& sheet, double glyphTopFromPanelTop) {
    cairo_t* cr = sheet.cairo();
    const double sx = sheet.width() / 499.0, sy = sheet.height() / 183.0;
    static constexpr double slots[4] = {-61, -32, 9, 38};
    for (double slot : slots) {
        cairo_save(cr);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, slot + 249.5, glyphTopFromPanelTop);
        fillClockSegments(cr, clockDigitMask(8), 0.20, 0.045, 0.035, 1.0);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -2 + 249.5, glyphTopFromPanelTop);
    cairo_scale(cr, 6.0 / 5.0, 1.0);
    fillClockSeparator(cr, true, 0.20, 0.045, 0.035, 1.0);
    fillClockSeparator(cr, false, 0.20, 0.045, 0.035, 1.0);
    cairo_restore(cr);
}

bool save(Sheet& sheet, const fs::path& out, SheetId id) {
    return sheet.savePng(out / kSpriteFiles[static_cast<int>(id)]);
}

// Copies a picture into the rectangle r of a larger sheet and fills the sheet around it with
// the picture's nearest edge pixels, so that a filter reading past the rectangle's edges finds
// the picture's own colours there.
void placeWithBleed(Sheet& picture, const SpriteRect& r, Sheet& sheet) {
    cairo_surface_t* from = cairo_get_target(picture.cairo());
    cairo_surface_t* to = cairo_get_target(sheet.cairo());
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const unsigned char* fromData = cairo_image_surface_get_data(from);
    unsigned char* toData = cairo_image_surface_get_data(to);
    const int fromStride = cairo_image_surface_get_stride(from);
    const int toStride = cairo_image_surface_get_stride(to);
    for (int y = 0; y < sheet.height(); ++y) {
        const int py = std::clamp(y - r.y0, 0, picture.height() - 1);
        const auto* fromRow = reinterpret_cast<const uint32_t*>(fromData + py * fromStride);
        auto* toRow = reinterpret_cast<uint32_t*>(toData + y * toStride);
        for (int x = 0; x < sheet.width(); ++x)
            toRow[x] = fromRow[std::clamp(x - r.x0, 0, picture.width() - 1)];
    }
    cairo_surface_mark_dirty(to);
}

// The picture fills its rectangle; the sheet frames it with a margin as wide as the
// rectangle's offset on every side. Linear filtering of the magnified picture reads half a
// texel past its edges (on the centre line, where the two mirrored halves meet, and along the
// screen's top and bottom rows): it finds the edge colours repeated there, not the texture's
// transparent border.
bool makeBackground(const fs::path& out) {
    const SpriteRect& r = kBackgroundRect[0];
    Sheet picture(r.x1 - r.x0, r.y1 - r.y0);
    bool ok = drawArt(picture, "background_under.svg");
    drawLawns(picture);
    ok = drawArt(picture, "background_over.svg") && ok;
    addGrain(picture, 11, 3);
    Sheet sheet(r.x1 + r.x0, r.y1 + r.y0);
    placeWithBleed(picture, r, sheet);
    return save(sheet, out, SheetId::Background) && ok;
}

bool makeSingle(const fs::path& out, SheetId id, const SpriteRect& r, const char* art,
                uint32_t grainSeed) {
    Sheet sheet(r.x1, r.y1);
    bool ok = drawArt(sheet, art);
    addGrain(sheet, grainSeed, 3);
    return save(sheet, out, id) && ok;
}

bool makeScoreboard(const fs::path& out, SheetId id, const char* art, double clockTop) {
    const SpriteRect& r =
        id == SheetId::ScoreboardTop ? kScoreboardTopRect[0] : kScoreboardBottomRect[0];
    Sheet sheet(r.x1, r.y1);
    bool ok = drawArt(sheet, art);
    addGrain(sheet, static_cast<uint32_t>(id) + 40, 2);
    drawClockGhosts(sheet, clockTop);
    return save(sheet, out, id) && ok;
}

bool makeFont(const fs::path& out, SheetId id, bool (*draw)(Sheet&)) {
    int width = 0, height = 0;
    tableExtent(sheetRects(id), sheetRectCount(id), width, height);
    Sheet sheet(width, height);
    const bool ok = draw(sheet);
    return save(sheet, out, id) && ok;
}

bool makeCreatures(const fs::path& out, SheetId id, bool (*draw)(Sheet&)) {
    Sheet sheet(kCreatureSheetWidth, kCreatureSheetHeight);
    const bool ok = draw(sheet);
    return save(sheet, out, id) && ok;
}

} // namespace

bool generateSheets(const fs::path& out) {
    bool ok = makeBackground(out);
    ok = makeSingle(out, SheetId::Court, kCourtRect[0], "court.svg", 21) && ok;
    ok = makeSingle(out, SheetId::Fence, kFenceRect[0], "fence.svg", 31) && ok;
    // Clock glyph tops, in world units below each panel's top edge: y 543 on the top panel
    // (top edge 578), y -509 on the bottom panel (top edge -395).
    ok = makeScoreboard(out, SheetId::ScoreboardTop, "scoreboard_top.svg", 578 - 543) && ok;
    ok = makeScoreboard(out, SheetId::ScoreboardBottom, "scoreboard_bottom.svg", 509 - 395) && ok;
    ok = makeFont(out, SheetId::GreenFont, drawGreenFont) && ok;
    ok = makeFont(out, SheetId::RedFont, drawRedFont) && ok;
    ok = makeFont(out, SheetId::WhiteFont, drawWhiteFont) && ok;
    ok = makeCreatures(out, SheetId::Plants, drawPlantSheet) && ok;
    ok = makeCreatures(out, SheetId::Zombies, drawZombieSheet) && ok;
    return ok;
}
