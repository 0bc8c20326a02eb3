// The title sweep groups the frames key S can come after by the lists of zombies and plants the
// match starts from, and plays the match of each group to its final table.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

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
