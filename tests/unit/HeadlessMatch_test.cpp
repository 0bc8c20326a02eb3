// The headless match runner prints what the game prints before its window, once, and then the
// final table of the match.
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One walker that no team stops: every team loses 10.
const char* const kWave = "budget 100\nselect zombie 1\nplace 2, 500\n";
const char* const kTeam = "select p1.peashooter\nstart: if never, fire p1\n";

const char* const kTable = "\n\n---------------------------------\n"
                           "-- Final quorvine scores\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "-- \tTeam team         -   -10\n"
                           "---------------------------------\n\n";

TEST(HeadlessMatch, PrintsWhatTheGamePrintsBeforeItsWindowOnceThenTheTable) {
    const std::string dir = makeTempDir();
    writeFile(dir, "wave.zom", kWave);
    writeFile(dir, "team.qtm", kTeam);
    // 2: the compile banners; 6: and the configuration; 60: and the program and wave tables.
    for (const char* level : {"0", "2", "6", "60"}) {
        SCOPED_TRACE(std::string("debug level ") + level);
        const std::vector<std::string> args{"-D",       level,      "-Z",       "wave.zom",
                                            "team.qtm", "team.qtm", "team.qtm", "team.qtm"};
        // Without a display the game ends where its window would open (exit status 2).
        const ProcessResult game = runProgram(QUORVINE_BINARY, args, dir, {{"DISPLAY", {}}});
        ASSERT_EQ(game.status, 2) << game.err;
        const ProcessResult headless = runProgram(QUORVINE_HEADLESS, args, dir);
        EXPECT_EQ(headless.status, 0) << headless.err;
        EXPECT_EQ(headless.out, game.out + kTable);
    }
}

} // namespace
