// Checks the sprite sheets that the asset generator wrote into the build directory: each
// decodes with the size its rectangle table expects, the board pictures line up with the
// board geometry and cover the frame, the fonts stay inside their glyph rectangles, and the
// two creature sheets agree where the game samples one through the other's rectangles.
#include "entities/Board.h"
#include "media/Assets.h"
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The alpha test drops texels whose alpha is 0.425 or less: byte 108 and below.
constexpr int kDroppedAlpha = 108;
// Both creature sheets share one size, so a rectangle of one table addresses the same
// pixels in the other image.
constexpr unsigned kCreatureSheetSize = 1216;

fs::path buildDir() {
    return fs::path(QUORVINE_BUILD_DIR);
}

// The generator runs in builds with assets on; it leaves assets.stamp behind when done.
bool assetsBuilt() {
    return fs::exists(buildDir() / "assets.stamp");
}

#define REQUIRE_ASSETS()                                                                           \
    do {                                                                                           \
        if (!assetsBuilt()) GTEST_SKIP() << "this build does not generate the assets";             \
    } while (0)

sf::Image loadSheet(SheetId id) {
    sf::Image image;
    const fs::path path = buildDir() / kSpriteFiles[static_cast<int>(id)];
    EXPECT_TRUE(image.loadFromFile(path.string())) << path;
    return image;
}

int luminance(const sf::Color& c) {
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

// Pixel of a single-image sheet under a world point, for a quad spanning the given world
// box with the sheet's sprite 0 upright (its top row at the box's top).
sf::Color sampleWorld(SheetId id, const sf::Image& image, double left, double bottom, double right,
                      double top, double x, double y) {
    const SpriteRect& r = sheetRects(id)[0];
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    const double u = (x - left) / (right - left), v = (top - y) / (top - bottom);
    const unsigned px = r.x0 + std::min(w - 1, static_cast<int>(u * w));
    const unsigned py = r.y0 + std::min(h - 1, static_cast<int>(v * h));
    return image.getPixel(px, py);
}

struct SheetCase {
    SheetId id;
    unsigned width, height;
};

TEST(AssetOutput, EverySheetDecodesAtItsSizeAndHoldsItsRectangles) {
    REQUIRE_ASSETS();
    const SheetCase cases[] = {
        {SheetId::Background, 1386, 1163},
        {SheetId::Court, 499, 939},
        {SheetId::ScoreboardBottom, 493, 182},
        {SheetId::ScoreboardTop, 493, 182},
        {SheetId::GreenFont, 340, 44},
        {SheetId::RedFont, 271, 36},
        {SheetId::WhiteFont, 1661, 54},
        {SheetId::Zombies, kCreatureSheetSize, kCreatureSheetSize},
        {SheetId::Plants, kCreatureSheetSize, kCreatureSheetSize},
        {SheetId::Fence, 778, 150},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(kSpriteFiles[static_cast<int>(c.id)]);
        const sf::Image image = loadSheet(c.id);
        EXPECT_EQ(image.getSize().x, c.width);
        EXPECT_EQ(image.getSize().y, c.height);
        const SpriteRect* rects = sheetRects(c.id);
        for (int i = 0; i < sheetRectCount(c.id); ++i) {
            EXPECT_LE(rects[i].x1, image.getSize().x) << "sprite " << i;
            EXPECT_LE(rects[i].y1, image.getSize().y) << "sprite " << i;
        }
    }
}

// The colour buffer is never cleared, so every point of the frame must be covered: where
// the background lets the court through, it has to lie over the (opaque) court.
TEST(AssetOutput, BackgroundAndCourtCoverTheWholeFrame) {
    REQUIRE_ASSETS();
    const sf::Image background = loadSheet(SheetId::Background);
    const sf::Image court = loadSheet(SheetId::Court);
    ASSERT_EQ(background.getSize().x, 1386u);
    ASSERT_EQ(background.getSize().y, 1163u);
    ASSERT_EQ(court.getSize().x, 499u);

    for (unsigned y = 0; y < court.getSize().y; ++y)
        for (unsigned x = 0; x < court.getSize().x; ++x)
            ASSERT_EQ(court.getPixel(x, y).a, 255) << "court pixel " << x << "," << y;

    // The picture is the sprite's rectangle; the frame around it repeats its edge pixels.
    const SpriteRect& r = kBackgroundRect[0];
    int seeThrough = 0;
    for (unsigned py = r.y0; py < r.y1; ++py) {
        for (unsigned px = r.x0; px < r.x1; ++px) {
            if (background.getPixel(px, py).a > kDroppedAlpha) continue;
            ++seeThrough;
            const double x = (px - r.x0 + 0.5) * 1385.0 / 1384.0;
            const double y = 581.0 - (py - r.y0 + 0.5) * 1162.0 / 1161.0;
            ASSERT_TRUE(x < 210 && std::fabs(y) < 395)
                << "background pixel " << px << "," << py << " (world " << x << "," << y
                << ") is see-through outside the court";
        }
    }
    // The yards above and below the house show the court.
    EXPECT_GT(seeThrough, 20000);
    EXPECT_LE(sampleWorld(SheetId::Background, background, 0, -581, 1385, 581, 60, 300).a,
              kDroppedAlpha);
    EXPECT_LE(sampleWorld(SheetId::Background, background, 0, -581, 1385, 581, 60, -300).a,
              kDroppedAlpha);
}

// The background is drawn magnified, with linear filtering and clamped texture coordinates:
// a screen pixel within half a texel of the picture's edge (the centre line, where the two
// mirrored halves meet, and the top and bottom of the screen) reads the texel beyond the edge
// too. Every side has a margin there, and every margin pixel repeats the picture's nearest
// edge pixel, so that this read finds the picture's own colour and not the texture's
// transparent border.
TEST(AssetOutput, BackgroundPictureIsFramedByItsOwnEdgePixels) {
    REQUIRE_ASSETS();
    const sf::Image background = loadSheet(SheetId::Background);
    const SpriteRect& r = kBackgroundRect[0];
    const unsigned width = background.getSize().x, height = background.getSize().y;
    ASSERT_GE(r.x0, 1);
    ASSERT_GE(r.y0, 1);
    ASSERT_LT(r.x1, width);
    ASSERT_LT(r.y1, height);
    int opaqueEdge = 0;
    for (unsigned y = 0; y < height; ++y) {
        const unsigned py = std::clamp<unsigned>(y, r.y0, r.y1 - 1);
        for (unsigned x = 0; x < width; ++x) {
            const unsigned px = std::clamp<unsigned>(x, r.x0, r.x1 - 1);
            if (px == x && py == y) continue;
            ASSERT_EQ(background.getPixel(x, y), background.getPixel(px, py))
                << "margin pixel " << x << "," << y;
            if (background.getPixel(x, y).a == 255) ++opaqueEdge;
        }
    }
    // Sky, hedge, house and flower bed reach the centre line; the top and bottom rows are opaque.
    EXPECT_GT(opaqueEdge, 2 * 1384 + 500);
}

// Each cell's ground point lies on lawn, and the lawn is chequered cell by cell, so the
// tiles line up with kColumnX x kRowYTop / kRowYBottom.
TEST(AssetOutput, LawnTilesSitOnTheCells) {
    REQUIRE_ASSETS();
    const sf::Image background = loadSheet(SheetId::Background);
    ASSERT_EQ(background.getSize().x, 1386u);
    ASSERT_EQ(background.getSize().y, 1163u);
    auto meanAround = [&](double x, double y, int& r, int& g, int& b) {
        long sr = 0, sg = 0, sb = 0, n = 0;
        for (int dy = -14; dy <= 14; dy += 2)
            for (int dx = -14; dx <= 14; dx += 2) {
                const sf::Color c = sampleWorld(SheetId::Background, background, 0, -581, 1385, 581,
                                                x + dx, y + dy);
                sr += c.r, sg += c.g, sb += c.b, ++n;
            }
        r = sr / n, g = sg / n, b = sb / n;
    };
    for (int board = 0; board < 2; ++board) {
        const float* rows = board == 0 ? kRowYTop : kRowYBottom;
        int lightestDark = 0, darkestLight = 255;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                int r, g, b;
                meanAround(kColumnX[column], rows[row], r, g, b);
                SCOPED_TRACE("board " + std::to_string(board) + " row " + std::to_string(row) +
                             " column " + std::to_string(column));
                EXPECT_GT(g, r + 40);
                EXPECT_GT(g, b + 80);
                if ((row + column) % 2 == 0)
                    darkestLight = std::min(darkestLight, g);
                else
                    lightestDark = std::max(lightestDark, g);
            }
        }
        EXPECT_GT(darkestLight, lightestDark + 8) << "board " << board;
    }
}

// Scores, clock and names are drawn over dark, opaque wells of the two panels.
TEST(AssetOutput, ScoreboardWellsUnderTheirTexts) {
    REQUIRE_ASSETS();
    struct Panel {
        SheetId id;
        double bottom, top;           // world y of the panel
        double scoreY, clockY, nameY; // world y of the texts' bottom edges
    };
    const Panel panels[] = {{SheetId::ScoreboardTop, 395, 578, 435, 507, 505},
                            {SheetId::ScoreboardBottom, -578, -395, -479, -545, -555}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(kSpriteFiles[static_cast<int>(p.id)]);
        const sf::Image image = loadSheet(p.id);
        ASSERT_EQ(image.getSize().x, 493u);
        ASSERT_EQ(image.getSize().y, 182u);
        auto checkBox = [&](double x0, double y0, double x1, double y1, const char* what) {
            long sum = 0, n = 0;
            for (double y = y0 + 1; y < y1 - 1; y += 2)
                for (double x = x0 + 1; x < x1 - 1; x += 2) {
                    const sf::Color c =
                        sampleWorld(p.id, image, -249.5, p.bottom, 249.5, p.top, x, y);
                    ASSERT_EQ(c.a, 255) << what << " at " << x << "," << y;
                    sum += luminance(c), ++n;
                }
            EXPECT_LT(sum / n, 60) << what;
        };
        checkBox(-152, p.scoreY, -152 + 72 + 30, p.scoreY + 44, "left score");
        checkBox(54, p.scoreY, 54 + 72 + 30, p.scoreY + 44, "right score");
        checkBox(-61, p.clockY, 63, p.clockY + 36, "clock");
        checkBox(-228, p.nameY, -80, p.nameY + 40.5, "left name");
        checkBox(82, p.nameY, 230, p.nameY + 40.5, "right name");
    }
}

// Every glyph has ink, no ink strays outside the glyph rectangles, and no two glyphs of a
// font are the same picture.
TEST(AssetOutput, FontGlyphsStayInsideTheirRectangles) {
    REQUIRE_ASSETS();
    for (SheetId id : {SheetId::GreenFont, SheetId::RedFont, SheetId::WhiteFont}) {
        SCOPED_TRACE(kSpriteFiles[static_cast<int>(id)]);
        const sf::Image image = loadSheet(id);
        const SpriteRect* rects = sheetRects(id);
        const int count = sheetRectCount(id);
        // Pixels are read through the rectangles: each must lie inside the image.
        for (int i = 0; i < count; ++i) {
            ASSERT_LE(rects[i].x1, image.getSize().x) << "glyph " << i;
            ASSERT_LE(rects[i].y1, image.getSize().y) << "glyph " << i;
        }
        auto inside = [&](unsigned x, unsigned y) {
            for (int i = 0; i < count; ++i)
                if (x >= rects[i].x0 && x < rects[i].x1 && y >= rects[i].y0 && y < rects[i].y1)
                    return true;
            return false;
        };
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                if (!inside(x, y)) {
                    ASSERT_EQ(image.getPixel(x, y).a, 0) << x << "," << y;
                }
            }

        for (int i = 0; i < count; ++i) {
            const SpriteRect& r = rects[i];
            if (r.x1 == r.x0) continue;
            int ink = 0;
            for (unsigned y = r.y0; y < r.y1; ++y)
                for (unsigned x = r.x0; x < r.x1; ++x)
                    ink += image.getPixel(x, y).a > kDroppedAlpha;
            EXPECT_GT(ink, 8) << "glyph " << i;
            for (int j = 0; j < i; ++j) {
                const SpriteRect& q = rects[j];
                if (q.x1 - q.x0 != r.x1 - r.x0 || q.y1 - q.y0 != r.y1 - r.y0) continue;
                bool same = true;
                for (unsigned y = 0; same && y < unsigned(r.y1 - r.y0); ++y)
                    for (unsigned x = 0; same && x < unsigned(r.x1 - r.x0); ++x)
                        same = image.getPixel(r.x0 + x, r.y0 + y) ==
                               image.getPixel(q.x0 + x, q.y0 + y);
                EXPECT_FALSE(same) << "glyphs " << j << " and " << i << " are identical";
            }
        }
    }
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator draws and synthesises from fixed seeds only: a second run writes every sheet,
// sound and piece of music byte for byte as the build's own run did.
TEST(AssetOutput, GeneratorWritesTheSameBytesEveryRun) {
    REQUIRE_ASSETS();
    const TempDir scratch;
    const std::string& out = scratch.path();
    const ProcessResult run = runProgram((buildDir() / "tools" / "assetgen").string(), {out});
    ASSERT_EQ(run.status, 0) << run.err;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), out);
        EXPECT_TRUE(readBytes(entry.path()) == readBytes(buildDir() / relative)) << relative;
        ++files;
    }
    EXPECT_EQ(files, 10 + 49 + 6); // sheets, sound effects, music
}

// The fence is drawn at z 28000, in front of the upper boards (z 34000 and farther), as two
// quads from world y -76 up to its height - 76; image row r thus covers world y 74 - r - 1 to
// 74 - r. The upper boards' row 5 stands from world y 24 up (its plants' leaves, its zombies'
// feet), so the image rows above world y 24, the top 50, must hold nothing that passes the
// alpha test. Below that band the fence still stands along the whole path.
TEST(AssetOutput, FenceLeavesTheUpperRowFiveVisible) {
    REQUIRE_ASSETS();
    const sf::Image fence = loadSheet(SheetId::Fence);
    ASSERT_EQ(fence.getSize().x, 778u);
    ASSERT_EQ(fence.getSize().y, 150u);
    constexpr double kFenceBottomY = -76;
    constexpr double kUpperRowFiveFootY = 24;
    const unsigned clearRows =
        static_cast<unsigned>(fence.getSize().y + kFenceBottomY - kUpperRowFiveFootY);
    ASSERT_EQ(clearRows, 50u);
    for (unsigned y = 0; y < clearRows; ++y)
        for (unsigned x = 0; x < fence.getSize().x; ++x)
            ASSERT_LE(int{fence.getPixel(x, y).a}, kDroppedAlpha)
                << "fence pixel " << x << "," << y;

    // Every 20-pixel stretch of the fence's length shows wood below the band.
    for (unsigned x0 = 0; x0 + 20 <= fence.getSize().x; x0 += 20) {
        int wood = 0;
        for (unsigned y = clearRows; y < fence.getSize().y; ++y)
            for (unsigned x = x0; x < x0 + 20; ++x) {
                const sf::Color c = fence.getPixel(x, y);
                wood += c.a > kDroppedAlpha && luminance(c) > 180;
            }
        EXPECT_GT(wood, 150) << "no fence at x " << x0;
    }
}

// The plant pass samples the Plants image through Zombies rectangles (the Chomper's catch
// nodes): the hidden sprite must be blank in both images, the shared bar the same picture,
// and the catch pictures' place free of plant sprites.
TEST(AssetOutput, CreatureSheetsAgreeOnTheirSharedPlaces) {
    REQUIRE_ASSETS();
    const sf::Image plants = loadSheet(SheetId::Plants);
    const sf::Image zombies = loadSheet(SheetId::Zombies);
    ASSERT_EQ(plants.getSize(), zombies.getSize());
    ASSERT_EQ(plants.getSize().x, kCreatureSheetSize);
    ASSERT_EQ(plants.getSize().y, kCreatureSheetSize);

    const SpriteRect& hidden = kZombieSpriteRects[kHiddenSprite];
    EXPECT_EQ(plants.getPixel(hidden.x0, hidden.y0).a, 0);
    EXPECT_EQ(zombies.getPixel(hidden.x0, hidden.y0).a, 0);
    const SpriteRect& plantBlank = kPlantSpriteRects[204];
    EXPECT_EQ(plants.getPixel(plantBlank.x0, plantBlank.y0).a, 0);

    const SpriteRect& bar = kZombieSpriteRects[160];
    for (unsigned y = bar.y0; y < bar.y1; ++y)
        for (unsigned x = bar.x0; x < bar.x1; ++x)
            ASSERT_EQ(plants.getPixel(x, y), zombies.getPixel(x, y)) << x << "," << y;

    for (int catchSprite : {115, 116}) {
        const SpriteRect& c = kZombieSpriteRects[catchSprite];
        for (int i = 0; i < 248; ++i) {
            const SpriteRect& p = kPlantSpriteRects[i];
            if (p.x1 == p.x0 || i == 204) continue;
            const bool overlap = p.x0 < c.x1 && c.x0 < p.x1 && p.y0 < c.y1 && c.y0 < p.y1;
            EXPECT_FALSE(overlap) << "plant sprite " << i << " overlaps zombie sprite "
                                  << catchSprite;
        }
    }
}

} // namespace
