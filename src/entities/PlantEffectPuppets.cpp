// Puppets of the effects that plants make: projectiles, the planting marker, nut debris, dirt
// and the portal swirl.
//
// Crumbs, chunks and dirt start where the source plant's first node stands and are scattered
// by one rand() value each; their rows are computed here and built like every other table.
#include "entities/Effect.h"
#include "entities/Plant.h"
#include "entities/PlantPuppet.h"
#include "entities/PuppetBuilder.h"

#include <array>
#include <cstdlib>

namespace {

using enum PivotMode;

// clang-format off
constexpr PuppetRow kPea[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"pea", "root", 0, PlantSprite::Pea, 0, 0, {kStill}},
};

constexpr PuppetRow kSnowPea[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"pea", "root", 0, PlantSprite::SnowPea, 0, 0, {kStill}},
};

constexpr PuppetRow kPlantingMarker[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"marker", "root", 0, PlantSprite::PlantingMarker, 0, 0,
     {M().rot(-40, 40, 4).sx(-0.65f).sy(0.65f).pivotAt(TopLeft)}},
};

constexpr PuppetRow kPortalSwirl[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"swirl", "root", 0, PlantSprite::PortalSwirl, 0, 0,
     {M().rot(0, 360, 9).sx(0, 0.2f, 0.01f).x(-17, -37, -1).sy(0, 0.2f, 0.01f).y(18, -2, -1)}},
};
// clang-format on

// The debris starts from the source plant's first node: its offset plus the root's.
void sourceOffset(const Plant& plant, float& x0, float& y0) {
    x0 = y0 = 0;
    const SpriteNode* node = plant.puppet ? plant.puppet->find(kPlantFirstNode) : nullptr;
    if (!node) return;
    x0 = node->combinedX();
    y0 = node->combinedY();
}

uint8_t slot(int index) {
    return static_cast<uint8_t>(index);
}

Puppet buildCrumbs(const Plant& plant) {
    const int r = std::rand() % 10;
    float x0, y0;
    sourceOffset(plant, x0, y0);
    const float x1 = x0 + 25 - static_cast<float>(r + 3), y1 = y0 + 80;
    const float x2 = x1 + static_cast<float>(r + 4), y2 = y1 + static_cast<float>(r + 4);
    const float x3 = x2 + static_cast<float>(r + 5), y3 = y2 - static_cast<float>((r + 5) / 2);
    // Each crumb drops 40 and drifts 20 back in 15 updates.
    auto fall = [](float x, float y) {
        return M().sx(2).x(x, x - 20, -1.33333f).sy(2).y(y, y - 40, -2.66667f);
    };
    // clang-format off
    const PuppetRow rows[] = {
        {"root", "", 0, kNoSprite, 0, 3, {kStill}},
        {"crumb1", "root", 0, PlantSprite::Crumb1 + (r + 3) % 5, 0, 0, {fall(x1, y1)}},
        {"crumb2", "root", 1, PlantSprite::Crumb1 + (r + 4) % 5, 0, 0, {fall(x2, y2)}},
        {"crumb3", "root", 2, PlantSprite::Crumb1 + r % 5, 0, 0, {fall(x3, y3)}},
    };
    // clang-format on
    return buildPuppet(rows, 0);
}

// Seven chunks, each turning through 90 degrees while it moves 20 back and 20 down.
Puppet buildChunks(const Plant& plant) {
    static constexpr std::string_view kNames[7] = {"chunk0", "chunk1", "chunk2", "chunk3",
                                                   "chunk4", "chunk5", "chunk6"};
    const int r = std::rand() % 15;
    float x0, y0;
    sourceOffset(plant, x0, y0);
    std::array<PuppetRow, 8> rows{};
    rows[0] = {"root", "", 0, kNoSprite, 0, 7, {kStill}};
    // The running position; every step is a whole number worked out in integers.
    float x = x0 - static_cast<float>(r), y = y0 + 20;
    for (int i = 0; i < 7; ++i) {
        x -= static_cast<float>(r + i);
        y += static_cast<float>((r + i) / 4);
        const auto a = static_cast<float>((r + i) * i);
        const M m = M().rot(a, a + 90, 6)
                        .sx(1.25f)
                        .x(x, x - 20, -1.3333333f)
                        .sy(1.25f)
                        .y(y, y - 20, -1.3333333f);
        rows[i + 1] = {kNames[i], "root", slot(i), PlantSprite::NutChunk1 + (r + i) % 5, 0, 0, {m}};
        if (i == 0 || i == 3 || i == 6) y -= static_cast<float>((r + i + 1) / 2);
    }
    return buildPuppet(rows, 0);
}

// Eight clods, each turning through 90 degrees while it moves 20 down and 20 sideways: the
// even ones backwards, the odd ones forwards.
Puppet buildDirt(const Plant& plant) {
    static constexpr std::string_view kNames[8] = {"dirt0", "dirt1", "dirt2", "dirt3",
                                                   "dirt4", "dirt5", "dirt6", "dirt7"};
    const int r = std::rand() % 15;
    float x0, y0;
    sourceOffset(plant, x0, y0);
    std::array<PuppetRow, 9> rows{};
    rows[0] = {"root", "", 0, kNoSprite, 0, 8, {kStill}};
    // The running position; every step is a whole number worked out in integers.
    float x = x0 - 20 - static_cast<float>(r), y = y0 + 10;
    for (int i = 0; i < 8; ++i) {
        x -= static_cast<float>(r + i);
        y -= static_cast<float>((r + i) / 4);
        const auto a = static_cast<float>((r + i) * i);
        const M drift = (i % 2 == 0) ? M().x(x, x - 20, -1.3333333f) : M().x(x, x + 20, 1.3333333f);
        const M m = drift.rot(a, a + 90, 6).sx(1.05f).sy(1.05f).y(y, y - 20, -1.3333333f);
        rows[i + 1] = {kNames[i], "root", slot(i), PlantSprite::DirtClod1 + (r + i) % 7, 0, 0, {m}};
        if (i == 0 || i == 3 || i == 6) {
            y += static_cast<float>((r + i + 1) / 2);
            x += static_cast<float>(2 * (r + i + 1));
        }
    }
    return buildPuppet(rows, 0);
}

} // namespace

Puppet buildPlantEffectPuppet(Effect& effect, const Plant& plant) {
    switch (effect.kind) {
    case EffectKind::Pea:
        return buildPuppet(kPea, 0);
    case EffectKind::SnowPea:
        return buildPuppet(kSnowPea, 0);
    case EffectKind::PlantingMarker:
        // The marker hangs 25 below the plant's old cell.
        effect.y -= 25;
        return buildPuppet(kPlantingMarker, 0);
    case EffectKind::NutCrumbs:
        return buildCrumbs(plant);
    case EffectKind::NutChunks:
        return buildChunks(plant);
    case EffectKind::DirtBurst:
        return buildDirt(plant);
    case EffectKind::PortalSwirl:
        return buildPuppet(kPortalSwirl, 0);
    default:
        return buildPuppet(kBareRoot, 0);
    }
}
