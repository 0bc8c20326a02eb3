// Compile times: four team files of 255 statements each and a wave of 1000 zombies, the work
// of a match reset (and of every restart); and one long team program of labelled gotos.
#include "match/Game.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const char* const kTypes[] = {"pea", "double", "quad", "snow", "chomper", "nut", "tall", "portal"};
const char* const kConditions[] = {"ready", "alive",   "dead",   "damage", "eaten", "hit",
                                   "score", "winning", "losing", "empty",  "passed"};

// One formatted line of a script file.
template <typename... Args> std::string line(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// 24 plants, a dozen initial placements, then 255 statements of every form.
std::string teamFile() {
    std::string text = "# benchmark team\n";
    for (int i = 1; i <= 24; ++i) text += line("select p%d.%s\n", i, kTypes[i % 8]);
    for (int i = 1; i <= 12; ++i) text += line("place p%d %d, %d\n", i, 1 + i % 5, 2 + i / 5);
    text += "start: if not p1.empty, fire p1\n";
    for (int s = 1; s < 255; ++s) {
        const int p = 1 + s % 24;
        const char* c = kConditions[s % 11];
        switch (s % 6) {
        case 0:
            text += line("l%d: if p%d.%s, fire p%d\n", s, p, c, p);
            break;
        case 1:
            text += line("if not p%d.%s, shoot p%d\n", p, c, p);
            break;
        case 2:
            text += line("if %s, move p%d %d, 9\n", c, p, 1 + s % 5);
            break;
        case 3:
            text += s == 3 ? line("if not %s, goto start\n", c)
                           : line("if not %s, goto l%d\n", c, s - 3);
            break;
        case 4:
            text += line("use p%d 2, 3\n", p);
            break;
        default:
            text += line("bite p%d\n", p);
            break;
        }
    }
    return text;
}

// 1000 zombies of every type in lanes 0 to 4.
std::string zombieFile() {
    const char* const types[] = {"zombie", "flag",   "cone", "pole",  "bucket",
                                 "news",   "screen", "foot", "dance", "yeti"};
    std::string text = "budget 65535\nday 3\ntime 300000\n";
    for (int k = 0; k < 10; ++k) {
        text += line("select %s 100\n", types[k]);
        for (int i = 0; i < 100; ++i) text += line("place %d, %d\n", (k + i) % 5, i * 37 % 4000);
    }
    return text;
}

std::string writeScratch(const std::string& dir, const char* name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return path;
}

// The benchmark's script files, in a scratch folder that lives as long as the object.
struct Files {
    std::string dir, zombies, teams[4];
    Files() {
        const char* tmp = std::getenv("TMPDIR");
        const std::string root = tmp && *tmp ? tmp : "/tmp";
        dir = root + "/quorvine-bench-XXXXXX";
        if (!mkdtemp(dir.data())) {
            std::fprintf(stderr, "cannot make a scratch folder in %s: %s\n", root.c_str(),
                         std::strerror(errno));
            std::abort();
        }
        zombies = writeScratch(dir, "wave.zom", zombieFile());
        const char* names[] = {"a.qtm", "b.qtm", "c.qtm", "d.qtm"};
        for (int t = 0; t < 4; ++t) teams[t] = writeScratch(dir, names[t], teamFile());
    }
    ~Files() { std::filesystem::remove_all(dir); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
};

std::unique_ptr<Game> makeGame(Files& f) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string args[] = {"quorvine", "-Z",       f.zombies, f.teams[0],
                          f.teams[1], f.teams[2], f.teams[3]};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), args[6].data(), nullptr};
    auto game = std::make_unique<Game>(7, argv);
    theGame = game.get();
    return game;
}

void clearLists(Game& g) {
    for (int t = 0; t < kTeams; ++t) {
        g.zombies[t].clear();
        g.plants[t].clear();
        g.teams[t].program.clear();
    }
}

// One match reset's compile work: the wave, then the four team files. Emptying the lists of
// the previous compile (as a restart does) is timed separately below.
void BM_CompileMatch(benchmark::State& state) {
    Files files;
    auto game = makeGame(files);
    for (auto _ : state) {
        state.PauseTiming();
        clearLists(*game);
        state.ResumeTiming();
        game->reset();
        benchmark::DoNotOptimize(game->teams[3].program.data());
    }
    state.counters["zombies"] = static_cast<double>(game->zombies[0].size());
    state.counters["statements"] = static_cast<double>(game->teams[0].program.size());
}
BENCHMARK(BM_CompileMatch)->Unit(benchmark::kMillisecond);

void BM_ClearCompiledMatch(benchmark::State& state) {
    Files files;
    auto game = makeGame(files);
    for (auto _ : state) {
        state.PauseTiming();
        game->reset();
        state.ResumeTiming();
        clearLists(*game);
    }
}
BENCHMARK(BM_ClearCompiledMatch)->Unit(benchmark::kMillisecond);

void BM_CompileTeams(benchmark::State& state) {
    Files files;
    auto game = makeGame(files);
    for (auto _ : state) {
        for (int t = 0; t < kTeams; ++t) {
            game->plants[t].clear();
            game->teams[t].program.clear();
        }
        std::memset(game->board, 0, sizeof game->board);
        game->budget = 65535;
        game->compileTeams();
    }
}
BENCHMARK(BM_CompileTeams)->Unit(benchmark::kMillisecond);

void BM_CompileZombies(benchmark::State& state) {
    Files files;
    auto game = makeGame(files);
    for (auto _ : state) {
        for (auto& wave : game->zombies) wave.clear();
        game->compileZombies();
    }
}
BENCHMARK(BM_CompileZombies)->Unit(benchmark::kMillisecond);

// A program of n labelled statements, each a goto to a label elsewhere in the file (forward
// and backward), so that every label is both declared and looked up. 65535 statements is the
// longest program a team file may hold.
std::string labelledProgram(int n) {
    std::string text = "start: goto l1\n";
    for (int s = 1; s < n; ++s) {
        const int target = 1 + static_cast<int>(static_cast<int64_t>(s) * 7919 % (n - 1));
        text += line("l%d: goto l%d\n", s, target);
    }
    return text;
}

void BM_CompileLabelledProgram(benchmark::State& state) {
    Files files;
    const std::string big =
        writeScratch(files.dir, "big.qtm", labelledProgram(static_cast<int>(state.range(0))));
    auto game = makeGame(files);
    game->teamFiles[0] = big;
    game->budget = 0;
    for (auto _ : state) {
        game->teams[0].program.clear();
        game->compileTeam(0);
    }
    state.counters["statements"] = static_cast<double>(game->teams[0].program.size());
}
BENCHMARK(BM_CompileLabelledProgram)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(65535)
    ->Unit(benchmark::kMillisecond);

} // namespace

// main() comes with the other benchmarks of this executable.
