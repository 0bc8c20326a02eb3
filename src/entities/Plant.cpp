// Plant construction, placement, the title-screen step, drawing and draw order.
#include "entities/Plant.h"

#include "entities/Board.h"

#include <SFML/OpenGL.hpp>

#include <cmath>
#include <cstdlib>

namespace {

// Depth per place in the team's list: a plant's own nodes use depths 0..13, so neighbouring
// plants of a list never share one.
constexpr int kDepthStep = 14;

} // namespace

// Every node of the puppet gets this one rand() value as its phase. A type value with no table row
// takes Peashooter health and no thresholds, and gets the three-bar puppet.
Plant::Plant(PlantType plantType, uint16_t plantId) {
    const auto phase = static_cast<uint32_t>(std::rand());
    state = PlantState::Selected;
    type = plantType;
    id = plantId;
    row = column = kRowUnplaced;
    health = kPlantHealth[isKnown(type) ? type : PlantType::Peashooter];
    if (isKnown(type)) {
        for (int16_t threshold : kPlantDamageThresholds[type]) {
            // The row is read up to its first 0: WallNut's {34, 17, 0} gives the thresholds 34
            // then 17, and Peashooter's all-zero row gives none.
            if (threshold == 0) break;
            damageThresholds.push_back(static_cast<uint16_t>(threshold));
        }
    }
    puppet = buildPlantPuppet(type, phase);
}

void Plant::place(uint8_t onTeam, uint16_t atRow, uint16_t atColumn) {
    state = PlantState::Placed;
    team = onTeam;
    // Row and column arrive counted from 1 and are stored counted from 0: row 1, column 3 is
    // stored as 0, 2.
    row = atRow - 1;
    column = atColumn - 1;
    x = columnX(team, column);
    facing = isLeftTeam(team) ? -1.0f : 1.0f;
    y = rowY(team, row);
    stageX = x;
    stageY = y;
}

void Plant::introTick() {
    if (state == PlantState::Placed) state = PlantState::IntroShown;
    puppet->animate();
}

void Plant::activate() {
    if (state != PlantState::Selected) state = PlantState::Active;
}

void Plant::draw(uint16_t index) const {
    if (state == PlantState::Selected || state == PlantState::Placed || state == PlantState::Dead)
        return;
    // Each place further down the list draws the plant 14 deeper: index 2 adds 28.
    const auto step = static_cast<float>(kDepthStep * static_cast<int>(index));
    float px = x, py = y, z;
    if (state == PlantState::IntroShown) {
        px = stageX;
        py = stageY;
        z = introDepth(team) + step;
    } else if (type == PlantType::Portal) {
        // The Portal stays at its row's depth whatever its index.
        z = rowDepth(team, row);
    } else {
        z = rowDepth(team, row) + step;
    }
    glPushMatrix();
    glTranslatef(px, py, z);
    glScalef(facing, 1.0f, 1.0f);
    puppet->draw();
    glPopMatrix();
}

// Lower y sorts first, and on equal y the larger |x| does. Both sides use stage coordinates
// whenever this plant is IntroShown, whatever the other plant's state.
bool Plant::operator<(const Plant& other) const {
    const bool stage = state == PlantState::IntroShown;
    const float ay = stage ? stageY : y, by = stage ? other.stageY : other.y;
    const float ax = stage ? stageX : x, bx = stage ? other.stageX : other.x;
    if (ay != by) return ay < by;
    return std::fabs(ax) > std::fabs(bx);
}
