// The headless runner plays the match a player starts, with key S after some title frames or
// with key R, and the title sweep groups the frames S can come after by the match they start.
//
// Chompers at the entry edge show the difference: they bite the zombies that still wait there,
// the first of their row in the board's list. The title screen sorts that list on its first
// frame and every 600 frames after (a zombie in its crowd compares by its crowd spot, any other
// by its lane), the match's first tick sorts it by lane and distance, and R builds it anew in
// the wave's order without a title. Each set-up plays beside three default teams (195 each) on
// the default wave, in a fresh process: which zombies stand in the crowd is counted over the
// whole run.
#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kDefaults = "-- \tTeam default      -   195\n"
                              "-- \tTeam default      -   195\n"
                              "-- \tTeam default      -   195\n";

// A working directory with the default files, one chomper at (3, 12) as edge.qtm, and the ten
// chompers of both edge columns as ten.qtm.
struct EdgeSetUp {
    TempDir scratch;
    EdgeSetUp() {
        const std::string examples = QUORVINE_EXAMPLES;
        for (const char* file : {"default.zom", "default.qtm"})
            std::filesystem::copy_file(examples + "/" + file, dir() + "/" + file);
        std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/edge_chompers.qtm",
                                   dir() + "/ten.qtm");
        writeFile(dir(), "edge.qtm",
                  "select p1.chomper\nplace p1 3, 12\nstart: bite p1\ngoto start\n");
    }
    const std::string& dir() const { return scratch.path(); }
};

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
        std::string command;
        for (const std::string& a : cases[i].args) command += " " + a;
        SCOPED_TRACE(command);
        const ProcessResult& r = results[i];
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string(cases[i].firstLine) + kDefaults), std::string::npos)
            << r.out;
    }
}

TEST(HeadlessMatch, HelpAndUsageErrors) {
    const EdgeSetUp setUp;
    // Help wherever it is asked for: the runner's usage, its options, then the game's.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, {"--restart", "--help"}, {"edge.qtm", "-h"}}) {
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, args, setUp.dir());
        EXPECT_EQ(r.status, 0) << args.back();
        EXPECT_EQ(r.out.rfind("Usage: quorvine_headless [--title-frames <n>] [--restart] [game "
                              "options] <file1>",
                              0),
                  0u)
            << r.out;
        for (const char* line : {"\n--title-frames <n> ", "\n--restart ",
                                 "\n-Z <file>, --zom <file>            Zombie file"})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }

    // A runner option without its number, or with one that is not a whole number from 1 up (the
    // key is taken from the title's first frame on), is refused before anything is played, with
    // the game's status for a usage error.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--title-frames", "0", "edge.qtm"},
          {"--title-frames", "-1", "edge.qtm"},
          {"--restart", "--title-frames", "two", "edge.qtm"},
          {"--title-frames", "7x", "edge.qtm"},
          {"--title-frames"}}) {
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, args, setUp.dir());
        EXPECT_EQ(r.status, 1) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_NE(r.err.find("\nUsage: quorvine_headless [--title-frames <n>]"), std::string::npos)
            << r.err;
    }
}

// The sweep over the title's first 600 frames: the zoom after an S on frame 586 or later passes
// frame 601, where the title sorts again.
TEST(TitleSweep, GroupsTheFramesByTheMatchTheyStart) {
    const EdgeSetUp setUp;
    const ProcessResult r = runProgram(
        QUORVINE_TITLE_SWEEP, {"--frames", "600", "--sorts", "2", "edge.qtm"}, setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("S after frame    sorts    edge  default  default  default\n"
                         "1-585                1    -180      195      195      195\n"
                         "586-600              2     -60      195      195      195\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("4 of 4 started after the camera's number of sorts from the title's "
                         "lists after as many sorts; 0 ranges led to more than one final table"),
              std::string::npos)
        << r.out;
}

} // namespace
