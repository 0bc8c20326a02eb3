// The art gallery: draws every plant type and every zombie type in each of its sequences and
// damage stages, and every effect kind, with the game's own drawing code, and writes one PNG
// picture per plant type, one per zombie type and one of all effects, with a legend
// (index.txt) and a report of blank pictures and of parts drawn apart from their figure
// (report.txt).
//
// Usage: quorvine_gallery [--strict] [output directory]    (default "gallery")
// Run it from a build directory: the sprite sheets and sounds are read from sprites/ and audio/.
// --strict: exit with status 2 when a figure has a detached part (status 1: a blank picture).
#include "Canvas.h"

#include "entities/ZombiePuppet.h"
#include "match/Game.h"
#include "match/Vocabulary.h"

#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Everything stands on the top right board: facing +1, the side the puppets are modelled on.
constexpr uint8_t kTeam = 2;
constexpr int kFrames = 8;    // frames of a sequence side by side
constexpr int kFrameStep = 6; // ticks between two frames
// With 8 frames of 4 ticks the dying row covers ticks 0 to 28.
constexpr int kDyingStep = 4; // a zombie's death lasts 31 ticks

// Indexed by zombie type number; used in file names, titles and effect source labels.
const char* const kZombieFileNames[kZombieTypes] = {
    "regular",   "flag",       "conehead", "polevault", "buckethead",
    "newspaper", "screendoor", "football", "dancing",   "yeti"};

// Names by effect kind number for row labels; a kind missing here is labelled "?". effects() also
// reports each kind listed here, other than Bite, that got no row.
const std::map<int, const char*> kEffectNames = {
    {0, "Pea"},
    {1, "SnowPea"},
    {2, "PeaSplat"},
    {3, "SnowPeaSplat"},
    {4, "Bite"},
    {6, "PlantingMarker"},
    {7, "NutCrumbs"},
    {8, "NutChunks"},
    {9, "DirtBurst"},
    {10, "PortalSwirl"},
    {11, "ArmDrop"},
    {12, "ConeDrop"},
    {13, "BucketDrop"},
    {14, "HelmetDrop"},
    {15, "FootballArmDrop"},
    {16, "NewspaperArmDrop"},
    {17, "PolevaultArmDrop"},
    {18, "HeadDrop"},
    {19, "PolevaultHeadDrop"},
    {20, "FootballHeadDrop"},
    {21, "NewspaperHeadDrop"},
    {22, "NewspaperDrop"},
    {23, "NewspaperRage"},
    {25, "ScreendoorDrop"},
    {26, "YetiArmDrop"},
    {27, "YetiHeadDrop"},
    {28, "StompWave"},
};

// Ticks shown of an effect: its lifetime (the stomp wave: its first two columns; projectiles
// fly until they strike, so a few of their ticks).
int effectLife(int kind) {
    switch (kind) {
    case 0:
    case 1:
        return 28;
    case 2:
    case 3:
        return 10;
    case 6:
        return 30;
    case 7:
    case 8:
    case 9:
        return 15;
    case 10:
        return 40;
    case 11:
    case 15:
    case 16:
    case 17:
    case 26:
        return 20;
    case 12:
    case 13:
    case 14:
    case 22:
    case 23:
    case 25:
        return 30;
    default:
        return 40; // heads, stomp wave
    }
}

// True for every type number up to SnowPea's, so this relies on the shooting plants coming first
// in PlantType.
bool isShooter(int type) {
    return type <= static_cast<int>(PlantType::SnowPea);
}
bool isChomper(int type) {
    return type == static_cast<int>(PlantType::Chomper);
}
bool isNut(int type) {
    return type == static_cast<int>(PlantType::WallNut) ||
           type == static_cast<int>(PlantType::TallNut);
}

// Takes the largest number of motions held by any node of the puppet as its count of sequences.
int sequenceCount(const SpriteNode& node) {
    int n = static_cast<int>(node.motions.size());
    for (const Puppet& c : node.children)
        if (c) n = std::max(n, sequenceCount(*c));
    return n;
}

// Joins tick numbers with commas: {0, 6, 12} gives "0, 6, 12".
std::string ticksText(const std::vector<int>& ticks) {
    std::string s;
    for (int t : ticks) s += (s.empty() ? "" : ", ") + std::to_string(t);
    return s;
}

// Builds every picture on the live game's board. Its Canvas member reads the game's window and
// sheets when constructed, so a Gallery can only be made once the window is open and resources are
// loaded. Pictures add to blankCount, problems, detached and legend as they are made; writeReports
// turns these into index.txt and report.txt and must run last.
class Gallery {
  public:
    explicit Gallery(std::string dir) : out(std::move(dir)) {}

    void plants() {
        for (int type = 0; type < kPlantTypes; ++type) plantPicture(type);
    }
    void zombies() {
        for (int type = 0; type < kZombieTypes; ++type) zombiePicture(type);
    }
    void effects();
    bool writeReports();

    // Blank frames, effect kinds with no drawn frame and pictures that could not be written; main
    // exits with status 1 when this is above zero.
    int blankCount = 0;
    // Set only by writeReports, to the number of distinct detached-part findings.
    int detachedCount = 0;

  private:
    // ---- Entities on the gallery board, standing at the origin.
    void clearBoard() {
        // Empties every team's lists; a capacity of four lets up to four entries be added without
        // moving earlier ones, so references returned by addPlant and addZombie stay valid.
        for (int t = 0; t < kTeams; ++t) {
            theGame->zombies[t].clear();
            theGame->plants[t].clear();
            theGame->effects[t].clear();
            theGame->zombies[t].reserve(4);
            theGame->plants[t].reserve(4);
        }
    }
    Plant& addPlant(int type) {
        auto& list = theGame->plants[kTeam];
        // The second constructor argument is the entity's index in its list.
        list.emplace_back(static_cast<PlantType>(type), static_cast<uint16_t>(list.size()));
        Plant& p = list.back();
        // Placed through the game, then moved to the origin so captures are centred; Active is
        // also the state effects() restores after hiding a plant.
        p.place(kTeam, 1, 1);
        p.x = p.y = p.stageX = p.stageY = 0;
        p.state = PlantState::Active;
        return p;
    }
    Zombie& addZombie(int type) {
        auto& list = theGame->zombies[kTeam];
        list.emplace_back(static_cast<ZombieType>(type), static_cast<uint16_t>(list.size()));
        Zombie& z = list.back();
        z.place(0, 0, kTeam);
        z.x = z.y = z.stageX = z.stageY = 0;
        return z;
    }
    Zombie& addWalkingZombie(int type) {
        Zombie& z = addZombie(type);
        z.activate();
        z.state = ZombieState::Walking;
        return z;
    }
    static void applyThresholds(Zombie& z, size_t count) {
        // Applies the first count thresholds in order, removing each as it is applied; stops early
        // when none are left.
        for (size_t k = 0; k < count && !z.damageThresholds.empty(); ++k) {
            z.onDamageThreshold(z.damageThresholds.front());
            z.damageThresholds.erase(z.damageThresholds.begin());
        }
    }
    // Runs a polevault's vault or a yeti's leap to its end, back at the origin.
    static void jumpThrough(Zombie& z) {
        // The first call starts the jump and further calls advance it until jumpTicks is back at
        // 0; the position the jump changed is then reset to the origin.
        z.jump();
        while (z.jumpTicks != 0) z.jump();
        z.x = z.y = 0;
    }

    // ---- Capture.
    struct Checked {
        // What check() needs for the part map: the puppet root, its facing for mirroring, and the
        // sheet whose silhouette to use.
        const SpriteNode* puppet;
        float facing;
        SheetId sheet;
    };
    // Frames of a row: one capture, then `step` ticks of `tick` before each next one.
    Row frames(const std::string& picture, const std::string& label, int step,
               const std::function<void()>& tick, const Checked& figure) {
        // With kFrames 8 and step 6 the frames are at ticks 0, 6, ..., 42. Each frame is captured
        // before it is checked, because the part map redraws the same framebuffer.
        Row row;
        row.label = label;
        std::vector<int> ticks;
        for (int f = 0; f < kFrames; ++f) {
            if (f > 0)
                for (int k = 0; k < step; ++k) tick();
            ticks.push_back(f * step);
            row.cells.push_back(capture(picture, label));
            check(picture, label, f * step, figure);
        }
        row.label += " -- ticks " + ticksText(ticks);
        return row;
    }
    Shot capture(const std::string& picture, const std::string& label) {
        Shot s = canvas.captureEntities();
        if (s.empty()) {
            ++blankCount;
            problems.push_back(picture + ", " + label + ": a frame shows nothing");
        }
        // A clipped figure is listed as a problem but does not count as blank.
        if (s.clipped)
            problems.push_back(picture + ", " + label + ": the figure reaches the canvas edge");
        return s;
    }
    void check(const std::string& picture, const std::string& label, int tick, const Checked& f) {
        // Plant shadows, zombie shadows and the hidden sprite are kept out of the part map.
        const std::vector<uint16_t> ignored =
            f.sheet == SheetId::Plants ? std::vector<uint16_t>{kPlantShadow}
                                       : std::vector<uint16_t>{kZombieShadow, kHiddenSprite};
        for (const DetachedPart& d :
             canvas.findDetachedParts(*f.puppet, f.facing, f.sheet, ignored)) {
            char where[160];
            std::snprintf(where, sizeof where,
                          "%d px at x %d..%d, y %d..%d, about %d px from the body", d.pixels,
                          d.left, d.right, d.bottom, d.top, d.gap);
            // Keyed by picture, row and node list, so one part seen in several frames is a single
            // finding with all its ticks; its place text is kept from the first tick only.
            Finding& found = detached[picture + " | " + label + " | " + d.sprites];
            if (found.ticks.empty()) found.where = where;
            found.ticks.push_back(tick);
        }
    }
    void save(Picture& picture) {
        const std::string path = out + "/" + picture.name + ".png";
        // A write failure counts towards blankCount, so main exits with status 1.
        if (!savePicture(picture, path)) {
            ++blankCount;
            problems.push_back(path + ": could not be written");
        }
        // Each legend entry lists the picture's rows with their labels, tick lists included.
        std::string text = picture.name + ".png: " + picture.title + "\n";
        for (size_t r = 0; r < picture.rows.size(); ++r)
            text += "  row " + std::to_string(r + 1) + ": " + picture.rows[r].label + "\n";
        legend.push_back(text);
        std::printf("wrote %s (%zu rows)\n", path.c_str(), picture.rows.size());
        std::fflush(stdout);
    }

    void plantPicture(int type);
    void zombiePicture(int type);
    void effectRows(std::map<int, Row>& rows, const std::string& source,
                    const std::function<void()>& hideSource,
                    const std::function<void()>& showSource);

    static constexpr uint16_t kPlantShadow = spriteIndex(PlantSprite::Shadow);
    static constexpr uint16_t kZombieShadow = spriteIndex(ZombieSprite::Shadow);

    std::string out;
    Canvas canvas;
    struct Finding {
        std::vector<int> ticks;
        std::string where;
    };
    // Ordered by key, so the report lists findings sorted by picture, row and nodes.
    std::map<std::string, Finding> detached;
    std::vector<std::string> problems;
    std::vector<std::string> legend;
};

void Gallery::plantPicture(int type) {
    Picture pic;
    pic.name = "plant-" + std::to_string(type) + "-" + kPlantNames[type][0];
    pic.title = std::string("plant type ") + std::to_string(type) + " (" + kPlantNames[type][0] +
                "), facing +1";
    const auto figure = [](const Plant& p) {
        return Checked{p.puppet.get(), p.facing, SheetId::Plants};
    };

    clearBoard();
    int sequences = 0;
    {
        Plant& p = addPlant(type);
        // The sequence count read from this first plant's puppet is used for every later row.
        sequences = sequenceCount(*p.puppet);
        pic.rows.push_back(frames(
            pic.name, "idle (s0)", kFrameStep, [&p] { p.puppet->animate(); }, figure(p)));
    }
    // Each sequence row starts on a fresh board so nothing from an earlier row carries over; rows
    // run from sequence 2 up, and sequence 1 gets none.
    for (int n = 2; n < sequences; ++n) {
        clearBoard();
        Plant& p = addPlant(type);
        std::string label = "sequence s" + std::to_string(n);
        if (n == 2 && (isShooter(type) || isChomper(type))) {
            // The action starts as the fire command starts it.
            p.act();
            label = isChomper(type) ? "bite lunge (s2)" : "shot (s2)";
        } else if (n == 3 && isChomper(type)) {
            // A real catch: a zombie waits in the Chomper's cell and the lunge bites it.
            Zombie& prey = addWalkingZombie(0);
            // A walking regular zombie stands in the plant's own row and column; after 20 acts
            // p.hit tells whether the bite took it, and the zombie is removed so the frames show
            // the plant alone.
            prey.lane = p.row;
            prey.column = p.column;
            for (int k = 0; k < 20; ++k) p.act();
            if (!p.hit) problems.push_back(pic.name + ": the chomper caught nothing");
            theGame->zombies[kTeam].clear();
            label = "chewing after a catch (s3)";
        } else {
            p.puppet->setSequence(static_cast<uint8_t>(n));
        }
        // Effects made while setting up the row are dropped, so the frames show only the plant.
        theGame->effects[kTeam].clear();
        pic.rows.push_back(frames(
            pic.name, label, kFrameStep, [&p] { p.puppet->animate(); }, figure(p)));
    }
    if (isNut(type)) {
        // Bites stop the sway; the body shows the next damaged look at each threshold.
        const size_t stages = Plant(static_cast<PlantType>(type), 0).damageThresholds.size();
        for (size_t k = 0; k <= stages; ++k) {
            clearBoard();
            Plant& p = addPlant(type);
            p.bitten();
            std::string label = "bitten";
            for (size_t s = 0; s < k; ++s) {
                p.onDamageThreshold(p.damageThresholds.front());
                // The label takes each threshold's value before it is erased from the list.
                label += ", damage threshold " + std::to_string(p.damageThresholds.front());
                p.damageThresholds.erase(p.damageThresholds.begin());
            }
            theGame->effects[kTeam].clear();
            pic.rows.push_back(frames(
                pic.name, label, kFrameStep, [&p] { p.puppet->animate(); }, figure(p)));
        }
    }
    // Leaves the board empty once the picture's rows are made.
    clearBoard();
    save(pic);
}

void Gallery::zombiePicture(int type) {
    Picture pic;
    pic.name = "zombie-" + std::to_string(type) + "-" + kZombieFileNames[type];
    pic.title = std::string("zombie type ") + std::to_string(type) + " (" + kZombieFileNames[type] +
                "), facing +1";
    const auto figure = [](const Zombie& z) {
        return Checked{z.puppet.get(), z.facing, SheetId::Zombies};
    };
    // Returns a tick that animates z; it holds z by reference, so z must stay on the board until
    // its row is made.
    const auto animate = [](Zombie& z) { return [&z] { z.puppet->animate(); }; };

    clearBoard();
    int sequences = 0;
    {
        Zombie& z = addZombie(type);
        sequences = sequenceCount(*z.puppet);
        pic.rows.push_back(frames(pic.name, "idle (s0)", kFrameStep, animate(z), figure(z)));
    }
    // One row per sequence from 1 up, each from a fresh walking zombie.
    for (int n = 1; n < sequences; ++n) {
        clearBoard();
        Zombie& z = addWalkingZombie(type);
        std::string label = "sequence s" + std::to_string(n);
        std::function<void()> tick = animate(z);
        switch (n) {
        case 1:
            label = "walk (s1)";
            break;
        case 2:
            z.state = ZombieState::Eating;
            z.puppet->setSequence(ZombieSequence::Eat);
            label = "eat (s2)";
            break;
        case 3:
            z.state = ZombieState::Invading;
            z.puppet->setSequence(ZombieSequence::House);
            label = "in the house (s3)";
            break;
        case 4:
            // The jump itself, held at the origin (the game also lifts and carries the zombie).
            z.jump();
            // Each tick advances the jump and puts the zombie back at the origin so it stays
            // inside the capture.
            tick = [&z] {
                z.jump();
                z.x = z.y = 0;
            };
            label = "jump (s4)";
            break;
        default:
            z.puppet->setSequence(static_cast<uint8_t>(n));
            break;
        }
        pic.rows.push_back(frames(pic.name, label, kFrameStep, tick, figure(z)));
    }
    // Only puppets with more than four sequences have a jump, so only they get a row of walking
    // after it.
    if (sequences > 4) {
        clearBoard();
        Zombie& z = addWalkingZombie(type);
        jumpThrough(z);
        theGame->effects[kTeam].clear();
        pic.rows.push_back(
            frames(pic.name, "walk after the jump (s1)", kFrameStep, animate(z), figure(z)));
    }
    // Row k applies the first k thresholds, labelled with their values from
    // kZombieDamageThresholds.
    const size_t stages = Zombie(static_cast<ZombieType>(type), 0).damageThresholds.size();
    for (size_t k = 1; k <= stages; ++k) {
        clearBoard();
        Zombie& z = addWalkingZombie(type);
        std::string label = "walk after damage threshold";
        for (size_t s = 0; s < k; ++s)
            label += (s ? ", " : " ") + std::to_string(kZombieDamageThresholds[type][s]);
        applyThresholds(z, k);
        theGame->effects[kTeam].clear();
        pic.rows.push_back(frames(pic.name, label, kFrameStep, animate(z), figure(z)));
    }
    {
        clearBoard();
        Zombie& z = addWalkingZombie(type);
        // All thresholds are applied first, then die() starts the death and each further call
        // advances it, kDyingStep ticks per frame.
        applyThresholds(z, stages);
        z.die();
        theGame->effects[kTeam].clear();
        pic.rows.push_back(frames(
            pic.name, "dying, head dropped", kDyingStep, [&z] { z.die(); }, figure(z)));
    }
    clearBoard();
    save(pic);
}

// Turns the effects that the last action appended to the gallery board into rows, one per
// kind not shown yet: first the source with the effects as they were made, then the effects
// alone over their lifetime.
void Gallery::effectRows(std::map<int, Row>& rows, const std::string& source,
                         const std::function<void()>& hideSource,
                         const std::function<void()>& showSource) {
    // Takes the board's effects out so only one kind is on the board at a time; kinds are gathered
    // in order of first appearance, skipping kinds that already have a row, so each kind's row
    // comes from the first source that makes it.
    std::vector<Effect> made = std::move(theGame->effects[kTeam]);
    theGame->effects[kTeam].clear();
    std::vector<int> kinds;
    for (const Effect& e : made) {
        const int kind = static_cast<int>(e.kind);
        if (!rows.count(kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    for (int kind : kinds) {
        std::vector<Effect>& list = theGame->effects[kTeam];
        list.clear();
        // Only effects of this kind that have a puppet are put back; the rest stay in made and are
        // discarded with it.
        for (Effect& e : made)
            if (static_cast<int>(e.kind) == kind && e.puppet) list.push_back(std::move(e));
        const std::string name = kEffectNames.count(kind) ? kEffectNames.at(kind) : "?";
        Row row;
        const std::string picture = "effects";
        const std::string label = "kind " + std::to_string(kind) + " " + name + " (x" +
                                  std::to_string(list.size()) + ") from " + source;
        // Column 1 is captured before the source is hidden.
        row.cells.push_back(canvas.captureEntities());
        hideSource();
        const int life = effectLife(kind);
        std::vector<int> ticks;
        int now = 0;
        bool drawn = false;
        for (int f = 0; f < kFrames; ++f) {
            // Spreads the frames evenly from tick 0 to the lifetime, rounding: for life 28 the
            // targets are 0, 4, 8, ..., 28; for life 10 they are 0, 1, 3, 4, 6, 7, 9, 10.
            const int target = (f * life + (kFrames - 1) / 2) / (kFrames - 1);
            for (; now < target; ++now) {
                for (Effect& e : list) {
                    if (kind <= 1)
                        e.puppet->animate(); // a projectile's flight would leave the cell
                    else if (!e.finished)
                        e.update();
                }
            }
            ticks.push_back(now);
            row.cells.push_back(canvas.captureEntities());
            // drawn looks only at the alone frames; column 1 also shows the source.
            drawn = drawn || !row.cells.back().empty();
        }
        showSource();
        // The stomp wave has no picture of its own.
        if (!drawn && kind != static_cast<int>(EffectKind::StompWave)) {
            ++blankCount;
            problems.push_back("effects, " + label + ": no frame shows anything");
        }
        row.label = label + " -- column 1: with its source as made; columns 2-" +
                    std::to_string(kFrames + 1) + ": alone at ticks " + ticksText(ticks);
        // Rows are keyed by kind, so the picture lists them in kind order.
        rows[kind] = std::move(row);
        // Leaves the board without effects for the next kind or call.
        list.clear();
    }
}

void Gallery::effects() {
    std::map<int, Row> rows;
    // ---- Made by plants.
    for (int type : {0, 3, 5, 7}) {
        clearBoard();
        Plant& p = addPlant(type);
        const std::string source = kPlantNames[type][0];
        // Hiding sets the plant to Selected so the alone frames show the effects without it;
        // showing sets it back to Active.
        const auto hide = [&p] { p.state = PlantState::Selected; };
        const auto show = [&p] { p.state = PlantState::Active; };
        auto& list = theGame->effects[kTeam];
        // Appends an effect with the plant as its source; effectRows then takes whatever is on the
        // board.
        const auto make = [&](EffectKind k) { list.emplace_back(k, &p); };
        switch (static_cast<PlantType>(type)) {
        case PlantType::Peashooter:
            make(EffectKind::Pea);
            effectRows(rows, source, hide, show);
            // Each effect is made and turned into rows before the next, so each row's label names
            // the action that made it.
            make(EffectKind::PlantingMarker);
            effectRows(rows, source + ", moved away", hide, show);
            make(EffectKind::DirtBurst);
            effectRows(rows, source + ", planted", hide, show);
            break;
        case PlantType::SnowPea:
            make(EffectKind::SnowPea);
            effectRows(rows, source, hide, show);
            break;
        case PlantType::WallNut:
            // Rows come from whatever effects bitten() and the first threshold put on the board.
            p.bitten();
            effectRows(rows, source + ", bitten", hide, show);
            p.onDamageThreshold(p.damageThresholds.front());
            effectRows(rows, source + ", first damage threshold", hide, show);
            break;
        default:
            make(EffectKind::PortalSwirl);
            effectRows(rows, source + ", passed", hide, show);
            break;
        }
    }
    // ---- Made by zombies: the splats, then every part as the zombie loses it.
    for (int type = 0; type < kZombieTypes; ++type) {
        clearBoard();
        Zombie& z = addWalkingZombie(type);
        const std::string name = kZombieFileNames[type];
        ZombieState saved = z.state;
        // saved is captured by reference, so show restores whatever state the zombie had when it
        // was hidden.
        const auto hide = [&z, &saved] {
            saved = z.state;
            z.state = ZombieState::Waiting; // the entity pass skips it
        };
        const auto show = [&z, &saved] { z.state = saved; };
        // Only the regular zombie is struck by the splats, since each kind gets a single row
        // anyway.
        if (type == 0) {
            for (EffectKind k : {EffectKind::PeaSplat, EffectKind::SnowPeaSplat}) {
                theGame->effects[kTeam].emplace_back(k, &z);
                effectRows(rows, name + ", struck", hide, show);
            }
        }
        // Thresholds are applied one at a time so each row is labelled with the threshold that
        // made its effects.
        while (!z.damageThresholds.empty()) {
            const uint16_t value = z.damageThresholds.front();
            applyThresholds(z, 1);
            effectRows(rows, name + ", damage threshold " + std::to_string(value), hide, show);
        }
        // Jumpers are run through their jump to show what landing makes.
        if (sequenceCount(*z.puppet) > 4) {
            jumpThrough(z);
            effectRows(rows, name + ", landed", hide, show);
        }
        z.die();
        effectRows(rows, name + ", dying", hide, show);
    }
    clearBoard();

    Picture pic;
    pic.name = "effects";
    pic.title = "every effect kind that draws (4 Bite is never drawn; 5 and 24 are unused)";
    // Each effect row is sized to its own content, since effects differ widely in size.
    pic.boxPerRow = true;
    for (auto& [kind, row] : rows) pic.rows.push_back(std::move(row));
    // Every named kind other than Bite that got no row becomes a problem.
    for (const auto& [kind, name] : kEffectNames)
        if (kind != static_cast<int>(EffectKind::Bite) && !rows.count(kind))
            problems.push_back(std::string("effects: no row for kind ") + std::to_string(kind) +
                               " " + name);
    save(pic);
}

bool Gallery::writeReports() {
    // Counts distinct findings by picture, row and node list, not the frames they occur in.
    detachedCount = static_cast<int>(detached.size());
    std::string index = "Quorvine art gallery. Every picture is a grid: one row per sequence or "
                        "look, frames side by side; the short grey marks on the cell edges show "
                        "the entity's origin. 1 pixel = 1 world unit.\n\n";
    for (const std::string& s : legend) index += s + "\n";

    std::string report;
    // The column header is written only when there are detached parts.
    if (!detached.empty())
        report = "Detached parts: picture | row | the nodes of the part (sprite index, child path "
                 "from the puppet root) | ticks | size and place in world units from the "
                 "entity's origin (x towards the entry edge, y up). Shadows are left out.\n";
    for (const std::string& p : problems) report += "problem: " + p + "\n";
    for (const auto& [key, f] : detached)
        report += "detached: " + key + " | ticks " + ticksText(f.ticks) + " | " + f.where + "\n";
    // An empty report still gets a line saying so.
    if (report.empty()) report = "no problems found\n";

    bool ok = true;
    // A file that cannot be opened sets ok to false, but the other file is still tried.
    for (const auto& [file, text] :
         {std::pair{"index.txt", index}, std::pair{"report.txt", report}}) {
        FILE* f = std::fopen((out + "/" + file).c_str(), "w");
        if (!f) {
            ok = false;
            continue;
        }
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // The report is also echoed to standard output.
    std::fputs(report.c_str(), stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // The gallery plays no sound; without a sound device the audio library still decodes.
    setenv("ALSOFT_DRIVERS", "null", 0);
    bool strict = false;
    std::string dir = "gallery";
    // Any argument other than --strict is taken as the directory, the last one winning.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--strict") == 0)
            strict = true;
        else
            dir = argv[i];
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    // The game's command line wants a team file; the gallery never compiles one.
    char name[] = "quorvine_gallery";
    char team[] = "default.qtm";
    char* gameArgs[] = {name, team, nullptr};
    // argc 2 with a null-terminated argument array, as a command line would give.
    Game game(2, gameArgs);
    // theGame is set before the window and resources are loaded and before the Gallery is built,
    // since its Canvas reads the game when constructed.
    theGame = &game;
    game.initWindow();
    game.loadResources();

    Gallery gallery(dir);
    gallery.plants();
    gallery.zombies();
    gallery.effects();
    const bool written = gallery.writeReports();
    game.window.close();
    theGame = nullptr;
    // A blank picture or a failed report gives status 1 even with --strict; detached parts give 2
    // only with --strict.
    if (!written || gallery.blankCount > 0) return 1;
    if (strict && gallery.detachedCount > 0) return 2;
    return 0;
}
