// The headless runner plays the match a player starts, with key S after some title frames or
// with key R.
//
// Chompers at the entry edge show the difference: they bite the zombies that still wait there,
// the first of their row in the board's list. The title screen sorts that list on its first
// frame and every 600 frames after (a zombie in its crowd compares by its crowd spot, any other
// by its lane), the match's first tick sorts it by lane and distance, and R builds it anew in
// the wave's order without a title. Each set-up plays beside three default teams (195 each) on
// the default wave, in a fresh process: which zombies stand in the crowd is counted over the
// whole run.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kDefaults = "-- \tTeam default      -   195\n"
                              "-- \tTeam default      -   195\n"
                              "-- \tTeam default      -   195\n";

TEST(HeadlessMatch, PlaysTheMatchOfTheKeyPressed) {
    const EdgeSetUp setUp;
    const struct {
        std::vector<std::string> args;
        const char* firstLine; // the first team's line of the final table
    } cases[] = {
        // S on the first frame: the one chomper first bites the wave's 22nd zombie, which waits
        // in row 3, the first of that row once the match's first tick has sorted the list.
        {{"edge.qtm"}, "-- \tTeam edge         -  -180\n"},
        {{"--title-frames", "1", "edge.qtm"}, "-- \tTeam edge         -  -180\n"},
        // The last frame after which the key starts the match before the title's second sort
        // (the zoom back to the centre then ends on frame 600, the sort comes on frame 601),
        // and the first after which it does not.
        {{"--title-frames", "585", "edge.qtm"}, "-- \tTeam edge         -  -180\n"},
        {{"--title-frames", "586", "edge.qtm"}, "-- \tTeam edge         -   -60\n"},
        {{"--title-frames", "599", "edge.qtm"}, "-- \tTeam edge         -   -60\n"},
        {{"--title-frames", "600", "edge.qtm"}, "-- \tTeam edge         -   -60\n"},
        {{"--title-frames", "601", "edge.qtm"}, "-- \tTeam edge         -   -60\n"},
        {{"--title-frames", "5000", "edge.qtm"}, "-- \tTeam edge         -   -60\n"},
        // On every row: without that first sort the chompers would bite in the title's order
        // (215).
        {{"ten.qtm"}, "-- \tTeam ten          -   185\n"},
        // R: the wave's order, so the first bite takes the wave's first zombie and no zombie
        // enters; the same after any number of title frames, the options in either order.
        {{"--restart", "edge.qtm"}, "-- \tTeam edge         -    45\n"},
        {{"--restart", "--title-frames", "8333", "edge.qtm"}, "-- \tTeam edge         -    45\n"},
        {{"--title-frames", "5000", "--restart", "edge.qtm"}, "-- \tTeam edge         -    45\n"},
        {{"--restart", "ten.qtm"}, "-- \tTeam ten          -   230\n"},
    };
    // The matches play at the same time.
    std::vector<std::vector<std::string>> runs;
    for (const auto& c : cases) runs.push_back(c.args);
    const std::vector<ProcessResult> results =
        runProgramsAtOnce(QUORVINE_HEADLESS, runs, setUp.dir());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(commandOf(cases[i].args));
        const ProcessResult& r = results[i];
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string(cases[i].firstLine) + kDefaults), std::string::npos)
            << r.out;
    }
}

// On a terminal the runner shows how far a long title has got, on one line that it rewrites, and
// takes the line away before it prints: the screen is left as a file would be, after a long title
// as after a title of one frame, which is over in a moment. (A ten-second match against two
// bucket-heads.)
TEST(HeadlessMatch, ShowsTheTitlesProgressOnATerminal) {
    const EdgeSetUp setUp;
    for (const ProcessResult& plain :
         {expectProgressOnATerminal(
              QUORVINE_HEADLESS, {"--title-frames", kTitleFrames, "-Z", "clock.zom", "default.qtm"},
              setUp.dir(), "Title frame ", 100000000),
          expectOnATerminal(QUORVINE_HEADLESS, {"-Z", "clock.zom", "default.qtm"}, setUp.dir())})
        EXPECT_NE(plain.out.find("-- Final quorvine scores\n"), std::string::npos) << plain.out;
}

} // namespace
