// The shipped team and zombie files compile, on every board, against the default wave.
#include "CompileHarness.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>

namespace {

const std::string kExamples = QUORVINE_EXAMPLES;

std::vector<std::string> teamFiles() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(kExamples.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.ends_with(".qtm")) names.push_back(kExamples + "/" + name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Examples, DefaultWaveIsAFiveMinuteMatch) {
    const std::string def = kExamples + "/default.qtm";
    auto game = harness::compile({"-Z", kExamples + "/default.zom", def, def, def, def});
    ASSERT_TRUE(game);
    EXPECT_EQ(game->timeLeft, 300000.0f);
    EXPECT_GE(game->budget, game->teams[0].spent);
    EXPECT_GE(game->zombies[0].size(), 30u);
    // Zombies enter over most of the five minutes; the final wave waits for a clear board.
    float total = 0;
    int waits = 0;
    for (const Zombie& z : game->zombies[0]) {
        if (z.delay == -1.0f)
            ++waits;
        else
            total += z.delay;
    }
    EXPECT_GT(total, 120000.0f);
    EXPECT_LT(total, 300000.0f);
    EXPECT_EQ(waits, 1);
}

TEST(Examples, EveryTeamFileCompilesOnEveryBoard) {
    const std::vector<std::string> files = teamFiles();
    ASSERT_GE(files.size(), 4u); // the default team and the samples
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        auto game = harness::compile({"-Z", kExamples + "/default.zom", file, file, file, file});
        ASSERT_TRUE(game);
        for (int t = 0; t < kTeams; ++t) {
            EXPECT_FALSE(game->plants[t].empty());
            EXPECT_FALSE(game->teams[t].program.empty());
        }
    }
    // All samples together, as four teams of one match.
    std::vector<std::string> args = {"-Z", kExamples + "/default.zom"};
    for (size_t i = 0; i < kTeams; ++i) args.push_back(files[i % files.size()]);
    EXPECT_TRUE(harness::compile(args));
}

// The samples lie beside the binary, as the default files do, so that a match of them starts
// from the build directory by their bare names, and the teams are named after them.
TEST(Examples, SampleTeamsPlayByNameFromTheBuildDirectory) {
    const std::string build = QUORVINE_BUILD_DIR;
    for (const char* file : {"default.qtm", "default.zom", "sniper.qtm", "portals.qtm",
                             "gardener.qtm", "chompers.qtm"}) {
        SCOPED_TRACE(file);
        const std::string copy = readFile(build + "/" + file);
        EXPECT_FALSE(copy.empty());
        EXPECT_EQ(copy, readFile(kExamples + "/" + file));
    }
    const std::vector<std::string> samples = {"sniper.qtm", "portals.qtm", "gardener.qtm",
                                              "chompers.qtm"};
    // The real binary compiles all four, then stops where the window would open.
    std::vector<std::string> args = {"-D", "6"};
    args.insert(args.end(), samples.begin(), samples.end());
    const ProcessResult r = runProgram(QUORVINE_BINARY, args, build, {{"DISPLAY", std::nullopt}});
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_NE(r.out.find("Compiling team file sniper.qtm\n"
                         "Compiling team file portals.qtm\n"
                         "Compiling team file gardener.qtm\n"
                         "Compiling team file chompers.qtm\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, "\nError: initSDL failed: no display (DISPLAY is not set)\n"
                     "quorvine exited with error code 2\n");
    const ProcessResult names = harness::startUp(build, samples, [](Game& g) {
        for (const Team& team : g.teams) std::printf("%s|", team.name.c_str());
    });
    EXPECT_EQ(names.status, 0) << names.out << names.err;
    EXPECT_EQ(names.out, "sniper|portals|gardener|chompers|");
}

} // namespace
