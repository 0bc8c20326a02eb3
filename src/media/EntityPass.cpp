// The entity pass: every zombie, plant and effect of the four teams, one sheet at a time.
#include "match/Game.h"

#include <SFML/OpenGL.hpp>

void Game::drawEntities() {
    if (!window.isOpen()) return;
    // Zombies and the effects cut from the zombie sheet.
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::Zombies)].textureId);
    for (int t = 0; t < kTeams; ++t) {
        const std::vector<Zombie>& zs = zombies[t];
        for (size_t i = 0; i < zs.size(); ++i)
            if (zs[i].state != ZombieState::Gone && zs[i].state != ZombieState::Waiting)
                zs[i].draw(static_cast<uint16_t>(i));
        const std::vector<Effect>& es = effects[t];
        for (size_t i = 0; i < es.size(); ++i)
            if (es[i].usesPlantSheet == 0) es[i].draw(static_cast<uint16_t>(i));
    }
    glColor3ub(255, 255, 255);

    // Plants and the effects cut from the plant sheet. Plants draw with the colour they find,
    // so it goes back to white after each team's tinted effects.
    glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(SheetId::Plants)].textureId);
    for (int t = 0; t < kTeams; ++t) {
        const std::vector<Plant>& ps = plants[t];
        for (size_t i = 0; i < ps.size(); ++i)
            if (ps[i].state != PlantState::Dead && ps[i].state != PlantState::Selected)
                ps[i].draw(static_cast<uint16_t>(i));
        const std::vector<Effect>& es = effects[t];
        for (size_t i = 0; i < es.size(); ++i)
            if (es[i].usesPlantSheet != 0) es[i].draw(static_cast<uint16_t>(i));
        glColor3ub(255, 255, 255);
    }
}
