// The copies of the game a tool runs: each collected as it ends, and every one in play ended
// with the tool when the tool is stopped.
#include "GameCopies.h"
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The process IDs printed, one a line.
std::vector<pid_t> pidsIn(const std::string& out) {
    std::istringstream lines(out);
    std::vector<pid_t> pids;
    for (pid_t pid; lines >> pid;) pids.push_back(pid);
    return pids;
}

// The copies, as many as expected, are gone; any left running is ended here.
void expectEnded(const std::vector<pid_t>& copies, size_t expected) {
    EXPECT_EQ(copies.size(), expected);
    for (const pid_t copy : copies) {
        const bool running = kill(copy, 0) == 0 || errno != ESRCH;
        EXPECT_FALSE(running) << "copy " << copy << " left running";
        if (running) kill(copy, SIGKILL);
    }
}

// A stop finds the copies in play however many have come and gone before them: more copies
// than the tool can run at once end and are collected, then three copies wait for good, and
// SIGTERM stops the tool. The tool, in a child of the test, prints the process IDs of its copies
// in play before it is stopped.
TEST(GameCopies, AStopEndsTheCopiesInPlayAfterManyHaveEnded) {
    const ProcessResult r = runInChild([] {
        Progress progress;
        GameCopies copies("a tool", 3, progress);
        for (size_t n = 0; n < GameCopies::kMost + 10; ++n) {
            copies.start("a copy that ends at once", n, [](int) {});
            copies.collect([](int, unsigned long) { return true; });
        }
        for (unsigned long n = 0; n < 3; ++n)
            copies.start("a copy that waits", n, [](int) {
                for (;;) pause();
            });
        for (const pid_t copy : childrenOf(getpid())) std::printf("%d\n", copy);
        std::fflush(stdout);
        std::raise(SIGTERM);
    });
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_EQ(r.err, "");
    expectEnded(pidsIn(r.out), 3);
}

// A copy that fails ends the tool: its name, the work and how the copy ended on standard error,
// status 3, and the other copies stopped.
TEST(GameCopies, ACopyThatFailsEndsTheTool) {
    const ProcessResult r = runInChild([] {
        Progress progress;
        GameCopies copies("a tool", 2, progress);
        copies.start("a copy that waits", 0, [](int) {
            for (;;) pause();
        });
        copies.start("the match after frame 7", 7, [](int) { std::_Exit(9); });
        for (const pid_t copy : childrenOf(getpid())) std::printf("%d\n", copy);
        std::fflush(stdout);
        copies.collect([](int, unsigned long) { return true; });
    });
    EXPECT_EQ(r.status, kCopyFailed);
    EXPECT_EQ(r.err, "a tool: the match after frame 7 failed: its copy of the game ended with "
                     "status 9\n");
    expectEnded(pidsIn(r.out), 2);
}

} // namespace
