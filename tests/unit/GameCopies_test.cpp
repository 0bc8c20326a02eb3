// The copies of the game a tool runs: each collected as it ends, and every one in play ended
// with the tool when the tool is stopped.
#include "GameCopies.h"
#include "support/ToolSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pty.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// For a tool that never ends: well above the 8 minutes the stop test took with the sanitizers at
// 5% of one processor, on a machine busy with a whole test run beside it, and below ctest's
// 25-minute timeout, so that the test fails with its own message.
constexpr std::chrono::seconds kDeadline = std::chrono::minutes(20);

// The tool's copies, as it printed them: a process ID and a start time a line.
std::vector<ProcessTag> copiesIn(const std::string& out) {
    std::istringstream lines(out);
    std::vector<ProcessTag> copies;
    for (ProcessTag copy; lines >> copy.pid >> copy.start;) copies.push_back(copy);
    return copies;
}

// For a tool with a few copies: well above the seconds such a test takes with the sanitizers at
// 5% of one processor, so that a tool that waits for good fails the test in minutes.
constexpr std::chrono::seconds kShortDeadline = std::chrono::minutes(2);

// Prints the tool's copies, for copiesIn.
void printCopies() {
    for (const ProcessTag& copy : childrenOf(getpid()))
        std::printf("%d %llu\n", copy.pid, copy.start);
    std::fflush(stdout);
}

// A stop finds the copies in play however many have come and gone before them: more copies
// than the tool can run at once end and are collected, then three copies wait for good, one of
// them suspended, and SIGTERM stops the tool. The tool, in a child of the test, prints its
// copies in play before it is stopped.
TEST(GameCopies, AStopEndsTheCopiesInPlayAfterManyHaveEnded) {
    const ProcessResult r = runInChild(
        [] {
            Progress progress;
            GameCopies copies("a tool", 3, progress);
            for (size_t n = 0; n < GameCopies::kMost + 10; ++n) {
                copies.start("a copy that ends at once", n, [](int) {});
                copies.collect([](int, unsigned long) { return true; });
            }
            for (unsigned long n = 0; n < 2; ++n)
                copies.start("a copy that waits", n, [](int) {
                    for (;;) pause();
                });
            copies.start("a suspended copy", 2, [](int) {
                for (;;) raise(SIGSTOP);
            });
            within([] {
                for (const ProcessTag& copy : childrenOf(getpid()))
                    if (suspended(copy.pid)) return true;
                return false;
            });
            printCopies();
            std::raise(SIGTERM);
        },
        kDeadline);
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<ProcessTag> copies = copiesIn(r.out);
    EXPECT_EQ(copies.size(), 3u) << r.out;
    expectEnded(copies);
}

// Collecting the copies that have ended takes every one of them, and only them, without waiting:
// two copies end at once, and a third, started after them, writes its report and is suspended
// for good. The tool prints the tags it collected, and ends at once if it takes the third.
TEST(GameCopies, CollectsTheCopiesThatHaveEndedWithoutWaiting) {
    const ProcessResult r = runInChild(
        [] {
            Progress progress;
            GameCopies copies("a tool", 3, progress);
            copies.start("a copy that ends at once", 1, [](int) {});
            copies.start("another copy that ends at once", 2, [](int) {});
            copies.start("a copy that reports and waits", 3, [](int report) {
                send(report, "x", 1);
                for (;;) raise(SIGSTOP);
            });
            const bool atRest = within([] {
                size_t endedCopies = 0, suspendedCopies = 0;
                for (const ProcessTag& copy : childrenOf(getpid())) {
                    endedCopies += ended(copy.pid) ? 1 : 0;
                    suspendedCopies += suspended(copy.pid) ? 1 : 0;
                }
                return endedCopies == 2 && suspendedCopies == 1;
            });
            if (!atRest) std::printf("the copies did not come to rest\n");
            std::set<unsigned long> collected;
            copies.collectEnded([&](int, unsigned long tag) {
                if (tag == 3) {
                    std::printf("collected the copy that waits\n");
                    std::fflush(stdout);
                    std::_Exit(1);
                }
                collected.insert(tag);
                return true;
            });
            for (unsigned long tag : collected) std::printf("collected %lu\n", tag);
            std::printf("%zu running\n", copies.running());
        },
        kShortDeadline);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "collected 1\ncollected 2\n1 running\n");
}

// A copy that fails ends the tool: its name, the work and how the copy ended on standard error,
// status 3, and the other copies stopped.
TEST(GameCopies, ACopyThatFailsEndsTheTool) {
    const ProcessResult r = runInChild(
        [] {
            Progress progress;
            GameCopies copies("a tool", 2, progress);
            copies.start("a copy that waits", 0, [](int) {
                for (;;) pause();
            });
            copies.start("the match after frame 7", 7, [](int) { std::_Exit(9); });
            printCopies();
            copies.collect([](int, unsigned long) { return true; });
        },
        kShortDeadline);
    EXPECT_EQ(r.status, kCopyFailed);
    EXPECT_EQ(r.err, "a tool: the match after frame 7 failed: its copy of the game ended with "
                     "status 9\n");
    const std::vector<ProcessTag> copies = copiesIn(r.out);
    EXPECT_EQ(copies.size(), 2u) << r.out;
    expectEnded(copies);
}

// A copy holds the three stop signals as the tool was started with them, none held back: a
// stop signal sent to a copy alone ends it as it would end the game, and the copy runs none of
// the tool's stop. The tool, in a child of the test, is started with none of them ignored, with
// the hang-up ignored (as nohup starts it), and with all three ignored.
TEST(GameCopies, ACopyHoldsTheStopSignalsAsTheToolWasStarted) {
    const struct {
        std::vector<int> ignored;
        std::string told; // by the copy
    } cases[] = {
        {{}, "SIGTERM: default\nSIGINT: default\nSIGHUP: default\n"},
        {{SIGHUP}, "SIGTERM: default\nSIGINT: default\nSIGHUP: ignored\n"},
        {{SIGTERM, SIGINT, SIGHUP}, "SIGTERM: ignored\nSIGINT: ignored\nSIGHUP: ignored\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ignored.size()) + " ignored");
        const ProcessResult r = runInChild(
            [&] {
                for (int signal : {SIGTERM, SIGINT, SIGHUP})
                    std::signal(signal, std::count(c.ignored.begin(), c.ignored.end(), signal)
                                            ? SIG_IGN
                                            : SIG_DFL);
                Progress progress;
                GameCopies copies("a tool", 1, progress);
                copies.start("a copy that tells how it holds the signals", 0, [](int report) {
                    sigset_t blocked;
                    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
                    std::string told;
                    for (const auto& [signal, name] :
                         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"},
                          std::pair{SIGHUP, "SIGHUP"}}) {
                        struct sigaction action {};
                        sigaction(signal, nullptr, &action);
                        told += std::string(name) + ": " +
                                (action.sa_handler == SIG_DFL   ? "default"
                                 : action.sa_handler == SIG_IGN ? "ignored"
                                                                : "caught") +
                                (sigismember(&blocked, signal) ? ", held back\n" : "\n");
                    }
                    send(report, told.data(), told.size());
                });
                copies.collect([](int report, unsigned long) {
                    char told[256];
                    for (ssize_t n; (n = read(report, told, sizeof told)) > 0;)
                        std::fwrite(told, 1, static_cast<size_t>(n), stdout);
                    return true;
                });
            },
            kShortDeadline);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.told);
    }
}

// Once the tool has nothing left to start, collecting the last copies keeps the progress line up
// to date: a copy that ends is shown as played once the line is due again, while another copy
// still plays. The line has just been written when the first copy ends; the second ends only when
// the line has shown the first as played. (In a child of the test, the line on a terminal of its
// own.)
TEST(GameCopies, TheProgressLineKeepsUpWithTheLastCopies) {
    const ProcessResult r = runInChild(
        [] {
            int near = -1, far = -1;
            if (openpty(&near, &far, nullptr, nullptr, nullptr) != 0) std::_Exit(2);
            int release[2];
            if (pipe(release) != 0) std::_Exit(2);
            Progress progress(far);
            GameCopies copies("a tool", 2, progress);
            copies.start("a copy that ends at once", 1, [](int) {});
            copies.start("a copy that ends when released", 2, [&](int) {
                char byte;
                while (read(release[0], &byte, 1) < 0 && errno == EINTR) {
                }
            });
            within([] {
                for (const ProcessTag& copy : childrenOf(getpid()))
                    if (ended(copy.pid)) return true;
                return false;
            });
            while (!progress.due()) usleep(1000);
            progress.show("the title");
            size_t played = 0;
            copies.collectAll(
                [&](int, unsigned long) {
                    ++played;
                    return true;
                },
                [&] {
                    if (!progress.due()) return;
                    progress.show("%zu played", played);
                    if (played == 1) {
                        std::printf("shown: 1 played, %zu playing\n", copies.running());
                        send(release[1], "x", 1);
                    }
                });
            std::printf("%zu played\n", played);
            close(near);
            close(far);
        },
        kShortDeadline);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "shown: 1 played, 1 playing\n2 played\n");
}

} // namespace
