// A program a test runs never outlives the test: at its deadline it is killed with every process
// it started, and the run fails the test with its own message.
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using std::chrono::seconds;

// A child that starts a process of its own and then waits for good, as that process does: out of
// time, the run throws, and neither of them runs afterwards. The child tells the test both their
// process IDs through a pipe.
TEST(Subprocess, AChildOutOfTimeEndsWithAllItStarted) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_THROW(runInChild(
                     [&] {
                         const pid_t started = fork();
                         if (started == 0)
                             for (;;) pause();
                         const std::string pids =
                             std::to_string(getpid()) + " " + std::to_string(started) + "\n";
                         if (write(ends[1], pids.data(), pids.size()) < 0) std::_Exit(2);
                         for (;;) pause();
                     },
                     seconds(1)),
                 OutOfTime);
    close(ends[1]);
    char text[64] = {};
    ASSERT_GT(read(ends[0], text, sizeof text - 1), 0) << "the child told nothing";
    close(ends[0]);
    std::istringstream words(text);
    pid_t child = 0, started = 0;
    words >> child >> started;
    for (const pid_t pid : {child, started}) {
        EXPECT_TRUE(within([&] { return ended(pid); })) << pid << " still runs";
        if (!ended(pid)) kill(pid, SIGKILL);
    }
}

// A program on a terminal whose own child keeps the terminal open: both are killed at the
// deadline, and the test learns of it instead of reading the terminal for good. The watch sees
// the child's process ID, which the shell prints.
TEST(Subprocess, AProgramOnATerminalOutOfTimeEndsWithAllItStarted) {
    std::vector<ProcessTag> started;
    try {
        runProgramOnTerminal(
            "/bin/sh", {"-c", "sleep 600 & echo \"child $!\"; exec sleep 600"}, ".",
            [&](pid_t program, const std::string& written) {
                if (!started.empty() || written.find('\n') == std::string::npos) return;
                std::istringstream words(written.substr(written.find("child ") + 6));
                pid_t child = 0;
                words >> child;
                for (const ProcessTag& p : childrenOf(program))
                    if (p.pid == child) started.push_back(p);
            },
            seconds(1));
        ADD_FAILURE() << "the run ended in time";
    } catch (const OutOfTime& e) {
        EXPECT_EQ(std::string(e.what()), "sh -c sleep 600 & echo \"child $!\"; exec sleep 600 had "
                                         "not ended 1 s after it started: it and every process it "
                                         "started were killed");
    }
    ASSERT_EQ(started.size(), 1u) << "the shell's child was not seen";
    const bool running = stillRuns(started.front());
    EXPECT_FALSE(running);
    if (running) kill(started.front().pid, SIGKILL);
}

} // namespace
