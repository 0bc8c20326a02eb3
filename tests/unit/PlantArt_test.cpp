// The Plants sheet against the plant puppets and the effects drawn from it: every sprite that a
// plant tree, a nut damage stage, a plant-made effect or a splat can show has its own
// rectangle, no two of them share pixels, the fixed rows hold, the corner where the Chomper
// samples a caught zombie's arm stays free, and the generated image shows every sprite.
#include "entities/Plant.h"
#include "entities/SpriteNode.h"
#include "media/Assets.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int kSheetSize = 1216;
constexpr int kPlantRectCount = 248;
// The alpha test drops texels whose alpha is 0.425 or less: byte 108 and below.
constexpr int kDroppedAlpha = 108;
// The shared bar of the three-bar tree: the same pixels as the Zombies sheet's bar.
constexpr uint16_t kSharedBar = spriteIndex(PlantSprite::Bar);
constexpr uint16_t kBlankPixel = spriteIndex(PlantSprite::BlankPixel);

// Sprites put on plant nodes later (nut damage stages) and the sprites of the effects made
// by plants (pea, snow pea, planting marker, nut chunks and crumbs, dirt, portal swirl) and
// of the pea and snow-pea splats.
std::set<uint16_t> effectAndStageSprites() {
    std::set<uint16_t> s;
    for (PlantSprite sprite :
         {PlantSprite::WallNutCracked, PlantSprite::WallNutBroken, PlantSprite::TallNutCracked,
          PlantSprite::TallNutBroken, PlantSprite::Pea, PlantSprite::SnowPea,
          PlantSprite::PlantingMarker, PlantSprite::PortalSwirl})
        s.insert(spriteIndex(sprite));
    for (int k = 0; k < 14; ++k) s.insert(spriteIndex(PlantSprite::PeaSplatFleck1 + k));
    for (int k = 0; k < 17; ++k) s.insert(spriteIndex(PlantSprite::NutChunk1 + k));
    return s;
}

void collect(const SpriteNode& node, bool isRoot, std::set<uint16_t>& out) {
    if (!isRoot && node.sheet == SheetId::Plants) out.insert(node.sprite);
    for (const Puppet& child : node.children)
        if (child) collect(*child, false, out);
}

// Every Plants-sheet sprite that can be drawn: the trees of all eight types and of an
// out-of-range type, plus the swaps and effects.
std::set<uint16_t> plantSprites() {
    std::set<uint16_t> sprites = effectAndStageSprites();
    for (int type = 0; type <= 8; ++type) {
        Puppet root = buildPlantPuppet(static_cast<PlantType>(type), 0);
        collect(*root, true, sprites);
    }
    return sprites;
}

bool overlap(const SpriteRect& a, const SpriteRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool empty(const SpriteRect& r) {
    return r.x1 <= r.x0 || r.y1 <= r.y0;
}

int width(const SpriteRect& r) {
    return r.x1 - r.x0;
}
int height(const SpriteRect& r) {
    return r.y1 - r.y0;
}

TEST(PlantArt, FixedRowsAndSizesHold) {
    auto same = [](const SpriteRect& r, int x0, int y0, int x1, int y1) {
        return r.x0 == x0 && r.y0 == y0 && r.x1 == x1 && r.y1 == y1;
    };
    EXPECT_TRUE(same(kPlantSpriteRects[0], 0, 0, 18, 14));
    EXPECT_TRUE(same(kPlantSpriteRects[151], 411, 455, 484, 504));
    EXPECT_TRUE(same(kPlantSpriteRects[kBlankPixel], 1198, 1196, 1199, 1197));
    EXPECT_TRUE(same(kPlantSpriteRects[kSharedBar], 927, 1108, 1035, 1111));
    EXPECT_TRUE(same(kPlantSpriteRects[247], 975, 710, 1175, 910));
    // The blank pixel and the bar are the Zombies sheet's hidden sprite and bar.
    EXPECT_TRUE(same(kZombieSpriteRects[kHiddenSprite], 1198, 1196, 1199, 1197));
    EXPECT_TRUE(same(kZombieSpriteRects[160], 927, 1108, 1035, 1111));
    for (int i = 0; i < kPlantRectCount; ++i) {
        EXPECT_LE(kPlantSpriteRects[i].x1, 1199) << i;
        EXPECT_LE(kPlantSpriteRects[i].y1, 1197) << i;
    }
    // Sizes the effects are built around.
    for (int i : {176, 213}) {
        EXPECT_EQ(width(kPlantSpriteRects[i]), 28) << i;
        EXPECT_EQ(height(kPlantSpriteRects[i]), 28) << i;
    }
    EXPECT_EQ(width(kPlantSpriteRects[192]), 116);
    EXPECT_EQ(height(kPlantSpriteRects[192]), 125);
    for (int i = 234; i <= 238; ++i) {
        EXPECT_GE(width(kPlantSpriteRects[i]), 6) << i;
        EXPECT_LE(width(kPlantSpriteRects[i]), 9) << i;
        EXPECT_EQ(height(kPlantSpriteRects[i]), 8) << i;
    }
}

TEST(PlantArt, EveryShownSpriteHasItsOwnRectangle) {
    const std::set<uint16_t> sprites = plantSprites();
    // spot checks that the walk over the trees found the whole cast
    for (PlantSprite s :
         {PlantSprite::ShooterStem, PlantSprite::PeaHead, PlantSprite::RepeaterCrest,
          PlantSprite::GatlingHelmet, PlantSprite::GatlingBarrel, PlantSprite::SnowPeaHead,
          PlantSprite::ChomperHead, PlantSprite::ChomperUpperJaw, PlantSprite::ChomperTooth,
          PlantSprite::ChomperFrontLeaf2Tip, PlantSprite::WallNut, PlantSprite::TallNut,
          PlantSprite::PortalMiddleRing, PlantSprite::Shadow, PlantSprite::Bar})
        EXPECT_TRUE(sprites.count(spriteIndex(s))) << spriteIndex(s);
    for (uint16_t s : sprites) {
        ASSERT_LT(s, kPlantRectCount);
        EXPECT_FALSE(empty(kPlantSpriteRects[s])) << s;
    }
    std::set<uint16_t> placed = sprites;
    placed.insert({0, kBlankPixel});
    for (uint16_t a : placed) {
        for (uint16_t b : placed) {
            if (a < b) {
                EXPECT_FALSE(overlap(kPlantSpriteRects[a], kPlantSpriteRects[b]))
                    << a << " and " << b;
            }
        }
    }
}

// The Chomper's catch nodes take Zombies rectangles 115 and 116 while the Plants texture is
// bound: that corner of the Plants image belongs to the caught arm, never to a plant sprite.
TEST(PlantArt, CatchCornerHoldsNoPlantRectangle) {
    const SpriteRect corner{1040, 1116, 1196, 1195};
    for (int i = 0; i < kPlantRectCount; ++i) {
        const SpriteRect& r = kPlantSpriteRects[i];
        if (empty(r)) continue;
        EXPECT_FALSE(overlap(r, corner)) << "plant sprite " << i;
    }
    for (int i : {115, 116}) {
        const SpriteRect& z = kZombieSpriteRects[i];
        EXPECT_TRUE(z.x0 >= corner.x0 && z.x1 <= corner.x1 && z.y0 >= corner.y0 &&
                    z.y1 <= corner.y1)
            << "zombie sprite " << i;
    }
}

TEST(PlantArt, GeneratedSheetShowsEverySprite) {
    const fs::path dir(QUORVINE_BUILD_DIR);
    if (!fs::exists(dir / "assets.stamp"))
        GTEST_SKIP() << "this build does not generate the assets";
    sf::Image plants, zombies;
    ASSERT_TRUE(plants.loadFromFile((dir / "sprites" / "plants.png").string()));
    ASSERT_TRUE(zombies.loadFromFile((dir / "sprites" / "zombies.png").string()));
    ASSERT_EQ(plants.getSize().x, unsigned(kSheetSize));
    ASSERT_EQ(plants.getSize().y, unsigned(kSheetSize));
    ASSERT_EQ(zombies.getSize().x, unsigned(kSheetSize));
    ASSERT_EQ(zombies.getSize().y, unsigned(kSheetSize));

    auto visibleShare = [&](const SpriteRect& r) {
        int visible = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (plants.getPixel(x, y).a > kDroppedAlpha) ++visible;
        return double(visible) / (width(r) * height(r));
    };
    for (uint16_t s : plantSprites()) {
        if (s == kSharedBar) continue; // mirrors the Zombies sheet's bar, checked below
        // Every part fills a good share of its rectangle: art drawn at the wrong place or
        // clipped away would leave it nearly empty.
        EXPECT_GT(visibleShare(kPlantSpriteRects[s]), 0.12) << "sprite " << s;
    }
    EXPECT_EQ(plants.getPixel(1198, 1196).a, 0) << "the blank pixel must stay blank";

    // The caught arm and the shared bar are the Zombies sheet's pictures, pixel for pixel.
    for (int i : {115, 116, 160}) {
        const SpriteRect& r = kZombieSpriteRects[i];
        for (unsigned y = r.y0; y < r.y1; ++y)
            for (unsigned x = r.x0; x < r.x1; ++x)
                ASSERT_EQ(plants.getPixel(x, y), zombies.getPixel(x, y))
                    << "zombie sprite " << i << " at " << x << "," << y;
    }
    EXPECT_GT(visibleShare(kZombieSpriteRects[115]), 0.12);
    EXPECT_GT(visibleShare(kZombieSpriteRects[116]), 0.12);
}

} // namespace
