// Puppets of the effects that zombies make: splats, dropped parts, the rage mark and the
// bare root of the stomp wave.
//
// A part that comes off a zombie starts where the matching node of the zombie's puppet is at
// that moment: the tables hold the part's motion relative to that spot (X, Y), and the
// builder adds X and Y to the x and y channels of the part's node (the root's only child).
#include "entities/Effect.h"
#include "entities/PuppetBuilder.h"
#include "entities/Zombie.h"
#include "entities/ZombiePuppet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr PivotMode kTopRight = PivotMode::TopRight;
constexpr PivotMode kBottomCenter = PivotMode::BottomCenter;

// clang-format off

// ---- Splats: a core and five flecks that grow together over the splat's 10 updates --------

constexpr M grow(float x, float y) {
    return M().sx(1, 1.25f, 0.025f).x(x).sy(1, 1.25f, 0.025f).y(y);
}

constexpr PuppetRow kPeaSplat[] = {
    {"root", "", 0, kNoSprite, 0, 6, {kStill}},
    {"core", "root", 0, PlantSprite::PeaSplat1, 0, 0, {grow(0, 0)}},
    {"fleck1", "root", 1, PlantSprite::PeaSplatFleck1, 0, 0, {grow(25, 25)}},
    {"fleck2", "root", 2, PlantSprite::PeaSplatFleck2, 0, 0, {grow(0, 25)}},
    {"fleck3", "root", 3, PlantSprite::PeaSplatFleck3, 0, 0, {grow(-10, 25)}},
    {"fleck4", "root", 4, PlantSprite::PeaSplatFleck2, 0, 0, {grow(25, -10)}},
    {"fleck5", "root", 5, PlantSprite::PeaSplatFleck1, 0, 0, {grow(-10, -10)}},
};
constexpr PuppetRow kSnowPeaSplat[] = {
    {"root", "", 0, kNoSprite, 0, 6, {kStill}},
    {"core", "root", 0, PlantSprite::SnowSplat1, 0, 0, {grow(0, 0)}},
    {"fleck1", "root", 1, PlantSprite::SnowSplatFleck1, 0, 0, {grow(25, 25)}},
    {"fleck2", "root", 2, PlantSprite::SnowSplatFleck2, 0, 0, {grow(0, 25)}},
    {"fleck3", "root", 3, PlantSprite::SnowSplatFleck3, 0, 0, {grow(-10, 25)}},
    {"fleck4", "root", 4, PlantSprite::SnowSplatFleck2, 0, 0, {grow(25, -10)}},
    {"fleck5", "root", 5, PlantSprite::SnowSplatFleck1, 0, 0, {grow(-10, -10)}},
};

// ---- Arms: a forearm that drops straight down with its hand, over 20 updates ---------------

constexpr PuppetRow kArm[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"arm", "root", 0, ZombieSprite::NearForearm, 0, 1, {M().x(0).y(0, -40, -2)}},
    {"hand", "arm", 0, ZombieSprite::NearHand, 1, 0, {M().x(-4).y(-22)}},
};
constexpr PuppetRow kFootballArm[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"arm", "root", 0, ZombieSprite::FootballFarForearm, 0, 1, {M().x(-20).y(0, -40, -2)}},
    {"hand", "arm", 0, ZombieSprite::FootballFarHand, 1, 0, {M().x(-29).y(-1)}},
};
constexpr PuppetRow kNewspaperArm[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"arm", "root", 0, ZombieSprite::NewspaperNearForearm, 0, 1, {M().x(0).y(0, -36, -1.8f)}},
    {"hand", "arm", 0, ZombieSprite::ScrapStrip, 0, 0, {M().x(-70).y(-18)}},
};
constexpr PuppetRow kPolevaultArm[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"arm", "root", 0, ZombieSprite::PolevaultNearForearm, 0, 1, {M().x(0).y(0, -36, -1.8f)}},
    {"hand", "arm", 0, ZombieSprite::NearHand, 1, 0, {M().x(-4).y(-22)}},
};
constexpr PuppetRow kYetiArm[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"arm", "root", 0, ZombieSprite::YetiNearForearm, 0, 1, {M().x(0).y(0, -40, -2)}},
    {"hand", "arm", 0, ZombieSprite::YetiNearHand, 1, 0, {M().y(-17)}},
};

// ---- Armour, newspaper, screen door and the rage mark: one piece, 30 updates -------------

constexpr M kTumble = M().rot(0, -90, -3).x(20, 101, 2.7f).y(0, -81, -2.7f).pivotAt(kBottomCenter);

constexpr PuppetRow kConePiece[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"piece", "root", 0, ZombieSprite::ConeBroken, 0, 0, {kTumble}},
};
constexpr PuppetRow kBucketPiece[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"piece", "root", 0, ZombieSprite::BucketBattered, 0, 0, {kTumble}},
};
constexpr PuppetRow kHelmetPiece[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"piece", "root", 0, ZombieSprite::HelmetBroken, 0, 0, {kTumble}},
};
constexpr PuppetRow kDroppedPaper[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"paper", "root", 0, ZombieSprite::NewspaperShredded, 0, 0, {M().rot(0, -90, -3).x(0).y(0).pivotAt(kBottomCenter)}},
};
constexpr PuppetRow kDroppedDoor[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"door", "root", 0, ZombieSprite::ScreenDoorWrecked, 0, 0, {M().rot(0, 90, 3).x(0).y(0).pivotAt(kBottomCenter)}},
};
constexpr PuppetRow kRageMark[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"rage", "root", 0, ZombieSprite::RageMark, 0, 0, {M().x(50).y(50)}},
};

// ---- Heads: an arc with a turn over for 30 updates (s0), then a roll for 10 (s1) ---------

constexpr M kHeadFall = M().rot(0, -180, -6).x(20, 80, 2).y(0, -120, -4);
constexpr M kHeadRoll = M().rot(-180, -240, -6).x(80, 100, 2).y(-120);

constexpr PuppetRow kFallingHead[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"head", "root", 0, ZombieSprite::Head, 0, 2, {kHeadFall, kHeadRoll}},
    {"top", "head", 0, ZombieSprite::SkullTop, 0, 0, {M().rot(-2, 3, 0.25f).x(-5).y(20)}},
    {"jaw", "head", 1, ZombieSprite::Jaw, 0, 0,
     {M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight)}},
};
constexpr PuppetRow kFallingPolevaultHead[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"head", "root", 0, ZombieSprite::Head, 0, 2, {kHeadFall, kHeadRoll}},
    {"top", "head", 0, ZombieSprite::PolevaultHeadband, 0, 0, {M().rot(-2).x(-7).y(14, 12, -0.05f)}},
    {"jaw", "head", 1, ZombieSprite::Jaw, 0, 0,
     {M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
      M().rot(4, -12, -0.2f).x(10.2f).y(-9.5f).pivotAt(kTopRight),
      M().rot(4, -12, -1).x(10.2f).y(-9.5f).pivotAt(kTopRight)}},
};
constexpr PuppetRow kFallingFootballHead[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"head", "root", 0, ZombieSprite::FootballHead, 0, 1, {kHeadFall, kHeadRoll}},
    {"jaw", "head", 0, ZombieSprite::Jaw, 0, 0, {M().rot(4, -12, -0.2f).x(7.2f).y(-7.5f).pivotAt(kTopRight)}},
};
constexpr PuppetRow kFallingNewspaperHead[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"head", "root", 0, ZombieSprite::NewspaperHeadAngry, 0, 3, {kHeadFall, kHeadRoll}},
    {"top", "head", 0, ZombieSprite::BaldTop, 0, 0, {M().x(4).y(30)}},
    {"jaw", "head", 1, ZombieSprite::Jaw, 0, 0, {M().x(10).y(-9)}},
    {"face", "head", 2, ZombieSprite::Glasses, 0, 0, {M().x(-1).y(5)}},
};
constexpr PuppetRow kFallingYetiHead[] = {
    {"root", "", 0, kNoSprite, 0, 1, {kStill}},
    {"head", "root", 0, ZombieSprite::YetiHead, 0, 1, {kHeadFall, kHeadRoll}},
    {"jaw", "head", 0, ZombieSprite::YetiJaw, 0, 0, {M().x(20).y(-10, -13, -0.12f)}},
};

// clang-format on

// A part-dropping kind: its table and the node of the zombie's puppet it comes off.
struct DroppedPart {
    EffectKind kind;
    std::span<const PuppetRow> rows;
    NodePath source;
};

const DroppedPart kDroppedParts[] = {
    {EffectKind::ArmDrop, kArm, kCommonNearForearm},
    {EffectKind::ConeDrop, kConePiece, kCone},
    {EffectKind::BucketDrop, kBucketPiece, kBucket},
    {EffectKind::HelmetDrop, kHelmetPiece, kFootballHelmet},
    {EffectKind::FootballArmDrop, kFootballArm, kFootballFarForearm},
    {EffectKind::NewspaperArmDrop, kNewspaperArm, kNewspaperNearForearm},
    {EffectKind::PolevaultArmDrop, kPolevaultArm, kPolevaultNearForearm},
    {EffectKind::HeadDrop, kFallingHead, kCommonHead},
    {EffectKind::PolevaultHeadDrop, kFallingPolevaultHead, kPolevaultHead},
    {EffectKind::FootballHeadDrop, kFallingFootballHead, kFootballHead},
    {EffectKind::NewspaperHeadDrop, kFallingNewspaperHead, kNewspaperHead},
    {EffectKind::NewspaperDrop, kDroppedPaper, kNewspaperPaper},
    {EffectKind::NewspaperRage, kRageMark, kNewspaperHead},
    {EffectKind::ScreendoorDrop, kDroppedDoor, kScreenDoor},
    {EffectKind::YetiArmDrop, kYetiArm, kYetiNearForearm},
    {EffectKind::YetiHeadDrop, kFallingYetiHead, kYetiHead},
};

Puppet buildSplat(Effect& effect, bool snow) {
    uint8_t& variant = snow ? Effect::snowSplatVariant : Effect::peaSplatVariant;
    const int v = snow ? std::rand() % 20 - 10 : std::rand() % 10 - 7;
    effect.usesPlantSheet = 1;
    effect.tinted = snow ? 1 : 0;
    effect.x += static_cast<float>(v + 10);
    effect.y += static_cast<float>(v + 30);

    std::array<PuppetRow, 7> rows;
    const std::span<const PuppetRow> table = snow ? kSnowPeaSplat : kPeaSplat;
    std::copy(table.begin(), table.end(), rows.begin());
    // The core shows the variant's sprite of its run of four.
    rows[1].sprite = (snow ? PlantSprite::SnowSplat1 : PlantSprite::PeaSplat1) + variant;
    Puppet puppet = buildPuppet(rows, 0);
    variant = static_cast<uint8_t>((variant + 1) % 4);
    return puppet;
}

Puppet buildDroppedPart(const DroppedPart& part, const SpriteNode& source, float facing) {
    const float sx = source.combinedX();
    const float sy = source.combinedY();
    std::vector<PuppetRow> rows(part.rows.begin(), part.rows.end());
    Records& records = rows[1].records;
    for (uint8_t i = 0; i < records.count; ++i) {
        NodeMotion& m = records.at[i];
        m.xStart += sx;
        if (m.xStep != 0) m.xEnd += sx;
        m.yStart += sy;
        if (m.yStep != 0) m.yEnd += sy;
    }
    // The mark is mirrored back for zombies walking towards +x, so it always reads the same.
    if (part.kind == EffectKind::NewspaperRage && facing < 0) {
        records.at[0].scaleXStart = -1;
    }
    return buildPuppet(rows, 0);
}

} // namespace

Puppet buildZombieEffectPuppet(Effect& effect, const Zombie& zombie) {
    const EffectKind kind = effect.kind;
    if (kind == EffectKind::PeaSplat) return buildSplat(effect, false);
    if (kind == EffectKind::SnowPeaSplat) return buildSplat(effect, true);
    if (kind == EffectKind::NewspaperRage) effect.tinted = 0;

    for (const DroppedPart& part : kDroppedParts) {
        if (part.kind != kind) continue;
        // A zombie without the node (no caller makes such a pair) gets the bare root.
        const SpriteNode* source = zombie.puppet ? zombie.puppet->find(part.source) : nullptr;
        if (!source) break;
        return buildDroppedPart(part, *source, zombie.facing);
    }
    return buildPuppet(kBareRoot, 0);
}
