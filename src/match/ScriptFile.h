// Line-by-line reading of team and zombie files.
#pragma once

#include "match/Console.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

// Reports a compile error of a file on stdout ("Error compiling <file>, line <n>" and the
// detail, printf-style) and ends the process with the code.
[[noreturn]] void compileError(ErrorCode code, const std::string& file, uint32_t line,
                               const char* format, va_list args);

class ScriptFile {
  public:
    // A line holds at most kLineBuffer - 1 characters including its line end; the rest of a
    // longer line comes back as the next line.
    static constexpr int kLineBuffer = 256;

    enum class Read { Line, End, Error };

    ScriptFile() = default;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    ~ScriptFile();

    // Opens the file for reading. A name that cannot be opened, or names a directory, fails.
    bool open(const std::string& name);

    // Reads the next line into line(): a line, the end of the file, or a read error.
    Read next();

    // The line just read, zero-terminated, with its line end if it had one.
    char* line() { return buffer_; }

    // Lines starting with '#', a line feed or a carriage return are comments or blank.
    bool skipped() const { return buffer_[0] == '#' || buffer_[0] == '\n' || buffer_[0] == '\r'; }

  private:
    std::FILE* file_ = nullptr;
    char buffer_[kLineBuffer] = {};
};
