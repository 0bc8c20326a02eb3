// Cost of one match tick: a heavy board, the default match from the example files, and the
// memory of many restarts. Run with ALSOFT_DRIVERS=null; no window is opened.
//
// The heavy board has every cell planted and 150 zombies per team, and comes in bursts of peas:
// every 20 ticks each team's effect list is filled up to 300 with peas, most of which strike
// within five ticks and leave a splat behind, so the lists hold about 130 effects per team on
// average and just over 400 at the peak of a burst (the counters effects_mean and
// effects_peak give what the measured ticks start with).
#include "match/Game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kZombiesPerTeam = 150;
constexpr size_t kPeasPerTeam = 300;
// The peas are topped up every this many ticks; the heavy board is rebuilt after kHeavyRebuild
// ticks, before the zombies have eaten it.
constexpr int kPeaTopUp = 20;
constexpr int kHeavyRebuild = 300;

std::unique_ptr<Game> makeGame(int argc, const char** argv) {
    auto game = std::make_unique<Game>(argc, const_cast<char**>(argv));
    theGame = game.get();
    return game;
}

// Tops a team's effect list up with peas from its plants, spread along their rows.
void addPeas(Game& g, int t) {
    std::vector<Plant>& plants = g.plants[t];
    size_t k = 0;
    while (g.effects[t].size() < kPeasPerTeam) {
        const Plant& p = plants[k % plants.size()];
        g.effects[t].emplace_back(EffectKind::Pea, &p);
        g.effects[t].back().x += p.facing * static_cast<float>((k * 37) % 700);
        ++k;
    }
}

// Every cell but (1, 1) of every board holds a shooter; each team's program fires them in
// turn; 150 tough zombies per team walk in all five lanes.
void buildHeavy(Game& g) {
    for (int t = 0; t < kTeams; ++t) {
        g.zombies[t].clear();
        g.plants[t].clear();
        g.effects[t].clear();
        g.teams[t] = Team{};
        uint16_t id = 1;
        for (uint16_t row = 1; row <= kRows; ++row) {
            for (uint16_t column = 1; column <= kColumns; ++column) {
                if (row == 1 && column == 1) continue;
                const auto type = static_cast<PlantType>(id % 4); // the four shooters
                Plant p(type, id);
                p.place(static_cast<uint8_t>(t), row, column);
                p.activate();
                g.board[t][row - 1][column - 1] = 1;
                g.plants[t].push_back(std::move(p));
                Instruction fire;
                fire.hasCondition = 1;
                fire.conditionOnPlant = 1;
                fire.condition = Condition::Ready;
                fire.conditionPlantId = id;
                fire.command = CommandKind::Fire;
                fire.plantId = id;
                g.teams[t].program.push_back(fire);
                ++id;
            }
        }
        Instruction loop;
        loop.command = CommandKind::Goto;
        g.teams[t].program.push_back(loop);

        for (int i = 0; i < kZombiesPerTeam; ++i) {
            Zombie z(static_cast<ZombieType>(i % 3), static_cast<uint16_t>(i));
            z.place(static_cast<int16_t>(i % kRows), 0, static_cast<uint8_t>(t));
            z.activate();
            z.state = ZombieState::Walking;
            z.health = 30000;
            z.x += (t < 2 ? 1.0f : -1.0f) * static_cast<float>((i * 53) % 900);
            g.zombies[t].push_back(std::move(z));
        }
        g.teams[t].released = kZombiesPerTeam;
        addPeas(g, t);
    }
    g.state = GameState::Running;
    g.tickCount = 0;
}

void setFrameCounters(benchmark::State& state) {
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
    // Percent of one 1/60 s frame taken by a tick: seconds per tick times 6000 (the library
    // prints it with a unit of seconds).
    state.counters["frame_pct"] = benchmark::Counter(
        ticks / 6000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MatchTickHeavy(benchmark::State& state) {
    const char* args[] = {"quorvine", "none.qtm", nullptr};
    auto game = makeGame(2, args);
    std::srand(0);
    buildHeavy(*game);
    int sinceBuild = 0;
    // The effects each measured tick starts with: their sum over ticks and teams, and the
    // longest list of one team.
    size_t effectSum = 0, effectPeak = 0;
    for (auto _ : state) {
        for (int t = 0; t < kTeams; ++t) {
            effectSum += game->effects[t].size();
            effectPeak = std::max(effectPeak, game->effects[t].size());
        }
        game->matchTick();
        if (++sinceBuild % kPeaTopUp == 0) {
            state.PauseTiming();
            if (sinceBuild >= kHeavyRebuild) {
                buildHeavy(*game);
                sinceBuild = 0;
            } else {
                for (int t = 0; t < kTeams; ++t) addPeas(*game, t);
            }
            state.ResumeTiming();
        }
    }
    setFrameCounters(state);
    const auto teamTicks = static_cast<double>(state.iterations()) * kTeams;
    state.counters["effects_mean"] = static_cast<double>(effectSum) / teamTicks;
    state.counters["effects_peak"] = static_cast<double>(effectPeak);
    theGame = nullptr;
}
BENCHMARK(BM_MatchTickHeavy)->Unit(benchmark::kMicrosecond);

// Game arguments for the default match, from inside the examples directory.
const char* kDefaultArgs[] = {"quorvine", "default.qtm", nullptr};

void startDefault(Game& g) {
    g.restart(); // files compiled again, state Running, tick 0
}

void BM_MatchTickDefault(benchmark::State& state) {
    if (chdir(QUORVINE_EXAMPLES) != 0) {
        state.SkipWithError("no examples directory");
        return;
    }
    auto game = makeGame(2, kDefaultArgs);
    game->reset();
    startDefault(*game);
    int64_t matches = 1;
    for (auto _ : state) {
        game->matchTick();
        game->timeLeft = static_cast<float>(static_cast<double>(game->timeLeft) - kTickMillis);
        if (game->timeLeft <= 0 || game->state == GameState::Over) {
            state.PauseTiming();
            startDefault(*game);
            ++matches;
            state.ResumeTiming();
        }
    }
    setFrameCounters(state);
    state.counters["matches"] = static_cast<double>(matches);
    theGame = nullptr;
}
BENCHMARK(BM_MatchTickDefault)->Unit(benchmark::kMicrosecond);

long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Heap in use and resident size after 100 restarts, each followed by 600 ticks of the
// default match, against the same after the first 10.
void BM_RestartMemory(benchmark::State& state) {
    if (chdir(QUORVINE_EXAMPLES) != 0) {
        state.SkipWithError("no examples directory");
        return;
    }
    auto game = makeGame(2, kDefaultArgs);
    game->reset();
    const auto play = [&] {
        startDefault(*game);
        for (int i = 0; i < 600 && game->state == GameState::Running; ++i) game->matchTick();
    };
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) play();
        const size_t heapBefore = mallinfo2().uordblks;
        const long rssBefore = residentKb();
        for (int i = 0; i < 100; ++i) play();
        state.counters["heap_kb_after_10"] = static_cast<double>(heapBefore) / 1024.0;
        state.counters["heap_kb_growth"] =
            (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore)) / 1024;
        state.counters["rss_kb_after_10"] = static_cast<double>(rssBefore);
        state.counters["rss_kb_growth"] = static_cast<double>(residentKb() - rssBefore);
    }
    theGame = nullptr;
}
BENCHMARK(BM_RestartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
