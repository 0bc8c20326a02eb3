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
        std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/clock.zom",
                                   dir() + "/clock.zom");
        writeFile(dir(), "edge.qtm",
                  "select p1.chomper\nplace p1 3, 12\nstart: bite p1\ngoto start\n");
    }
    const std::string& dir() const { return scratch.path(); }
};

// The words of a command line, for failure messages.
std::string commandOf(const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += " " + a;
    return command;
}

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

TEST(HeadlessMatch, HelpAndUsageErrors) {
    const EdgeSetUp setUp;
    // Help where the game takes it: a last word that begins with -h or --help, or -h or a word
    // that begins with --help where an option may stand. The runner's usage, its options, then
    // the game's; help wins over a runner option it refuses.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-h"},
                                                 {"--restart", "--help"},
                                                 {"edge.qtm", "-h"},
                                                 {"edge.qtm", "-hx"},
                                                 {"edge.qtm", "-help"},
                                                 {"--restart", "-W", "800", "--helpme", "edge.qtm"},
                                                 {"--title-frames", "0", "edge.qtm", "-h"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, args, setUp.dir());
        EXPECT_EQ(r.status, 0);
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
    // key is taken from the title's first frame on), and words the game would refuse, are
    // refused before anything is played: the reason and the runner's usage line, with the
    // game's status for a usage error.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } refused[] = {
        {{"--title-frames", "0", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--title-frames", "-1", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--restart", "--title-frames", "two", "edge.qtm"},
         "--title-frames takes a whole number from 1 to"},
        {{"--title-frames", "7x", "edge.qtm"}, "--title-frames takes a whole number from 1 to"},
        {{"--title-frames"}, "--title-frames needs a number\n"},
        {{}, "The game takes its options in pairs, then one or four team files.\n"},
        {{"--restart"}, "The game takes its options in pairs, then one or four team files.\n"},
        // A help word the game does not take for one: it stands where a team file must.
        {{"edge.qtm", "-h", "default.qtm"},
         "The game takes its options in pairs, then one or four team files.\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(commandOf(c.args));
        const ProcessResult r = runProgram(QUORVINE_HEADLESS, c.args, setUp.dir());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.reason, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("\nUsage: quorvine_headless [--title-frames <n>]"), std::string::npos)
            << r.err;
    }
}

// What a tool wrote on its terminal: its progress line, starting with what the first call
// writes, cleared at the end, and nothing that moves to a new line.
void expectProgressLine(const std::string& terminal, const std::string& first) {
    const std::string clear = "\r\33[K";
    EXPECT_EQ(terminal.rfind(clear + first, 0), 0u) << terminal;
    EXPECT_TRUE(terminal.size() >= clear.size() &&
                terminal.compare(terminal.size() - clear.size(), clear.size(), clear) == 0)
        << terminal;
    EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
}

// On a terminal the runner shows how far the title has got on standard error while the title
// frames play, and takes the line away before the final table. (A ten-second match against two
// bucket-heads.)
TEST(HeadlessMatch, ShowsTheTitlesProgressOnATerminal) {
    const EdgeSetUp setUp;
    const std::vector<std::string> args{"--title-frames", "600", "-Z", "clock.zom", "default.qtm"};
    const ProcessResult plain = runProgram(QUORVINE_HEADLESS, args, setUp.dir());
    const ProcessResult r = runProgramOnTerminal(QUORVINE_HEADLESS, args, setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(plain.err, "");
    EXPECT_NE(r.out.find("-- Final quorvine scores\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out, plain.out);
    expectProgressLine(r.err, "Title frame 1 of 600");
}

// What the sweep over the title's first 600 frames of one chomper at (3, 12) prints.
const std::string kSweepOfTheFirst600Frames =
    "S after frame      at 60 fps    sorts    edge  default  default  default\n"
    "1-585          0:00.0-0:09.8        1    -180      195      195      195\n"
    "586-600        0:09.8-0:10.0        2     -60      195      195      195\n"
    "\n"
    "2 ranges of frames: S after any frame of a range starts the match from the same "
    "lists of zombies and plants.\n"
    "Played 4 matches, after the first and the last frame of each range.\n"
    "4 of 4 started as predicted: after the title sorts counted for their frame, from "
    "the lists the title had after that many sorts.\n"
    "Each range led to one final table.\n"
    "The title's lists took a new order at each of its first 2 sorts, all that were "
    "followed (--sorts): later sorts may leave new ones.\n";

// The sweep over the title's first 600 frames: the zoom after an S on frame 586 or later passes
// frame 601, where the title sorts again. Standard error stays empty when it is no terminal.
TEST(TitleSweep, GroupsTheFramesByTheMatchTheyStart) {
    const EdgeSetUp setUp;
    const ProcessResult r = runProgram(
        QUORVINE_TITLE_SWEEP, {"--frames", "600", "--sorts", "2", "edge.qtm"}, setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kSweepOfTheFirst600Frames);
}

// A team named after a long path keeps its scores, under a column as wide as its name: a
// chomper at the entry edge of row 4 bites the second bucket-head of a ten-second match while it
// waits there.
TEST(TitleSweep, PrintsEveryScoreWhateverTheNamesLength) {
    const EdgeSetUp setUp;
    const std::string folder = "a_rather_long_directory_name";
    std::filesystem::create_directory(setUp.dir() + "/" + folder);
    writeFile(setUp.dir() + "/" + folder, "a_rather_long_team_file_name.qtm",
              "select p1.chomper\nplace p1 4, 12\nstart: bite p1\ngoto start\n");
    const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP,
                                       {"--frames", "2", "--jobs", "2", "--sorts", "1", "-Z",
                                        "clock.zom", folder + "/a_rather_long_team_file_name.qtm"},
                                       setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("S after frame  at 60 fps    sorts  "
                         "a_rather_long_directory_name/a_rather_long_team_file_name  default  "
                         "default  default\n"
                         "1-2               0:00.0        1" +
                         std::string(58, ' ') + "5        0        0        0\n"),
              std::string::npos)
        << r.out;
}

TEST(TitleSweep, HelpAndUsageErrors) {
    const EdgeSetUp setUp;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "2", "edge.qtm", "-help"}, {"--every", "-h"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind("Usage: quorvine_title_sweep [--frames <n>]", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("\n--jobs <n> "), std::string::npos) << r.out;
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frames", "0", "edge.qtm"}, {"--jobs"}}) {
        SCOPED_TRACE(commandOf(args));
        const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(args[0] + " takes a whole number from 1 to ", 0), 0u) << r.err;
    }
}

// On a terminal the sweep shows how far it has got on standard error, on one line that it
// rewrites and takes away before the table; the table is the same as without a terminal.
TEST(TitleSweep, ShowsProgressOnATerminal) {
    const EdgeSetUp setUp;
    const std::vector<std::string> args{"--frames", "600",       "--sorts",    "2",
                                        "-Z",       "clock.zom", "default.qtm"};
    const ProcessResult plain = runProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
    const ProcessResult r = runProgramOnTerminal(QUORVINE_TITLE_SWEEP, args, setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nPlayed 4 matches"), std::string::npos) << r.out;
    EXPECT_EQ(r.out, plain.out);
    expectProgressLine(r.err, "Counting the sorts before each match: frame 1 of 600");
}

} // namespace
