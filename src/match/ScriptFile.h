// The reading and error reporting that the team-file and zombie-file compilers share: open
// the file, hand every line that is not a comment to the compiler's grammar, and report the
// first error against the file's name and the line being compiled.
#pragma once

#include "match/Console.h"

#include <cstdint>
#include <cstdio>
#include <string>

// What tells the two kinds of script file apart when they are read.
struct ScriptKind {
    const char* banner; // printed above debug level 1, with the file name for %s
    ErrorCode notFound; // the file cannot be opened
    ErrorCode invalid;  // any error in the file
};

inline constexpr ScriptKind kTeamScript{"Compiling team file %s\n", ErrorCode::PlayerFileNotFound,
                                        ErrorCode::PlayerFileInvalid};
inline constexpr ScriptKind kZombieScript{
    "Compiling zombie file %s\n", ErrorCode::ZombieFileNotFound, ErrorCode::ZombieFileInvalid};

class ScriptFile {
  public:
    // A line holds at most kLineBuffer - 1 characters including its line end; the rest of a
    // longer line comes back as the next line.
    static constexpr int kLineBuffer = 256;

    ScriptFile(const std::string& name, const ScriptKind& kind) : name_(name), kind_(kind) {}
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    ~ScriptFile();

    // Prints the banner when the debug level is above 1, then opens the file. A file that
    // cannot be opened, a directory, a FIFO or a socket ends the process at once with the
    // kind's not-found code; the open never waits for a FIFO's writer.
    void open(int32_t debugLevel);

    // Calls compileLine with every line of the file, lower-cased and zero-terminated, with its
    // line end if it has one. Lines are numbered from 1; a line starting with '#', a line feed
    // or a carriage return is a comment or blank: it is counted but not compiled. A read error
    // is an error of the line being read.
    template <typename CompileLine> void compileLines(CompileLine&& compileLine) {
        for (line_ = 1;; ++line_) {
            const Read read = next();
            if (read == Read::End) return;
            if (read == Read::Error) fail("  read error\n");
            if (skipped()) continue;
            toLowerCase(buffer_);
            compileLine(buffer_);
        }
    }

    // The line being compiled. Checks made after the last line name a line of their own.
    uint32_t line() const { return line_; }
    void setLine(uint32_t line) { line_ = line; }

    const std::string& name() const { return name_; }

    // Reports an error of the current line on stdout ("Error compiling <file>, line <n>" and
    // the detail, printf-style) and ends the process with the kind's invalid code.
    [[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 2, 3)));

  private:
    enum class Read { Line, End, Error };

    Read next();
    bool skipped() const { return buffer_[0] == '#' || buffer_[0] == '\n' || buffer_[0] == '\r'; }

    const std::string& name_;
    const ScriptKind& kind_;
    std::FILE* file_ = nullptr;
    uint32_t line_ = 1;
    char buffer_[kLineBuffer] = {};
};
