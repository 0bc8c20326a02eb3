// The title sweep groups the frames key S can come after by the lists of zombies and plants the
// match starts from, and plays the match of each group to its final table.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the sweep over the title's first 600 frames of one chomper at (3, 12) prints.
const std::string kSweepOfTheFirst600Frames =
    "S after frame      at 60 fps  sorts    edge  default  default  default\n"
    "1-585          0:00.0-0:09.8      1    -180      195      195      195\n"
    "586-600        0:09.8-0:10.0      2     -60      195      195      195\n"
    "\n"
    "2 ranges of frames: S after any frame of a range starts the match from the same "
    "lists of zombies and plants.\n"
    "Played 4 matches, after the first and the last frame of each range.\n"
    "4 of 4 started as predicted: after the sorts counted for their frame, from the lists "
    "that many sorts leave.\n"
    "Each range led to one final table.\n"
    "The title's lists took a new order at each of the 2 sorts followed: later sorts may leave "
    "new ones (--sorts above 2 follows them).\n";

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

// Sweeps whose every copy must start its match after the sorts and from the lists predicted.
// Twelve walkers a board keep the lists changing, two orders taking turns from the fourth sort
// on: the sorts after the sixth are predicted from that repeat. The last frame, 4683, is the
// first whose zoom ends on a sort's frame one frame after the zoom of the frame before it (on
// frame 4801, the ninth sort's). Over fewer frames the sweep says how many would reach every
// order. Without zombies the lists never change: the one range holds
// frames with 1 to 6 sorts, and two matches are played.
TEST(TitleSweep, EveryCopyStartsAsPredicted) {
    const EdgeSetUp setUp;
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/crowd.zom",
                               setUp.dir() + "/crowd.zom");
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/empty.zom",
                               setUp.dir() + "/empty.zom");
    const std::string heading =
        "S after frame      at 60 fps  sorts    edge  default  default  default\n";
    const std::string ranges = " of frames: S after any frame of a range starts the match from "
                               "the same lists of zombies and plants.\n";
    const std::string played = ", after the first and the last frame of each range.\n";
    const std::string predicted = " started as predicted: after the sorts counted for their "
                                  "frame, from the lists that many sorts leave.\n"
                                  "Each range led to one final table.\n";
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--frames", "4683", "-Z", "crowd.zom", "edge.qtm"},
         heading + "1-4683         0:00.0-1:18.1    1-9       5        0        0        0\n\n" +
             "9 ranges" + ranges + "Played 17 matches" + played + "17 of 17" + predicted +
             "The title's lists after sort 6 (frame 3001) are those after sort 4: from sort 4 on "
             "they repeat every 2 sorts, so the title leaves 5 different lists in all, however "
             "long it shows.\n"
             "The frames swept reach all of them: S after any later frame starts from the lists "
             "of one of the rows above.\n"},
        // Frames up to 2000 come before the fifth sort (frame 2401); S after frame 2340 starts
        // the match on frame 2400, after frame 2341 on frame 2402.
        {{"--frames", "2000", "-Z", "crowd.zom", "edge.qtm"},
         heading + "1-2000         0:00.0-0:33.3    1-4       5        0        0        0\n\n" +
             "4 ranges" + ranges + "Played 8 matches" + played + "8 of 8" + predicted +
             "The title's lists after sort 6 (frame 3001) are those after sort 4: from sort 4 on "
             "they repeat every 2 sorts, so the title leaves 5 different lists in all, however "
             "long it shows.\n"
             "The frames swept reach 4 of them; --frames 2341 reaches all 5.\n"},
        // Fewer sorts asked for than those frames need: the lists are followed as far as the
        // frames need, and no repeat is found by then.
        {{"--frames", "2000", "--sorts", "2", "-Z", "crowd.zom", "edge.qtm"},
         heading + "1-2000         0:00.0-0:33.3    1-4       5        0        0        0\n\n" +
             "4 ranges" + ranges + "Played 8 matches" + played + "8 of 8" + predicted +
             "The title's lists took a new order at each of the 4 sorts followed: later sorts may "
             "leave new ones (--sorts above 4 follows them).\n"},
        {{"--frames", "3000", "-Z", "empty.zom", "edge.qtm"},
         heading + "1-3000         0:00.0-0:50.0    1-6       0        0        0        0\n\n" +
             "1 range" + ranges + "Played 2 matches" + played + "2 of 2" + predicted +
             "The title's lists after sort 2 (frame 601) are those after sort 1: from sort 1 on "
             "every sort leaves them as they are, so the title leaves one list in all, however "
             "long it shows.\n"
             "The frames swept reach it: S after any later frame starts from the lists of one of "
             "the rows above.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandOf(c.args));
        const ProcessResult r = runProgram(QUORVINE_TITLE_SWEEP, c.args, setUp.dir());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// The default wave's lists, whose figures the reference gives: each of the first 196 sorts
// leaves lists that no earlier sort left, the 197th (on frame 117601) leaves the 195th's again,
// and the frames up to 116926 reach all 196. A sweep over two frames finds them; the wave's match
// is cut to a second, which the title's lists do not depend on.
TEST(TitleSweep, FollowsTheDefaultWavesListsToTheirRepeat) {
    const EdgeSetUp setUp;
    const std::string wave = readFile(std::string(QUORVINE_EXAMPLES) + "/default.zom");
    const size_t time = wave.find("\ntime 300000\n");
    ASSERT_NE(time, std::string::npos) << "the default wave's time line";
    writeFile(setUp.dir(), "second.zom",
              wave.substr(0, time) + "\ntime 1000\n" + wave.substr(time + 13));
    const ProcessResult r = runProgram(
        QUORVINE_TITLE_SWEEP, {"--frames", "2", "-Z", "second.zom", "edge.qtm"}, setUp.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "S after frame  at 60 fps  sorts    edge  default  default  default\n"
              "1-2               0:00.0      1       5        0        0        0\n"
              "\n"
              "1 range of frames: S after any frame of a range starts the match from the same "
              "lists of zombies and plants.\n"
              "Played 2 matches, after the first and the last frame of each range.\n"
              "2 of 2 started as predicted: after the sorts counted for their frame, from the "
              "lists that many sorts leave.\n"
              "Each range led to one final table.\n"
              "The title's lists after sort 197 (frame 117601) are those after sort 195: from "
              "sort 195 on they repeat every 2 sorts, so the title leaves 196 different lists in "
              "all, however long it shows.\n"
              "The frames swept reach 1 of them; --frames 116926 reaches all 196.\n");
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
    EXPECT_NE(r.out.find("S after frame  at 60 fps  sorts  "
                         "a_rather_long_directory_name/a_rather_long_team_file_name  default  "
                         "default  default\n"
                         "1-2               0:00.0      1" +
                         std::string(58, ' ') + "5        0        0        0\n"),
              std::string::npos)
        << r.out;
}

// On a terminal the sweep shows how far it has got, on one line that it rewrites and takes away
// before it prints: the screen is left as a file would be. The compile banners of -D 2 come
// before any progress, each on a line of its own. A sweep over two frames without zombies is
// over in a moment: the screen it leaves is the same, whether a line showed on the way or not.
TEST(TitleSweep, ShowsProgressOnATerminal) {
    const EdgeSetUp setUp;
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/empty.zom",
                               setUp.dir() + "/empty.zom");
    for (const ProcessResult& plain :
         {expectProgressOnATerminal(QUORVINE_TITLE_SWEEP,
                                    {"--frames", kTitleFrames, "--sorts", "2", "-D", "2", "-Z",
                                     "clock.zom", "default.qtm"},
                                    setUp.dir(), "Title frame ", 10000000),
          expectOnATerminal(QUORVINE_TITLE_SWEEP,
                            {"--frames", "2", "-Z", "empty.zom", "default.qtm"}, setUp.dir())})
        EXPECT_NE(plain.out.find("\nPlayed 2 matches"), std::string::npos) << plain.out;
}

// While the title runs on, the progress line counts a match as played once its copy has ended:
// the empty wave's match after frame 1 ends on its second tick, long before the title's end. The
// sweep is stopped once the line has counted it.
TEST(TitleSweep, CountsAMatchAsPlayedOnceItHasEnded) {
    const EdgeSetUp setUp;
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/empty.zom",
                               setUp.dir() + "/empty.zom");
    const std::vector<std::string> args{"--frames", kMinuteOfTitleFrames, "-Z", "empty.zom",
                                        "edge.qtm"};
    const std::string counted = "; matches: 1 played, 0 playing, 1 to come";
    bool seen = false;
    const ProcessResult r = runProgramOnTerminal(
        QUORVINE_TITLE_SWEEP, args, setUp.dir(), [&](pid_t sweep, const std::string& written) {
            if (!seen && written.find(counted) != std::string::npos) {
                seen = true;
                kill(sweep, SIGINT);
            }
        });
    EXPECT_TRUE(seen) << "no line that reads \"" << counted << "\"\n" << visible(r.out);
    EXPECT_EQ(r.status, 128 + SIGINT);
}

// Stopped, the sweep stops every copy of the game it runs at once and ends as a stopped program
// does; when a copy fails, the sweep names it and stops the others. Three copies play endless
// matches.
TEST(TitleSweep, StopsEveryCopyWhenStopped) {
    const EdgeSetUp setUp;
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/endless.zom",
                               setUp.dir() + "/endless.zom");
    const std::vector<std::string> args{"--frames", "3",  "--every",     "--jobs",
                                        "3",        "-Z", "endless.zom", "edge.qtm"};
    const struct {
        const char* name;
        int signal;
        bool toCopy; // sent to a copy of the game instead of the sweep
        int status;
    } cases[] = {
        {"SIGTERM", SIGTERM, false, 128 + SIGTERM},
        {"SIGINT", SIGINT, false, 128 + SIGINT},
        {"SIGHUP", SIGHUP, false, 128 + SIGHUP},
        {"SIGKILL to a copy", SIGKILL, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StartedProgram sweep = startProgram(QUORVINE_TITLE_SWEEP, args, setUp.dir());
        std::vector<ProcessTag> copies;
        const bool started = within([&] {
            copies = childrenOf(sweep.pid);
            return copies.size() == 3;
        });
        EXPECT_TRUE(started) << copies.size() << " copies of the game running";
        if (started) kill(c.toCopy ? copies.front().pid : sweep.pid, c.signal);
        if (!within([&] { return ended(sweep.pid); })) {
            ADD_FAILURE() << "the sweep is still running";
            kill(sweep.pid, SIGKILL);
        }
        const ProcessResult r = finishProgram(sweep);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
        if (c.toCopy)
            EXPECT_TRUE(r.err.starts_with("quorvine_title_sweep: the match after frame ") &&
                        r.err.ends_with(" failed: its copy of the game was ended by signal 9\n"))
                << r.err;
        else
            EXPECT_EQ(r.err, "");
        expectEnded(copies);
    }
}

} // namespace
