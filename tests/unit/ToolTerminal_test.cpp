// What a player sees of the headless runner and the title sweep on a terminal when they end
// early: a file error at once, before any long work, and no progress line left behind when the
// player stops them.
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <csignal>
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

// Stopped while its progress line shows, a tool takes the line away and ends by the signal.
TEST(ToolsOnATerminal, TakeTheProgressLineAwayWhenStopped) {
    const EdgeSetUp setUp;
    const ToolRun runs[] = {
        {QUORVINE_HEADLESS, {"--title-frames", "100000000", "-Z", "clock.zom", "default.qtm"}},
        {QUORVINE_TITLE_SWEEP, {"--frames", "10000000", "-Z", "clock.zom", "default.qtm"}},
    };
    for (const ToolRun& run : runs) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(run.tool + commandOf(run.args) + ", signal " + std::to_string(signal));
            bool sent = false;
            const ProcessResult r = runProgramOnTerminal(
                run.tool, run.args, setUp.dir(), [&](pid_t tool, const std::string& written) {
                    if (!sent && written.find("\r\33[K") != std::string::npos) {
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
