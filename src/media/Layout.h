// What the scoreboard shows, worked out without drawing: score glyphs, clock digits and
// team-name glyphs with their positions, and the match music of a level.
#pragma once

#include "media/Assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace layout {

// A slot that shows nothing.
constexpr int kNoGlyph = -1;

// ---- Scores (green font): "%3d" of the score clamped to -99..999, one glyph per character.

constexpr float kScoreOriginX[4] = {-152, -152, 54, 54};
constexpr float kScoreOriginY[4] = {435, -479, 435, -479};
constexpr float kScoreAdvance = 36;
constexpr int kMinusGlyph = 10;

inline int clampScore(int score) {
    return std::clamp(score, -99, 999);
}

// Glyph of each of the three character slots: a digit, the minus sign or nothing.
inline std::array<int, 3> scoreGlyphs(int score) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", clampScore(score));
    std::array<int, 3> glyphs{};
    for (int k = 0; k < 3; ++k) {
        const char c = text[k];
        glyphs[k] = c == '-' ? kMinusGlyph : (c >= '0' && c <= '9') ? c - '0' : kNoGlyph;
    }
    return glyphs;
}

// A score glyph's quad starts at (x, y) and is as large as the glyph.
struct ScoreQuad {
    int glyph;
    float x, y;
};

struct ScoreLayout {
    int count = 0;
    std::array<ScoreQuad, 3> quads{};
};

// The glyph quads of a team's score: slot k starts kScoreAdvance * k right of the team's
// origin; a blank slot draws nothing.
inline ScoreLayout layoutScore(int score, int team) {
    const std::array<int, 3> glyphs = scoreGlyphs(score);
    ScoreLayout out;
    for (int k = 0; k < 3; ++k) {
        if (glyphs[k] == kNoGlyph) continue;
        out.quads[out.count++] = {glyphs[k], kScoreOriginX[team] + kScoreAdvance * k,
                                  kScoreOriginY[team]};
    }
    return out;
}

// ---- Match clock (red font).

constexpr float kClockSlotX[4] = {-61, -32, 9, 38};
constexpr float kClockBaseY[2] = {507, -545};
constexpr float kSeparatorX0 = -2;
constexpr float kSeparatorX1 = 4;
constexpr int kColonGlyph = 10;
constexpr int kPointGlyph = 11;
// From this many milliseconds up the clock shows 99:59.
constexpr float kClockCap = 6000000.0f;

struct ClockDigits {
    int tensOfMinutes, minutes, tensOfSeconds, seconds, tenths;
};

inline ClockDigits clockDigits(float timeLeft) {
    if (timeLeft >= kClockCap) return {9, 9, 5, 9, 9};
    // The match clock never goes below 0; a negative time would show as 0.0.
    const int32_t m = timeLeft > 0 ? static_cast<int32_t>(timeLeft) : 0;
    return {m / 600000, (m / 60000) % 10, (m % 60000) / 10000, ((m % 60000) / 1000) % 10,
            (m % 1000) / 100};
}

// The glyphs of the four digit slots (kClockSlotX order) and of the separator.
struct ClockFace {
    std::array<int, 4> slots;
    int separator;
};

// MM:SS from ten minutes, M:SS from one minute, SS.D from ten seconds, S.D below.
inline ClockFace clockFace(const ClockDigits& d) {
    if (d.tensOfMinutes != 0)
        return {{d.tensOfMinutes, d.minutes, d.tensOfSeconds, d.seconds}, kColonGlyph};
    if (d.minutes != 0) return {{kNoGlyph, d.minutes, d.tensOfSeconds, d.seconds}, kColonGlyph};
    if (d.tensOfSeconds != 0)
        return {{d.tensOfSeconds, d.seconds, d.tenths, kNoGlyph}, kPointGlyph};
    return {{kNoGlyph, d.seconds, d.tenths, kNoGlyph}, kPointGlyph};
}

// ---- Team names (white font): 8 characters, right-aligned for the left teams (0 and 1),
// left-aligned for the right teams (2 and 3); glyphs at 0.75 of their pixel width.

constexpr float kNameOriginX[4] = {-228, -228, 82, 82};
constexpr float kNameOriginY[4] = {505, -555, 505, -555};
constexpr float kNameHeight = 40.5f;
constexpr float kNoGlyphAdvance = 19;
constexpr int kNameLength = 8;

// The name in its 8-character field; a longer name keeps its first 8 characters.
inline std::array<char, kNameLength + 1> nameField(const char* name, int team) {
    // As "%8s" (left teams) or "%-8s" (right teams) printed into 9 bytes.
    std::array<char, kNameLength + 1> field{};
    int length = 0;
    while (length < kNameLength && name[length] != '\0') ++length;
    const int pad = kNameLength - length;
    const int start = team < 2 ? pad : 0;
    field.fill(' ');
    for (int i = 0; i < length; ++i) field[start + i] = name[i];
    field[kNameLength] = '\0';
    return field;
}

// White-font glyph of a character: A-Z 0..25, a-z 26..51, 0-9 52..61; anything else none.
inline int nameGlyph(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return kNoGlyph;
}

// Drawn width of a white-font glyph: 0.75 of its pixel width, truncated.
inline int nameGlyphWidth(int glyph) {
    const SpriteRect& r = kWhiteFontGlyphs[glyph];
    return static_cast<int>(0.75 * (r.x1 - r.x0));
}

struct NameQuad {
    int glyph;
    float x0, x1;
};

struct NameLayout {
    int count = 0;
    std::array<NameQuad, kNameLength> quads{};
};

// The glyph quads of a team's name, from the team's pen start; y runs from
// kNameOriginY[team] to that plus kNameHeight.
inline NameLayout layoutName(const char* name, int team) {
    const auto field = nameField(name, team);
    NameLayout out;
    float x = kNameOriginX[team];
    for (int i = 0; i < kNameLength; ++i) {
        const int glyph = nameGlyph(field[i]);
        if (glyph == kNoGlyph) {
            x += kNoGlyphAdvance;
            continue;
        }
        const auto w = static_cast<float>(nameGlyphWidth(glyph));
        out.quads[out.count++] = {glyph, x, x + w};
        x += w;
    }
    return out;
}

} // namespace layout

// Index in kMusicFiles of a level's match music. Level 0 plays the title music, levels 1 to
// 5 their own tunes; higher levels cycle through the five match tunes (6 plays main1).
inline int mainMusicIndex(int level) {
    return level > 5 ? (level - 1) % 5 + 1 : level;
}
