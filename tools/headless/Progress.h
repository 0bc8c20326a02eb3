// Progress of a tool's long work, for a player who watches it on a terminal.
#pragma once

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

// One line on standard error that says how far a tool has got, when standard error is a
// terminal; otherwise nothing. The first call shows it, and later ones rewrite it in place at
// most ten times a second. Standard output is left to what the tool prints there: clear() the
// line before printing.
class Progress {
  public:
    Progress() : shown_(isatty(STDERR_FILENO) == 1) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() { clear(); }

    __attribute__((format(printf, 2, 3))) void show(const char* format, ...) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (written_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        written_ = true;
        std::fputs("\r\33[K", stderr);
        va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
        std::fflush(stderr);
    }

    // Takes the line away.
    void clear() {
        if (!written_) return;
        std::fputs("\r\33[K", stderr);
        std::fflush(stderr);
        written_ = false;
    }

  private:
    bool shown_;
    bool written_ = false;
    std::chrono::steady_clock::time_point last_;
};
