// What the tests of the headless runner and the title sweep share: a working directory with the
// default files and a few teams with chompers at the entry edge, and a command line's words for
// failure messages.
#pragma once

#include "support/Subprocess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

// The words of a command line, for failure messages.
inline std::string commandOf(const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += " " + a;
    return command;
}

// What a tool wrote on its terminal: its progress line, starting with what the first call
// writes, cleared at the end, and nothing that moves to a new line.
inline void expectProgressLine(const std::string& terminal, const std::string& first) {
    const std::string clear = "\r\33[K";
    EXPECT_EQ(terminal.rfind(clear + first, 0), 0u) << terminal;
    EXPECT_TRUE(terminal.size() >= clear.size() &&
                terminal.compare(terminal.size() - clear.size(), clear.size(), clear) == 0)
        << terminal;
    EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
}
