// What a player sees of the headless runner and the title sweep on a terminal when they end
// early: a file error at once, before any long work, and no progress line left behind when the
// player stops them.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    const char* tool;
    std::vector<std::string> args;
};

// A missing team file is reported before any title frame or sort is counted, as the game reports
// it: whatever the work asked for, nothing else is on the screen.
TEST(ToolsOnATerminal, ReportAMissingFileAtOnce) {
    const EdgeSetUp setUp;
    const ToolRun runs[] = {
        {QUORVINE_HEADLESS, {"--title-frames", "100000000", "missing.qtm"}},
        {QUORVINE_TITLE_SWEEP, {"--frames", "10000000", "missing.qtm"}},
        {QUORVINE_TITLE_SWEEP,
         {"--frames", "10000000", "-D", "2", "-Z", "clock.zom", "missing.qtm"}},
    };
    for (const ToolRun& run : runs) {
        SCOPED_TRACE(run.tool + commandOf(run.args));
        const ProcessResult r = runProgramOnTerminal(run.tool, run.args, setUp.dir());
        EXPECT_EQ(r.status, 4);
        const std::string error =
            "\nError: missing.qtm player file not found\nquorvine exited with error code 4\n";
        EXPECT_TRUE(r.out.ends_with(error)) << visible(r.out);
        EXPECT_EQ(r.out.find("\r"), std::string::npos) << visible(r.out);
    }
}

// Stopped while its progress line shows, a tool takes the line away and ends by the signal: the
// runner during a long title, the sweep while it runs its title with a copy of the game playing
// an endless match (from frame 1, the first of the one range).
TEST(ToolsOnATerminal, TakeTheProgressLineAwayWhenStopped) {
    const EdgeSetUp setUp;
    std::filesystem::copy_file(std::string(QUORVINE_FIXTURES) + "/match/endless.zom",
                               setUp.dir() + "/endless.zom");
    const struct {
        ToolRun run;
        const char* progress; // the progress line to stop the tool at
    } cases[] = {
        {{QUORVINE_HEADLESS, {"--title-frames", "100000000", "-Z", "clock.zom", "default.qtm"}},
         "\r\33[KTitle frame "},
        {{QUORVINE_TITLE_SWEEP,
          {"--frames", "1000000", "--jobs", "2", "-Z", "endless.zom", "edge.qtm"}},
         "\r\33[KTitle frame "},
    };
    for (const auto& [run, progress] : cases) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(run.tool + commandOf(run.args) + ", signal " + std::to_string(signal));
            bool sent = false;
            const ProcessResult r = runProgramOnTerminal(
                run.tool, run.args, setUp.dir(), [&](pid_t tool, const std::string& written) {
                    if (!sent && written.find(progress) != std::string::npos) {
                        kill(tool, signal);
                        sent = true;
                    }
                });
            EXPECT_TRUE(sent);
            EXPECT_EQ(r.status, 128 + signal);
            try {
                EXPECT_EQ(screenOf(r.out), "") << visible(r.out);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what() << "\n" << visible(r.out);
            }
        }
    }
}

} // namespace

namespace {

// Whether the process has a handler of its own for the signal, as /proc tells.
bool catches(pid_t pid, int signal) {
    std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

// Whether the process runs the program, and not some other image on its way there.
bool runs(pid_t pid, const std::string& program) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) ==
           std::filesystem::canonical(program);
}

// A tool started to ignore the hang-up (under nohup) keeps ignoring it while it takes its other
// stop signals, and plays on to its table. The hang-up comes once the tool has its handlers.
TEST(ToolSignals, AHangUpIgnoredFromTheStartStaysIgnored) {
    const EdgeSetUp setUp;
    const struct {
        ToolRun run;
        const char* printed; // in what the tool prints at its end
    } cases[] = {
        {{QUORVINE_HEADLESS,
          {"--title-frames", std::to_string(kLongTitleFrames), "-Z", "clock.zom", "edge.qtm"}},
         "-- Final quorvine scores\n"},
        {{QUORVINE_TITLE_SWEEP,
          {"--frames", std::to_string(kLongTitleFrames), "-Z", "clock.zom", "edge.qtm"}},
         "\nPlayed 2 matches"},
    };
    for (const auto& [run, printed] : cases) {
        SCOPED_TRACE(run.tool + commandOf(run.args));
        std::vector<std::string> words{run.tool};
        words.insert(words.end(), run.args.begin(), run.args.end());
        const StartedProgram tool = startProgram("/usr/bin/nohup", words, setUp.dir());
        if (within([&] {
                return (runs(tool.pid, run.tool) && catches(tool.pid, SIGINT)) || ended(tool.pid);
            }))
            kill(tool.pid, SIGHUP);
        const ProcessResult r = finishProgram(tool);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(printed), std::string::npos) << r.out;
    }
}

} // namespace
