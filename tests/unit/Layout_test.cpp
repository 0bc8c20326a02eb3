// Sprite lookup and the scoreboard's text layout: scores, match clock and team names.
#include "match/Game.h"
#include "media/Layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using layout::kNoGlyph;
// Short alias for the blank-slot marker, so the glyph tables below line up column by column.
constexpr int N = kNoGlyph;

// Builds a Game from a fake command line with no window and points the global theGame at it; the
// destructor clears the pointer so no later test sees a dead Game.
struct HeadlessGame {
    std::vector<std::string> words{"quorvine", "team.qtm"};
    std::vector<char*> argv;
    Game game;
    // The members are initialised in the order they are declared, so words exists before makeArgv
    // points into it, and argv exists before Game reads argv.data(). Reordering the members would
    // hand Game dangling pointers.
    HeadlessGame() : argv(makeArgv(words)), game(static_cast<int>(words.size()), argv.data()) {
        theGame = &game;
    }
    ~HeadlessGame() { theGame = nullptr; }
    // Takes the strings by non-const reference because data() on a non-const std::string yields
    // the char* that argv needs. The trailing nullptr keeps the usual argv convention.
    static std::vector<char*> makeArgv(std::vector<std::string>& w) {
        std::vector<char*> v;
        for (auto& s : w) v.push_back(s.data());
        v.push_back(nullptr);
        return v;
    }
};

// Gives a sheet the size and rectangles it would have after loading, so getSpriteCoords runs
// without reading any image.
void setSheet(Game& g, SheetId sheet, uint32_t w, uint32_t h) {
    TextureInfo& t = g.textures[static_cast<int>(sheet)];
    t.width = w;
    t.height = h;
    t.rects = sheetRects(sheet);
}

TEST(SpriteCoords, WholeImageFramedPictureAndGlyphsThroughTheGame) {
    HeadlessGame hg;
    Game& g = hg.game;
    setSheet(g, SheetId::Court, 499, 939);
    setSheet(g, SheetId::Background, 1386, 1163);
    setSheet(g, SheetId::GreenFont, 341, 44);
    setSheet(g, SheetId::Zombies, 1202, 1204);
    SpriteCoords c;

    // Sprite 0 of the court covers the whole image: u runs from 0 to 1 and v from 0 at the top to
    // 1 at the bottom. The size is given in pixels.
    g.getSpriteCoords(SheetId::Court, 0, c);
    EXPECT_EQ(c.uLeft, 0.0f);
    EXPECT_EQ(c.vBottom, 1.0f);
    EXPECT_EQ(c.uRight, 1.0f);
    EXPECT_EQ(c.vTop, 0.0f);
    EXPECT_EQ(c.width, 499.0f);
    EXPECT_EQ(c.height, 939.0f);

    // The background picture (1, 1, 1385, 1162) inside its one-pixel frame.
    g.getSpriteCoords(SheetId::Background, 0, c);
    // Each edge is divided by the sheet size: left 1/1386, right 1385/1386. The width is the
    // rectangle's pixels, 1385 - 1 = 1384.
    EXPECT_EQ(c.uLeft, static_cast<float>(1.0 / 1386.0));
    EXPECT_EQ(c.vBottom, static_cast<float>(1162.0 / 1163.0));
    EXPECT_EQ(c.uRight, static_cast<float>(1385.0 / 1386.0));
    EXPECT_EQ(c.vTop, static_cast<float>(1.0 / 1163.0));
    EXPECT_EQ(c.width, 1384.0f);
    EXPECT_EQ(c.height, 1161.0f);

    // Green digit 3 is (93, 0, 123, 44): one rounding of the exact quotient.
    g.getSpriteCoords(SheetId::GreenFont, 3, c);
    // Each expected value is the double quotient rounded once to float, for example 93/341. The
    // code must match it bit for bit, which a quotient of two rounded floats need not do.
    EXPECT_EQ(c.uLeft, static_cast<float>(93.0 / 341.0));
    EXPECT_EQ(c.uRight, static_cast<float>(123.0 / 341.0));
    EXPECT_EQ(c.vBottom, 1.0f);
    EXPECT_EQ(c.vTop, 0.0f);
    EXPECT_EQ(c.width, 30.0f);
    EXPECT_EQ(c.height, 44.0f);

    // The hidden sprite is one pixel; the last zombie entries are empty.
    g.getSpriteCoords(SheetId::Zombies, kHiddenSprite, c);
    // The hidden sprite is the 1 × 1 rectangle at y 1196 to 1197 of the 1204-pixel zombie sheet.
    // Entry 211 has a zero-size rectangle.
    EXPECT_EQ(c.width, 1.0f);
    EXPECT_EQ(c.height, 1.0f);
    EXPECT_EQ(c.vTop, static_cast<float>(1196.0 / 1204.0));
    EXPECT_EQ(c.vBottom, static_cast<float>(1197.0 / 1204.0));
    g.getSpriteCoords(SheetId::Zombies, 211, c);
    EXPECT_EQ(c.width, 0.0f);
    EXPECT_EQ(c.height, 0.0f);
}

// scoreGlyphs right-aligns the score in three slots, blanks leading slots with N and uses glyph 10
// for the minus sign. Scores are clamped to -99 … 999, so -150 and -32768 both show as -99 and
// 1200 shows as 999.
TEST(ScoreLayout, ClampAndThreeSlots) {
    struct Case {
        int score;
        std::array<int, 3> glyphs;
    };
    const Case cases[] = {
        {0, {N, N, 0}},    {5, {N, N, 5}},     {42, {N, 4, 2}},      {-5, {N, 10, 5}},
        {-99, {10, 9, 9}}, {-100, {10, 9, 9}}, {-150, {10, 9, 9}},   {999, {9, 9, 9}},
        {1000, {9, 9, 9}}, {1200, {9, 9, 9}},  {-32768, {10, 9, 9}}, {32767, {9, 9, 9}},
        {100, {1, 0, 0}},  {-10, {10, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout::scoreGlyphs(c.score), c.glyphs) << "score " << c.score;
}

// Only non-blank slots become quads, each at its own slot position. Slot k sits at the team's
// origin plus 36·k: teams 0 and 1 start at x -152, teams 2 and 3 at 54. Teams 0 and 2 sit at y
// 435, teams 1 and 3 at -479. For example, score 0 for team 2 fills only slot 2, at 54 + 72 = 126.
TEST(ScoreLayout, DigitsAre36ApartFromEachTeamsOrigin) {
    using Q = std::vector<std::array<float, 3>>; // glyph, x, y
    struct Case {
        int score;
        int team;
        Q quads;
    };
    const Case cases[] = {
        {-5, 0, {{10, -116, 435}, {5, -80, 435}}},
        {42, 1, {{4, -116, -479}, {2, -80, -479}}},
        {999, 2, {{9, 54, 435}, {9, 90, 435}, {9, 126, 435}}},
        {-5, 3, {{10, 90, -479}, {5, 126, -479}}},
        {999, 0, {{9, -152, 435}, {9, -116, 435}, {9, -80, 435}}},
        {42, 3, {{4, 90, -479}, {2, 126, -479}}},
        {0, 2, {{0, 126, 435}}},
    };
    // The quads are compared as (glyph, x, y) float triples so that a whole case fails with one
    // readable message.
    for (const Case& c : cases) {
        const layout::ScoreLayout l = layout::layoutScore(c.score, c.team);
        Q quads;
        for (int i = 0; i < l.count; ++i)
            quads.push_back({static_cast<float>(l.quads[i].glyph), l.quads[i].x, l.quads[i].y});
        EXPECT_EQ(quads, c.quads) << "score " << c.score << ", team " << c.team;
    }
}

// From 60000 ms up the clock reads m:ss with a colon; below that it reads ss.t with a point. A
// leading zero is blanked in both forms. For example, 1234567 ms is 1234.567 s, which is 20 min 34
// s, giving {2, 0, 3, 4}. Times of 6000000 ms and above are held at 99:59.
TEST(ClockLayout, DigitsAndTheFourFormats) {
    using layout::kColonGlyph;
    using layout::kPointGlyph;
    struct Case {
        float timeLeft;
        std::array<int, 4> slots;
        int separator;
    };
    const Case cases[] = {
        {300000, {N, 5, 0, 0}, kColonGlyph},  // 5:00, minutes at x -32
        {600000, {1, 0, 0, 0}, kColonGlyph},  // 10:00
        {599999, {N, 9, 5, 9}, kColonGlyph},  // 9:59
        {60000, {N, 1, 0, 0}, kColonGlyph},   // 1:00
        {59999, {5, 9, 9, N}, kPointGlyph},   // 59.9
        {10000, {1, 0, 0, N}, kPointGlyph},   // 10.0
        {9999, {N, 9, 9, N}, kPointGlyph},    // 9.9
        {99.9f, {N, 0, 0, N}, kPointGlyph},   // 0.0
        {0, {N, 0, 0, N}, kPointGlyph},       // 0.0
        {-5, {N, 0, 0, N}, kPointGlyph},      // never negative on screen
        {5999999, {9, 9, 5, 9}, kColonGlyph}, // 99:59 by the digits
        {6000000, {9, 9, 5, 9}, kColonGlyph}, // capped
        {7200000, {9, 9, 5, 9}, kColonGlyph}, // capped
        {3599999, {5, 9, 5, 9}, kColonGlyph}, // 59:59
        {1234567, {2, 0, 3, 4}, kColonGlyph}, // 20:34
    };
    for (const Case& c : cases) {
        const layout::ClockFace face = layout::clockFace(layout::clockDigits(c.timeLeft));
        EXPECT_EQ(face.slots, c.slots) << "time " << c.timeLeft;
        EXPECT_EQ(face.separator, c.separator) << "time " << c.timeLeft;
    }
    // The tenths digit is truncated, not rounded. 123456.9 ms is 123.4569 s, so its tenths digit
    // is 4. The capped time keeps tenths 9, i.e. 99:59.9.
    const layout::ClockDigits d = layout::clockDigits(6000000);
    EXPECT_EQ(d.tenths, 9);
    EXPECT_EQ(layout::clockDigits(59999).tenths, 9);
    EXPECT_EQ(layout::clockDigits(123456.9f).tenths, 4);
}

// Flattens a name layout into (glyph, x0, x1) triples so whole rows compare in one EXPECT.
std::vector<std::array<float, 3>> quads(const layout::NameLayout& l) {
    std::vector<std::array<float, 3>> out;
    for (int i = 0; i < l.count; ++i)
        out.push_back({static_cast<float>(l.quads[i].glyph), l.quads[i].x0, l.quads[i].x1});
    return out;
}

// Glyph numbers: capitals from 0, lowercase from 26 (a = 26, z = 51), digits from 52 (1 = 53, 9 =
// 61). A character without a glyph adds no quad but still moves the pen by 19. So in "é-9" the
// digit starts at 82 + 19 + 19 = 120.
TEST(NameLayout, AlignmentWidthsAndPen) {
    using Q = std::vector<std::array<float, 3>>;
    // Right team: left-aligned from x 82; a is 26 px (19 drawn), b 24 px (18 drawn).
    EXPECT_EQ(quads(layout::layoutName("ab", 2)), (Q{{26, 82, 101}, {27, 101, 119}}));
    // Teams 2 and 3 lay out the same way, so the team only picks the side of the board.
    EXPECT_EQ(quads(layout::layoutName("ab", 3)), (Q{{26, 82, 101}, {27, 101, 119}}));
    // Left team: right-aligned, after six blanks of 19 from x -228.
    EXPECT_EQ(quads(layout::layoutName("ab", 0)), (Q{{26, -114, -95}, {27, -95, -77}}));
    EXPECT_EQ(quads(layout::layoutName("ab", 1)), (Q{{26, -114, -95}, {27, -95, -77}}));
    // Capitals, digits and characters without a glyph (which advance 19).
    EXPECT_EQ(quads(layout::layoutName("A1_z", 2)),
              (Q{{0, 82, 104}, {53, 104, 113}, {51, 132, 150}}));
    EXPECT_EQ(quads(layout::layoutName("\xe9-9", 2)), (Q{{61, 120, 138}}));
    // An empty or all-blank name yields no quads at all.
    EXPECT_EQ(layout::layoutName("", 0).count, 0);
    EXPECT_EQ(layout::layoutName("        ", 3).count, 0);
}

// nameField keeps eight characters. It pads with leading blanks for teams 0 and 1 and with
// trailing blanks for teams 2 and 3, which is how the left-hand names end up right-aligned.
TEST(NameLayout, LongNamesKeepTheirFirstEightCharacters) {
    EXPECT_STREQ(layout::nameField("abcdefghijkl", 0).data(), "abcdefgh");
    EXPECT_STREQ(layout::nameField("abcdefghijkl", 2).data(), "abcdefgh");
    EXPECT_STREQ(layout::nameField("ab", 1).data(), "      ab");
    EXPECT_STREQ(layout::nameField("ab", 3).data(), "ab      ");
    // With eight real letters there are no leading blanks, so the first quad starts at the field's
    // left edge, -228 (-228 + 6·19 = -114 gave the pen for "ab").
    const layout::NameLayout l = layout::layoutName("abcdefghijkl", 0);
    ASSERT_EQ(l.count, 8);
    EXPECT_EQ(l.quads[0].x0, -228.0f);
    EXPECT_EQ(l.quads[7].glyph, 26 + 7); // h
}

// Level 0 picks tune 0. Every other level cycles through tunes 1 to 5 as 1 + (level - 1) % 5:
// level 6 gives 1, level 254 gives 1 + 3 = 4, level 255 gives 5.
TEST(MainMusic, LevelPicksTheMatchTune) {
    const std::array<std::array<int, 2>, 9> cases{
        {{0, 0}, {1, 1}, {5, 5}, {6, 1}, {7, 2}, {10, 5}, {11, 1}, {254, 4}, {255, 5}}};
    for (const auto& c : cases) EXPECT_EQ(mainMusicIndex(c[0]), c[1]) << "level " << c[0];
}

} // namespace
