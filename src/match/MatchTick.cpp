// One simulation step of a running match and the team-program interpreter.
#include "match/Game.h"

#include <algorithm>
#include <cstddef>

namespace {

// The entry-delay step: one tick in milliseconds, in single precision.
constexpr float kDelayStep = static_cast<float>(kTickMillis);
// The draw-order sort runs every this many match ticks.
constexpr uint32_t kSortPeriod = 60;
// Cooldown of a plant that has been moved to another cell.
constexpr uint16_t kMoveCooldown = 1000;
// After a team's first kQuietReleases releases, every kGroanInterval-th step of its groan
// counter plays one of the kGroanSounds voices from Groan on.
constexpr uint16_t kQuietReleases = 7;
constexpr uint8_t kGroanInterval = 7;
constexpr int kGroanSounds = 11;

bool onBoard(const Zombie& z) {
    return z.state == ZombieState::Walking || z.state == ZombieState::Eating;
}

bool finishedForWave(const Zombie& z) {
    return z.state == ZombieState::Arrived || z.state == ZombieState::Gone;
}

// True when the zombie, on the board, has got past the plant towards the house.
bool passedPlant(const Zombie& z, const Plant& p) {
    return onBoard(z) && p.row < kRows && z.lane == p.row && z.column < p.column;
}

// One team's next zombie enters when its delay has run out.
void releaseNext(Game& g, int t) {
    Team& team = g.teams[t];
    std::vector<Zombie>& list = g.zombies[t];
    if (team.released >= list.size()) {
        team.wavesDone = std::all_of(list.begin(), list.end(), finishedForWave) ? 1 : 0;
        return;
    }
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Zombie& z) { return z.id == team.released; });
    if (it == list.end() || it->state != ZombieState::Waiting) return;
    Zombie& next = *it;

    if (next.delay == kDelayClearBoard) {
        // Waits, without counting down, until no zombie of the team is walking or eating.
        const bool clear = std::all_of(list.begin(), list.end(), [](const Zombie& z) {
            return z.state == ZombieState::Waiting || z.state == ZombieState::Invading ||
                   z.state == ZombieState::Arrived || z.state == ZombieState::Gone;
        });
        if (!clear) return;
    } else {
        const float left = next.delay - kDelayStep;
        if (left > 0) {
            // Whole milliseconds, truncated toward zero; file delays fit 16 bits, so the
            // clamp only guards hand-made values.
            next.delay = static_cast<float>(static_cast<int16_t>(std::min(left, 32767.0f)));
            return;
        }
        next.delay = 0;
    }

    next.state = ZombieState::Walking;
    ++team.released;
    ++team.groanCounter;
    if (g.firstRelease) {
        g.playSound(SoundId::Awooga, 100, true);
        g.firstRelease = 0;
    } else if (next.delay == kDelayClearBoard) {
        g.playSound(SoundId::FinalWave, 100, true);
    } else if (team.groanCounter % kGroanInterval == 0 && team.released > kQuietReleases) {
        const int voice = team.groanCounter % kGroanSounds;
        g.playSound(static_cast<SoundId>(static_cast<int>(SoundId::Groan) + voice), 50, false);
    }
}

template <typename Pred> bool everyPlant(const std::vector<Plant>& plants, Pred pred) {
    return std::all_of(plants.begin(), plants.end(), pred);
}
template <typename Pred> bool somePlant(const std::vector<Plant>& plants, Pred pred) {
    return std::any_of(plants.begin(), plants.end(), pred);
}

bool evaluate(Game& g, int t, const Instruction& s) {
    const std::vector<Plant>& plants = g.plants[t];
    const std::vector<Zombie>& zombies = g.zombies[t];
    const int16_t own = g.scores[t];

    switch (s.condition) {
    case Condition::Always:
        return true;
    case Condition::Never:
        return false;
    case Condition::Winning:
        return std::all_of(g.scores.begin(), g.scores.end(), [&](int16_t v) { return own >= v; });
    case Condition::Losing:
        // The mirror of Winning: no team scores less (a tie counts).
        return std::all_of(g.scores.begin(), g.scores.end(), [&](int16_t v) { return own <= v; });
    default:
        break;
    }

    if (s.conditionOnPlant) {
        const Plant* p = g.findPlant(t, s.conditionPlantId);
        // The team compiler guarantees the plant; a missing one makes nothing true.
        if (!p) return false;
        switch (s.condition) {
        case Condition::Ready:
            return p->state != PlantState::Selected && p->state != PlantState::Dead &&
                   p->cooldown == 0;
        case Condition::Alive:
            return p->health != 0;
        case Condition::Dead:
            return p->health == 0;
        case Condition::Damage:
            return p->health < kPlantHealth[p->type];
        case Condition::Eaten:
            return p->state == PlantState::Dead;
        case Condition::Hit:
            return p->hit != 0;
        case Condition::Score:
            return p->scored != 0;
        case Condition::Empty:
            return std::none_of(zombies.begin(), zombies.end(), [&](const Zombie& z) {
                return onBoard(z) && p->row < kRows && z.lane == p->row;
            });
        case Condition::Passed:
            return std::any_of(zombies.begin(), zombies.end(),
                               [&](const Zombie& z) { return passedPlant(z, *p); });
        default:
            return false;
        }
    }

    switch (s.condition) {
    case Condition::Ready:
        return everyPlant(plants, [](const Plant& p) { return p.cooldown == 0; });
    case Condition::Alive:
        return everyPlant(plants, [](const Plant& p) { return p.health != 0; });
    case Condition::Dead:
        return everyPlant(plants, [](const Plant& p) { return p.health == 0; });
    case Condition::Damage:
        return somePlant(plants, [](const Plant& p) { return p.health < kPlantHealth[p.type]; });
    case Condition::Eaten:
        return somePlant(plants, [](const Plant& p) { return p.state == PlantState::Dead; });
    case Condition::Hit:
        return somePlant(plants, [](const Plant& p) { return p.hit != 0; });
    case Condition::Score:
        return somePlant(plants, [](const Plant& p) { return p.scored != 0; });
    case Condition::Empty:
        return std::none_of(zombies.begin(), zombies.end(), onBoard);
    case Condition::Passed:
        return somePlant(plants, [&](const Plant& p) {
            return std::any_of(zombies.begin(), zombies.end(),
                               [&](const Zombie& z) { return passedPlant(z, p); });
        });
    default:
        return false;
    }
}

void place(Game& g, int t, const Instruction& s) {
    Plant* p = g.findPlant(t, s.plantId);
    const unsigned row = s.opts[0], column = s.opts[1];
    // The team compiler keeps targets within rows 1-5 and columns 1 to kPlaceColumns.
    if (!p || row < 1 || row > kRows || column < 1 || column > kColumns) return;
    if (p->state == PlantState::Dead || p->cooldown != 0) return;
    uint8_t& cell = g.board[t][row - 1][column - 1];
    if (cell != 0) return;
    cell = 1;
    const auto onTeam = static_cast<uint8_t>(t);
    if (p->state != PlantState::Selected) {
        if (p->row < kRows && p->column < kColumns) g.board[t][p->row][p->column] = 0;
        p->plantingTick();
        p->place(onTeam, s.opts[0], s.opts[1]);
        p->cooldown = kMoveCooldown;
    } else {
        p->plantingTick();
        p->place(onTeam, s.opts[0], s.opts[1]);
    }
}

void fire(Game& g, int t, const Instruction& s) {
    Plant* p = g.findPlant(t, s.plantId);
    if (!p || p->state == PlantState::Selected || p->state == PlantState::Dead || p->cooldown != 0)
        return;
    p->act();
    // act() appends effects only, so the plant has not moved.
    p->cooldown = kPlantReload[p->type];
}

// One statement of one team's program.
void runStatement(Game& g, int t) {
    Team& team = g.teams[t];
    if (team.programEnded) return;
    if (team.pc >= team.program.size()) {
        team.programEnded = 1;
        return;
    }
    const Instruction& s = team.program[team.pc];
    bool execute = true;
    if (s.hasCondition) {
        execute = evaluate(g, t, s);
        if (s.negated) execute = !execute;
    }
    if (execute) {
        switch (s.command) {
        case CommandKind::Select:
            break;
        case CommandKind::Place:
            place(g, t, s);
            break;
        case CommandKind::Fire:
            fire(g, t, s);
            break;
        case CommandKind::Goto:
            team.pc = s.opts[0];
            return;
        }
    }
    ++team.pc;
    if (team.pc >= team.program.size()) team.programEnded = 1;
}

// Every zombie, plant and effect of one team acts once.
void updateEntities(Game& g, int t) {
    std::vector<Zombie>& zombies = g.zombies[t];
    for (std::size_t i = 0; i < zombies.size();) {
        // A zombie that passed a portal leaves the list; the next one moves up into index i.
        if (zombies[i].update() == UpdateResult::Transferred)
            g.removeTransferred(t, i);
        else
            ++i;
    }

    std::vector<Plant>& plants = g.plants[t];
    for (std::size_t i = 0; i < plants.size(); ++i) plants[i].update();

    // Updates may append to this list; effects appended here are updated in this pass.
    std::vector<Effect>& effects = g.effects[t];
    for (std::size_t i = 0; i < effects.size();) {
        if (effects[i].finished) {
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            effects[i].update();
            ++i;
        }
    }

    if (g.tickCount % kSortPeriod == 0) {
        std::stable_sort(zombies.begin(), zombies.end());
        std::stable_sort(plants.begin(), plants.end());
        std::stable_sort(effects.begin(), effects.end());
    }
}

} // namespace

void Game::matchTick() {
    if (std::all_of(teams.begin(), teams.end(), [](const Team& t) { return t.wavesDone != 0; })) {
        state = GameState::Over;
        return;
    }
    for (int t = 0; t < kTeams; ++t)
        if (!teams[t].wavesDone) releaseNext(*this, t);
    for (int t = 0; t < kTeams; ++t) runStatement(*this, t);
    for (int t = 0; t < kTeams; ++t) updateEntities(*this, t);
    ++tickCount;
}
