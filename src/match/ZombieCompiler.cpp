// The zombie-file compiler: budget, match time, level and the wave every team faces.
#include "match/Console.h"
#include "match/Game.h"
#include "match/Scan.h"
#include "match/ScriptFile.h"
#include "match/Vocabulary.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

// One Select line adds at most this many zombies, and a wave holds at most kMaxZombies, so
// that every zombie ID fits its 16 bits.
constexpr uint16_t kMaxSelectCount = 255;
constexpr uint32_t kMaxZombies = 65535;

// The zombie file being compiled, line by line by the grammar of zombie files.
class ZombieCompile {
  public:
    explicit ZombieCompile(Game& game) : game_(game), file_(game.zombieFile, kZombieScript) {}

    void run();

  private:
    void compileLine(const char* line);
    void select(const std::string& typeWord, uint16_t count);
    void place(int16_t lane, int16_t delay);
    void printWave() const;

    Game& game_;
    ScriptFile file_;
    // Every zombie selected so far, per team; index = zombie ID. A zombie is built into its
    // team's wave when a Place line places it, so the ones never placed are never built.
    std::array<std::vector<SelectedZombie>, kTeams> selections_;
    uint32_t selected_ = 0; // the next zombie ID
    std::size_t placed_ = 0;
    bool budgetGiven_ = false;
};

void ZombieCompile::run() {
    file_.open(game_.debugLevel);
    game_.timeLeft = 300000.0f;
    game_.level = 1;

    file_.compileLines([this](const char* line) { compileLine(line); });

    if (!budgetGiven_) {
        std::printf("Error compiling %s\n", file_.name().c_str());
        std::printf("  No budget specification\n");
        fatalError(ErrorCode::ZombieFileInvalid, file_.name().c_str());
    }
    // Zombies selected but never placed are dropped with the compile: the waves hold the
    // placed ones only.
    if (game_.debugLevel > 50) printWave();
}

// A line is of the first kind whose pattern reads all of its fields.
void ZombieCompile::compileLine(const char* line) {
    uint16_t number = 0;
    uint32_t time = 0;
    int16_t lane = 0, delay = 0;
    std::string word;
    if (scan(line, " budget %hu", {&number}) == 1) {
        game_.budget = number;
        budgetGiven_ = true;
    } else if (scan(line, " day %hu", {&number}) == 1 || scan(line, " night %hu", {&number}) == 1) {
        // Levels above 5 are kept; the media code decides what music they get.
        game_.level = static_cast<uint8_t>(number);
    } else if (scan(line, " time %u", {&time}) == 1) {
        game_.timeLeft = static_cast<float>(time);
    } else if (scan(line, " select %s %hu", {&word, &number}) == 2) {
        select(word, number);
    } else if (scan(line, " place %hd, %hd", {&lane, &delay}) == 2) {
        place(lane, delay);
    } else {
        file_.fail("  place command requires 2 arguments (lane, delay)  current command is '%s'",
                   line);
    }
}

void ZombieCompile::select(const std::string& typeWord, uint16_t count) {
    const std::optional<ZombieType> type = lookupZombieType(typeWord);
    if (!type) file_.fail("  Invalid zombie type");
    if (count > kMaxSelectCount || selected_ + count > kMaxZombies)
        file_.fail("  select zombie count must be 0 to 255\n");
    // Each selection draws now what its construction draws, team 0 to 3 in turn.
    for (uint16_t k = 0; k < count; ++k, ++selected_) {
        for (std::vector<SelectedZombie>& selections : selections_)
            selections.push_back(SelectedZombie::select(*type, static_cast<uint16_t>(selected_)));
    }
}

void ZombieCompile::place(int16_t lane, int16_t delay) {
    if (placed_ >= selected_)
        file_.fail("  Cannot place zombies that haven't been selected\n"
                   "  select zombie count - %d, place zombie request - %d",
                   static_cast<int>(selected_), static_cast<int>(placed_ + 1));
    if (lane < 0 || lane >= kRows) file_.fail("  Valid zombie placement is in range [0, 4]\n");
    for (int t = 0; t < kTeams; ++t) {
        Zombie& zombie = game_.zombies[t].emplace_back(selections_[t][placed_]);
        zombie.place(lane, static_cast<float>(delay), static_cast<uint8_t>(t));
    }
    ++placed_;
}

void ZombieCompile::printWave() const {
    std::printf("\nCommands are as follows: \n");
    std::printf("   ID    |   TYPE  | LANE  |  DELAY |  \n");
    for (const Zombie& z : game_.zombies[0]) {
        std::printf("zom-%03u: | ", static_cast<unsigned>(z.id));
        std::printf(" %3u    |", static_cast<unsigned>(z.type));
        std::printf("   %u   |", static_cast<unsigned>(z.lane));
        std::printf("  %4.0f  |", static_cast<double>(z.delay));
        std::printf("\n");
    }
    std::printf("\n");
}

} // namespace

void Game::compileZombies() {
    ZombieCompile(*this).run();
}
