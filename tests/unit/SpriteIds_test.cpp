// Sprite names: they stand for fixed places of the two character sheets' tables.
#include "media/Assets.h"

#include <gtest/gtest.h>

namespace {

bool same(const SpriteRect& r, int x0, int y0, int x1, int y1) {
    return r.x0 == x0 && r.y0 == y0 && r.x1 == x1 && r.y1 == y1;
}

TEST(SpriteIds, TablesKeepTheirSizes) {
    EXPECT_EQ(sheetRectCount(SheetId::Zombies), 212);
    EXPECT_EQ(sheetRectCount(SheetId::Plants), 248);
    ASSERT_EQ(kZombieSpriteRects.size(), 212u);
    ASSERT_EQ(kPlantSpriteRects.size(), 248u);
    // Entries without a name stay empty, up to the last entry of each table.
    EXPECT_TRUE(same(kZombieSpriteRects[211], 0, 0, 0, 0));
    EXPECT_TRUE(same(kPlantSpriteRects[246], 0, 0, 0, 0));
}

// The places the two sheets share, and the one the Chomper borrows, are fixed by index.
TEST(SpriteIds, SharedPlacesSitAtTheirIndices) {
    EXPECT_EQ(kHiddenSprite, 159);
    EXPECT_EQ(spriteIndex(ZombieSprite::Bar), 160);
    EXPECT_EQ(spriteIndex(PlantSprite::BlankPixel), 204);
    EXPECT_EQ(spriteIndex(PlantSprite::Bar), 205);
    EXPECT_EQ(spriteIndex(ZombieSprite::FarHand), 115);
    EXPECT_EQ(spriteIndex(ZombieSprite::FarForearm), 116);
    EXPECT_TRUE(same(spriteRect(ZombieSprite::Hidden), 1198, 1196, 1199, 1197));
    EXPECT_TRUE(same(spriteRect(PlantSprite::BlankPixel), 1198, 1196, 1199, 1197));
    EXPECT_TRUE(same(spriteRect(ZombieSprite::Bar), 927, 1108, 1035, 1111));
    EXPECT_TRUE(same(spriteRect(PlantSprite::Bar), 927, 1108, 1035, 1111));
}

// A name reaches its own row; numbered runs are counted from their first name.
TEST(SpriteIds, NamesReachTheirRows) {
    EXPECT_TRUE(same(spriteRect(ZombieSprite::ConeCracked), 906, 0, 950, 50));
    EXPECT_TRUE(same(spriteRect(ZombieSprite::RageMark), 1001, 108, 1031, 138));
    EXPECT_TRUE(same(spriteRect(PlantSprite::Placeholder), 0, 0, 18, 14));
    EXPECT_TRUE(same(spriteRect(PlantSprite::WallNutBroken), 638, 2, 706, 80));
    EXPECT_TRUE(same(spriteRect(PlantSprite::PortalSwirl), 975, 710, 1175, 910));

    const struct {
        PlantSprite first;
        int k;
        int index;
    } runs[] = {
        {PlantSprite::PeaSplat1, 3, 221}, {PlantSprite::SnowSplat1, 3, 228},
        {PlantSprite::NutChunk1, 4, 233}, {PlantSprite::Crumb1, 4, 238},
        {PlantSprite::DirtClod1, 6, 245},
    };
    for (const auto& r : runs) EXPECT_EQ(spriteIndex(r.first + r.k), r.index) << r.index;
}

} // namespace
