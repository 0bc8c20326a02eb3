// A tool's progress line: on a terminal only, first shown once the work has gone on for a fifth
// of a second, rewritten at most ten times a second, and taken away before the tool prints or
// ends. The line is timed by a clock of the test's own, so that the verdicts hold however fast
// or busy the machine is.
#include "Progress.h"
#include "match/Console.h"
#include "support/Subprocess.h"
#include "support/TerminalScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The test's clock: it stands still until the test moves it.
Progress::Clock::time_point testTime;
Progress::Clock::time_point readTestClock() {
    return testTime;
}

// A terminal that the Progress writes on at one end, read by the test at the other. What the
// terminal got up to now is read up to a mark the test writes after it, so that "nothing" is
// known without waiting: the terminal keeps the order of what is written on it.
class Terminal {
  public:
    Terminal() {
        if (openpty(&near_, &far_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("cannot open a terminal");
        termios settings{};
        tcgetattr(far_, &settings);
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST); // "\n" passes as it is
        tcsetattr(far_, TCSANOW, &settings);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() {
        close(near_);
        close(far_);
    }

    int fd() const { return far_; }

    // What the terminal got since the last call.
    std::string got() {
        static const std::string kMark = "<mark>";
        if (write(far_, kMark.data(), kMark.size()) != static_cast<ssize_t>(kMark.size()))
            throw std::runtime_error("cannot write on the terminal");
        std::string text;
        char buffer[256];
        while (!text.ends_with(kMark)) {
            const ssize_t n = read(near_, buffer, sizeof buffer);
            if (n <= 0) throw std::runtime_error("cannot read the terminal");
            text.append(buffer, static_cast<size_t>(n));
        }
        return text.substr(0, text.size() - kMark.size());
    }

  private:
    int near_ = -1, far_ = -1;
};

TEST(Progress, ShowsTheLineAfterAFifthOfASecondAtMostTenTimesASecond) {
    using std::chrono::milliseconds;
    struct Step {
        milliseconds later;               // the clock moves on by this much
        int untilDue;                     // then untilDue() is this
        std::optional<std::string> shown; // show() with this text, or clear()
        std::string got;                  // what the terminal gets
    };
    const Step steps[] = {
        // The work started at 0: nothing until it has lasted 200 ms.
        {milliseconds(0), 200, "frame 1", ""},
        {milliseconds(199), 1, "frame 2", ""},
        {milliseconds(1), 0, "frame 3", "\r\33[Kframe 3"},
        // Rewritten in place once 100 ms have passed since the line was last written.
        {milliseconds(99), 1, "frame 4", ""},
        {milliseconds(1), 0, "frame 5", "\r\33[Kframe 5"},
        {milliseconds(250), 0, "frame 6", "\r\33[Kframe 6"},
        // Taken away once; a line taken away comes back at the next show.
        {milliseconds(0), 100, std::nullopt, "\r\33[K"},
        {milliseconds(0), 0, std::nullopt, ""},
        {milliseconds(1), 0, "matches", "\r\33[Kmatches"},
    };
    Terminal terminal;
    testTime = Progress::Clock::time_point{};
    {
        Progress progress(terminal.fd(), readTestClock);
        milliseconds at{0};
        for (const Step& step : steps) {
            at += step.later;
            SCOPED_TRACE("at " + std::to_string(at.count()) +
                         " ms: " + step.shown.value_or("clear"));
            testTime += step.later;
            EXPECT_EQ(progress.untilDue(), step.untilDue);
            if (step.shown) {
                EXPECT_EQ(progress.due(), !step.got.empty()) << "due() says what show() does";
                progress.show("%s", step.shown->c_str());
            } else {
                progress.clear();
            }
            EXPECT_EQ(terminal.got(), step.got);
        }
    }
    EXPECT_EQ(terminal.got(), "\r\33[K") << "the line is taken away when the work ends";
}

// A fatal error of the game while the line shows takes the line away before its message, so
// that nothing of the line stays on the screen above it. (In a child: the error ends the process.)
TEST(Progress, TakesTheLineAwayBeforeAFatalMessage) {
    Terminal terminal;
    const ProcessResult r = runInChild([&] {
        dup2(terminal.fd(), STDERR_FILENO);
        testTime = Progress::Clock::time_point{};
        Progress progress(STDERR_FILENO, readTestClock);
        testTime += std::chrono::seconds(1);
        progress.show("Title frame 60");
        fatalError(ErrorCode::PlayerFileNotFound, "missing.qtm");
    });
    EXPECT_EQ(r.status, 4);
    const std::string got = terminal.got();
    EXPECT_EQ(got, "\r\33[KTitle frame 60\r\33[K\nError: missing.qtm player file not found\n"
                   "quorvine exited with error code 4\n")
        << visible(got);
}

// Where the tool's standard error is no terminal (a file, a pipe), nothing is shown.
TEST(Progress, ShowsNothingWhereThereIsNoTerminal) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    testTime = Progress::Clock::time_point{};
    {
        Progress progress(ends[1], readTestClock);
        for (int second = 1; second <= 3; ++second) {
            testTime += std::chrono::seconds(1);
            EXPECT_FALSE(progress.due());
            EXPECT_EQ(progress.untilDue(), -1) << "a wait for the line never ends";
            progress.show("Title frame %d", second);
        }
    }
    close(ends[1]);
    char byte;
    EXPECT_EQ(read(ends[0], &byte, 1), 0);
    close(ends[0]);
}

} // namespace
