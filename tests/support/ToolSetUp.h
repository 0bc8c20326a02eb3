// What the tests of the headless runner and the title sweep share: a working directory with the
// default files and a few teams with chompers at the entry edge, a command line's words for
// failure messages, and the checks of a tool's run on a terminal.
#pragma once

#include "support/Subprocess.h"
#include "support/TempDir.h"
#include "support/TerminalScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

// A working directory with the default files, one chomper at (3, 12) as edge.qtm, the ten
// chompers of both edge columns as ten.qtm, and a ten-second match against two bucket-heads as
// clock.zom.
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

// Each of a tool's copies of the game has ended; one still running fails the test, and is
// ended.
inline void expectEnded(const std::vector<ProcessTag>& copies) {
    for (const ProcessTag& copy : copies) {
        const bool running = stillRuns(copy);
        EXPECT_FALSE(running) << "copy " << copy.pid << " left running";
        if (running) kill(copy.pid, SIGKILL);
    }
}

// The words of a command line, for failure messages.
inline std::string commandOf(const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += " " + a;
    return command;
}

// Title frames of the ten-second match's wave that take a tool about a second here, well over the
// fifth of a second it waits before it shows its progress on a terminal: a frame takes about 6
// microseconds in an optimised build, ten times that in an unoptimised one and thirty times with
// the sanitizers. The first try of a run that must show its progress (expectProgressOnATerminal).
#if defined(__SANITIZE_ADDRESS__)
#define QUORVINE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVINE_SANITIZED 1
#endif
#endif
#if defined(QUORVINE_SANITIZED)
inline constexpr unsigned long kLongTitleFrames = 6000;
#elif defined(NDEBUG)
inline constexpr unsigned long kLongTitleFrames = 170000;
#else
inline constexpr unsigned long kLongTitleFrames = 15000;
#endif

// Title frames of the empty wave that keep a tool's title going for 50 s or more in any build, for
// a test that stops the tool once it has seen what it waits for: a frame takes about 5
// microseconds in an optimised build, ten times that in an unoptimised one and thirty times with
// the sanitizers; the camera counts them first, at about a tenth of a microsecond each.
#if defined(QUORVINE_SANITIZED) || !defined(NDEBUG)
inline constexpr const char* kMinuteOfTitleFrames = "1000000";
#else
inline constexpr const char* kMinuteOfTitleFrames = "10000000";
#endif

// A tool's run on a terminal (runProgramOnTerminal) against its plain run (runProgram) with the
// same arguments: both end well, the plain run writes nothing on standard error, and the screen
// the terminal run leaves holds the plain run's standard output and nothing else, as it would be
// in a file.
inline void expectScreenAsPlain(const ProcessResult& plain, const ProcessResult& onTerminal) {
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(onTerminal.status, 0) << visible(onTerminal.out);
    try {
        EXPECT_EQ(screenOf(onTerminal.out), plain.out) << visible(onTerminal.out);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << "\n" << visible(onTerminal.out);
    }
}

// The same, for a run long enough that the tool shows its progress on the way: the terminal got
// a progress line that starts with progress.
inline void expectProgressShown(const ProcessResult& plain, const ProcessResult& onTerminal,
                                const std::string& progress) {
    expectScreenAsPlain(plain, onTerminal);
    EXPECT_NE(onTerminal.out.find("\r\33[K" + progress), std::string::npos)
        << visible(onTerminal.out);
}

// Runs the tool with the words plainly and on a terminal, and checks the screen the terminal run
// leaves. Whether a short run shows a line on the way depends on the machine's speed, and is left
// to the tests of Progress, with a clock of their own. Returns the plain run, for what else the
// test looks for in it.
inline ProcessResult expectOnATerminal(const std::string& tool,
                                       const std::vector<std::string>& args,
                                       const std::string& dir) {
    SCOPED_TRACE(commandOf(args));
    const ProcessResult plain = runProgram(tool, args, dir);
    expectScreenAsPlain(plain, runProgramOnTerminal(tool, args, dir));
    return plain;
}

// In a tool's words, where the title frames go of a run that must show its progress.
inline const std::string kTitleFrames = "<title frames>";

// The same for a run long enough to show a progress line that starts with `progress`, whatever
// the machine's speed: on the terminal the title frames go from kLongTitleFrames up, doubled
// after each run that showed no such line, to `most` at most; a faster machine only takes more
// runs. The plain run has the frames of the terminal run that showed the line.
inline ProcessResult expectProgressOnATerminal(const std::string& tool,
                                               const std::vector<std::string>& args,
                                               const std::string& dir, const std::string& progress,
                                               unsigned long most) {
    for (unsigned long frames = kLongTitleFrames;; frames = std::min(2 * frames, most)) {
        std::vector<std::string> words = args;
        std::replace(words.begin(), words.end(), kTitleFrames, std::to_string(frames));
        SCOPED_TRACE(commandOf(words));
        const ProcessResult onTerminal = runProgramOnTerminal(tool, words, dir);
        if (onTerminal.out.find("\r\33[K" + progress) != std::string::npos || frames == most) {
            const ProcessResult plain = runProgram(tool, words, dir);
            expectProgressShown(plain, onTerminal, progress);
            return plain;
        }
    }
}
