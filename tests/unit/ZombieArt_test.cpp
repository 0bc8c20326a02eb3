// The Zombies sheet against the zombie puppets: every sprite that a zombie tree, a damage
// stage or a part coming off a zombie can show has its own rectangle inside the sheet, no two
// of them share pixels, and the generated image has something visible in each.
#include "entities/SpriteNode.h"
#include "entities/Zombie.h"
#include "media/Assets.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int kSheetSize = 1216;
// The alpha test drops texels whose alpha is 0.425 or less: byte 108 and below.
constexpr int kDroppedAlpha = 108;

// Sprites that later code puts on zombie nodes or on the parts that come off: damage stages,
// stumps, rage looks, scraps, dropped pieces and the heads' children.
const ZombieSprite kSwappedIn[] = {ZombieSprite::BucketDented,
                                   ZombieSprite::BucketBattered,
                                   ZombieSprite::ConeCracked,
                                   ZombieSprite::ConeBroken,
                                   ZombieSprite::FlagTorn,
                                   ZombieSprite::HelmetCracked,
                                   ZombieSprite::HelmetBroken,
                                   ZombieSprite::FootballFarUpperArmStump,
                                   ZombieSprite::NearUpperArmStump,
                                   ZombieSprite::YetiNearUpperArmStump,
                                   ZombieSprite::PolevaultNearUpperArmStump,
                                   ZombieSprite::ScreenDoorTorn,
                                   ZombieSprite::ScreenDoorWrecked,
                                   ZombieSprite::ScrapInFarHand,
                                   ZombieSprite::ScrapStrip,
                                   ZombieSprite::NewspaperNearUpperArmStump,
                                   ZombieSprite::NewspaperHeadAngry,
                                   ZombieSprite::NewspaperTorn,
                                   ZombieSprite::NewspaperShredded,
                                   ZombieSprite::RageMark,
                                   ZombieSprite::Jawpiece};

void collect(const SpriteNode& node, bool isRoot, std::set<uint16_t>& out) {
    if (!isRoot) out.insert(node.sprite);
    for (const Puppet& child : node.children)
        if (child) collect(*child, false, out);
}

// Every sprite shown by a zombie, from the built trees of all ten types plus the swaps.
std::set<uint16_t> zombieSprites() {
    std::set<uint16_t> sprites;
    for (ZombieSprite s : kSwappedIn) sprites.insert(spriteIndex(s));
    for (int type = 0; type < kZombieTypes; ++type) {
        for (unsigned seed : {1u, 2u, 3u}) { // the Regular's jaw varies with a random draw
            std::srand(seed);
            Puppet root = buildZombiePuppet(static_cast<ZombieType>(type), 0);
            collect(*root, true, sprites);
        }
    }
    sprites.erase(kHiddenSprite);
    return sprites;
}

bool overlap(const SpriteRect& a, const SpriteRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool empty(const SpriteRect& r) {
    return r.x1 <= r.x0 || r.y1 <= r.y0;
}

TEST(ZombieArt, FixedRowsHold) {
    auto same = [](const SpriteRect& r, int x0, int y0, int x1, int y1) {
        return r.x0 == x0 && r.y0 == y0 && r.x1 == x1 && r.y1 == y1;
    };
    EXPECT_TRUE(same(kZombieSpriteRects[0], 611, 653, 673, 720));
    EXPECT_TRUE(same(kZombieSpriteRects[158], 411, 455, 482, 501));
    EXPECT_TRUE(same(kZombieSpriteRects[159], 1198, 1196, 1199, 1197));
    EXPECT_TRUE(same(kZombieSpriteRects[160], 927, 1108, 1035, 1111));
    for (int i : {209, 210, 211}) EXPECT_TRUE(same(kZombieSpriteRects[i], 0, 0, 0, 0)) << i;
    for (int i = 0; i < 212; ++i) {
        EXPECT_LE(kZombieSpriteRects[i].x1, 1201) << i;
        EXPECT_LE(kZombieSpriteRects[i].y1, 1203) << i;
    }
    // The vaulting pole's halves are 204 x 7 each.
    for (int i : {179, 180}) {
        EXPECT_EQ(kZombieSpriteRects[i].x1 - kZombieSpriteRects[i].x0, 204) << i;
        EXPECT_EQ(kZombieSpriteRects[i].y1 - kZombieSpriteRects[i].y0, 7) << i;
    }
}

// The Chomper shows the far hand and forearm from the Plants image, which keeps this corner
// free for them.
TEST(ZombieArt, CaughtArmLiesInTheCornerThePlantsSheetKeepsFree) {
    for (int i : {115, 116}) {
        const SpriteRect& r = kZombieSpriteRects[i];
        EXPECT_FALSE(empty(r)) << i;
        EXPECT_GE(r.x0, 1040) << i;
        EXPECT_LE(r.x1, 1196) << i;
        EXPECT_GE(r.y0, 1116) << i;
        EXPECT_LE(r.y1, 1195) << i;
    }
}

TEST(ZombieArt, EveryShownSpriteHasItsOwnRectangle) {
    const std::set<uint16_t> sprites = zombieSprites();
    // spot checks that the walk over the trees found the whole cast
    for (ZombieSprite s :
         {ZombieSprite::Bucket, ZombieSprite::Cone, ZombieSprite::Flag, ZombieSprite::FlagPole,
          ZombieSprite::Helmet, ZombieSprite::Head, ZombieSprite::YetiBody, ZombieSprite::Shadow,
          ZombieSprite::PoleLeftHalf, ZombieSprite::ScreenDoor, ZombieSprite::Newspaper,
          ZombieSprite::NewspaperNearShin})
        EXPECT_TRUE(sprites.count(spriteIndex(s))) << spriteIndex(s);
    for (uint16_t s : sprites) {
        ASSERT_LT(s, 212);
        EXPECT_FALSE(empty(kZombieSpriteRects[s])) << s;
    }
    std::set<uint16_t> placed = sprites;
    placed.insert({kHiddenSprite, 160});
    for (uint16_t a : placed) {
        for (uint16_t b : placed) {
            if (a < b) {
                EXPECT_FALSE(overlap(kZombieSpriteRects[a], kZombieSpriteRects[b]))
                    << a << " and " << b;
            }
        }
    }
}

TEST(ZombieArt, GeneratedSheetShowsEverySprite) {
    const fs::path path = fs::path(QUORVINE_BUILD_DIR) / "sprites" / "zombies.png";
    if (!fs::exists(fs::path(QUORVINE_BUILD_DIR) / "assets.stamp"))
        GTEST_SKIP() << "this build does not generate the assets";
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(path.string())) << path;
    ASSERT_EQ(image.getSize().x, unsigned(kSheetSize));
    ASSERT_EQ(image.getSize().y, unsigned(kSheetSize));

    auto visibleShare = [&](const SpriteRect& r) {
        int visible = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (image.getPixel(x, y).a > kDroppedAlpha) ++visible;
        return double(visible) / ((r.x1 - r.x0) * (r.y1 - r.y0));
    };
    for (uint16_t s : zombieSprites()) {
        // Every part fills a good share of its rectangle: art drawn at the wrong place or
        // clipped away would leave it nearly empty.
        EXPECT_GT(visibleShare(kZombieSpriteRects[s]), 0.12) << "sprite " << s;
    }
    EXPECT_EQ(image.getPixel(1198, 1196).a, 0) << "the hidden sprite must stay blank";
}

// Pixels of a sprite in a y-up frame from its rectangle's lower-left corner, as the art is
// painted.
class SpriteView {
  public:
    SpriteView(const sf::Image& image, ZombieSprite sprite)
        : image_(image), r_(spriteRect(sprite)) {}
    sf::Color at(int x, int y) const {
        return image_.getPixel(unsigned(r_.x0 + x), unsigned(r_.y1 - 1 - y));
    }

  private:
    const sf::Image& image_;
    const SpriteRect& r_;
};

// How many pixels of the box x0..x1-1, y0..y1-1 differ in `mark` from their mirror image about
// the vertical line x = axis.
int asymmetricPixels(const SpriteView& v, int x0, int x1, int y0, int y1, double axis,
                     bool (*mark)(const sf::Color&)) {
    int differ = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int mirrored = static_cast<int>(2 * axis) - 1 - x;
            differ += mark(v.at(x, y)) != mark(v.at(mirrored, y));
        }
    return differ;
}

// Zombie trees are drawn mirrored on the left-hand boards: the number on the football jersey
// (FootballShoulders, two digits round x 45) and on the polevault's bib (PolevaultBody, one
// digit round x 19.5) must read the same both ways, so the number's pixels are symmetric about its
// centre.
TEST(ZombieArt, JerseyNumbersReadTheSameMirrored) {
    const fs::path dir(QUORVINE_BUILD_DIR);
    if (!fs::exists(dir / "assets.stamp"))
        GTEST_SKIP() << "this build does not generate the assets";
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile((dir / "sprites" / "zombies.png").string()));
    ASSERT_EQ(image.getSize().x, unsigned(kSheetSize));
    ASSERT_EQ(image.getSize().y, unsigned(kSheetSize));
    const auto white = [](const sf::Color& c) { return c.r > 190 && c.g > 190 && c.b > 190; };
    const auto ink = [](const sf::Color& c) { return c.g < 150; };
    const SpriteView jersey(image, ZombieSprite::FootballShoulders);
    const SpriteView bib(image, ZombieSprite::PolevaultBody);
    int marked = 0;
    for (int y = 12; y < 30; ++y)
        for (int x = 31; x < 59; ++x) marked += white(jersey.at(x, y));
    EXPECT_GT(marked, 60) << "the jersey carries no number";
    EXPECT_LE(asymmetricPixels(jersey, 31, 59, 12, 30, 45, white), 4);
    marked = 0;
    for (int y = 18; y < 32; ++y)
        for (int x = 13; x < 26; ++x) marked += ink(bib.at(x, y));
    EXPECT_GT(marked, 20) << "the bib carries no number";
    EXPECT_LE(asymmetricPixels(bib, 13, 26, 18, 32, 19.5, ink), 3);
}

// The enraged newspaper zombie shows NewspaperHeadAngry instead of NewspaperHead over the same
// green Jaw: its skin stays the calm head's green and the rage shows in eyes, brows and a
// flush, so half of its visible pixels are green (g above r) and only a few are red (r well
// above g). A head painted with red skin has no green pixel at all.
TEST(ZombieArt, RageHeadKeepsTheSkinOfTheCalmHead) {
    const fs::path dir(QUORVINE_BUILD_DIR);
    if (!fs::exists(dir / "assets.stamp"))
        GTEST_SKIP() << "this build does not generate the assets";
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile((dir / "sprites" / "zombies.png").string()));
    ASSERT_EQ(image.getSize().x, unsigned(kSheetSize));
    ASSERT_EQ(image.getSize().y, unsigned(kSheetSize));
    struct Shares {
        double green = 0, red = 0;
    };
    auto sharesOf = [&](ZombieSprite sprite) {
        const SpriteRect& rect = spriteRect(sprite);
        int visible = 0, green = 0, red = 0;
        for (unsigned y = rect.y0; y < rect.y1; ++y)
            for (unsigned x = rect.x0; x < rect.x1; ++x) {
                const sf::Color c = image.getPixel(x, y);
                if (c.a <= kDroppedAlpha) continue;
                ++visible;
                green += c.g > c.r + 4;
                red += c.r > c.g + 20;
            }
        return Shares{double(green) / visible, double(red) / visible};
    };
    const Shares calm = sharesOf(ZombieSprite::NewspaperHead);
    const Shares rage = sharesOf(ZombieSprite::NewspaperHeadAngry);
    const Shares jaw = sharesOf(ZombieSprite::Jaw);
    EXPECT_GT(jaw.green, 0.4);
    EXPECT_GT(calm.green, 0.6);
    EXPECT_GT(rage.green, 0.4);
    EXPECT_LT(rage.red, 0.2);
}

} // namespace
