// The board (court, fence, background) and the scoreboards with scores, clock and names.
#include "match/Game.h"
#include "media/Layout.h"

#include <SFML/OpenGL.hpp>

namespace {

constexpr float kCourtZ = 60003;
constexpr float kBackgroundZ = 60002;
constexpr float kScoreboardZ = 60001;
constexpr float kTextZ = 60000;
constexpr float kFenceZ = 28000;

// One textured quad from (x0, y0) to (x1, y1); x1 may lie left of x0 for a mirrored copy.
// The sprite's bottom edge goes to y0 and its left edge to x0, so it shows upright.
void quad(const SpriteCoords& c, float x0, float y0, float x1, float y1, float z) {
    glTexCoord2d(c.uLeft, c.vBottom);
    glVertex3f(x0, y0, z);
    glTexCoord2d(c.uRight, c.vBottom);
    glVertex3f(x1, y0, z);
    glTexCoord2d(c.uRight, c.vTop);
    glVertex3f(x1, y1, z);
    glTexCoord2d(c.uLeft, c.vTop);
    glVertex3f(x0, y1, z);
}

} // namespace

void Game::drawBoard() {
    if (!window.isOpen()) return;
    // Only depth is cleared: the background covers the whole visible frame.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The camera pan holds for the rest of the frame: scoreboards and entities pan too.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(panX, 0.0f, 0.0f);

    SpriteCoords c;
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::Court)].textureId);
    getSpriteCoords(SheetId::Court, 0, c);
    glBegin(GL_QUADS);
    quad(c, -210, -395, 210, 395, kCourtZ);
    glEnd();

    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::Fence)].textureId);
    getSpriteCoords(SheetId::Fence, 0, c);
    glBegin(GL_QUADS);
    quad(c, 202, -76, 202 + c.width, c.height - 76, kFenceZ);
    quad(c, -202, -76, -202 - c.width, c.height - 76, kFenceZ);
    glEnd();

    // The image's left edge lies on the centre line; the left half is its mirror image.
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::Background)].textureId);
    getSpriteCoords(SheetId::Background, 0, c);
    glBegin(GL_QUADS);
    quad(c, 0, -581, 1385, 581, kBackgroundZ);
    quad(c, 0, -581, -1385, 581, kBackgroundZ);
    glEnd();
}

void Game::drawScoreboard() {
    if (!window.isOpen()) return;
    SpriteCoords c;
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::ScoreboardBottom)].textureId);
    getSpriteCoords(SheetId::ScoreboardBottom, 0, c);
    glBegin(GL_QUADS);
    quad(c, -249.5f, -578, 249.5f, -395, kScoreboardZ);
    glEnd();

    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::ScoreboardTop)].textureId);
    getSpriteCoords(SheetId::ScoreboardTop, 0, c);
    glBegin(GL_QUADS);
    quad(c, -249.5f, 395, 249.5f, 578, kScoreboardZ);
    glEnd();

    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::GreenFont)].textureId);
    glBegin(GL_QUADS);
    for (int t = 0; t < kTeams; ++t) {
        const layout::ScoreLayout score = layout::layoutScore(scores[t], t);
        for (int i = 0; i < score.count; ++i) {
            const layout::ScoreQuad& q = score.quads[i];
            getSpriteCoords(SheetId::GreenFont, static_cast<uint16_t>(q.glyph), c);
            quad(c, q.x, q.y, q.x + c.width, q.y + c.height, kTextZ);
        }
    }
    glEnd();

    const layout::ClockFace face = layout::clockFace(layout::clockDigits(timeLeft));
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::RedFont)].textureId);
    glBegin(GL_QUADS);
    for (const float y : layout::kClockBaseY) {
        for (int i = 0; i < 4; ++i) {
            if (face.slots[i] == layout::kNoGlyph) continue;
            getSpriteCoords(SheetId::RedFont, static_cast<uint16_t>(face.slots[i]), c);
            const float x = layout::kClockSlotX[i];
            quad(c, x, y, x + c.width, y + c.height, kTextZ);
        }
        getSpriteCoords(SheetId::RedFont, static_cast<uint16_t>(face.separator), c);
        quad(c, layout::kSeparatorX0, y, layout::kSeparatorX1, y + 36, kTextZ);
    }
    glEnd();

    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::WhiteFont)].textureId);
    glBegin(GL_QUADS);
    for (int t = 0; t < kTeams; ++t) {
        const layout::NameLayout name = layout::layoutName(teams[t].name.c_str(), t);
        const float y = layout::kNameOriginY[t];
        for (int i = 0; i < name.count; ++i) {
            const layout::NameQuad& q = name.quads[i];
            getSpriteCoords(SheetId::WhiteFont, static_cast<uint16_t>(q.glyph), c);
            quad(c, q.x0, y, q.x1, y + layout::kNameHeight, kTextZ);
        }
    }
    glEnd();
}
