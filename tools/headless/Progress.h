// Progress of a tool's long work, for a player who watches it on a terminal.
#pragma once

#include "SignalsHeld.h"
#include "match/Console.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

// One line on a terminal, standard error unless told otherwise, that says how far a tool has
// got; nothing when that is no terminal. Work that is over in a moment shows no line: the line
// first appears once the work has gone on for kDelay since the Progress was made, and is then
// rewritten in place at most once every kRefresh. Standard output is left to what the tool
// prints there: clear() the line before printing. The game's fatal messages take the line away
// themselves while a Progress lives (fatalMessageHook). One Progress at a time: there is one
// terminal line.
class Progress {
  public:
    // A fifth of a second. A wait shorter than that reads as the tool simply starting and ending,
    // and a line shown within it would be gone before the player could read it, a flash on the
    // terminal; a longer one is a pause the player notices and wants explained.
    static constexpr std::chrono::milliseconds kDelay{200};
    static constexpr std::chrono::milliseconds kRefresh{100};

    using Clock = std::chrono::steady_clock;
    // Reads the time that the delay and the refresh count in: the steady clock, unless a test
    // gives a clock of its own.
    using ReadClock = Clock::time_point (*)();

    explicit Progress(
        int terminal = STDERR_FILENO, ReadClock now = [] { return Clock::now(); })
        : onTerminal_(isatty(terminal) == 1), now_(now), start_(now()) {
        fd_.store(terminal);
        fatalMessageHook = clearFromAnywhere;
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() {
        clear();
        fatalMessageHook = nullptr;
        fd_.store(STDERR_FILENO);
    }

    // Whether show() would write the line now: for work that is worth doing only to bring the
    // line up to date.
    bool due() const { return onTerminal_ && due(now_()); }

    // How long until show() would write the line, in milliseconds rounded up: 0 when it would
    // now, -1 when it never would (no terminal). A wait for other news that gives up after this
    // long lets the line be written on time.
    int untilDue() const {
        if (!onTerminal_) return -1;
        Clock::time_point at = start_ + kDelay;
        if (onScreen_.load()) at = std::max(at, last_ + kRefresh);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(at - now_());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
    }

    __attribute__((format(printf, 2, 3))) void show(const char* format, ...) {
        if (!onTerminal_) return;
        const Clock::time_point now = now_();
        if (!due(now)) return;
        last_ = now;
        char line[256] = "\r\33[K";
        constexpr size_t kLead = sizeof "\r\33[K" - 1;
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(line + kLead, sizeof line - kLead, format, args);
        va_end(args);
        if (n < 0) return;
        const size_t length = std::min(kLead + static_cast<size_t>(n), sizeof line - 1);
        // No signal comes in while the line and its mark change: a handler sees the mark as the
        // terminal has it.
        const SignalsHeld held;
        onScreen_.store(true);
        writeAll(line, length);
    }

    // Takes the line away, if one is shown.
    void clear() {
        if (!onScreen_.load()) return;
        const SignalsHeld held;
        clearFromAnywhere();
    }

    // Takes the line away, if one is shown, from anywhere: from a signal handler about to end the
    // tool (it only writes with write(2) and changes a lock-free flag) or before a fatal message.
    // Where no line is shown (no Progress, or its line goes to no terminal) it does nothing.
    static void clearFromAnywhere() {
        if (!onScreen_.exchange(false)) return;
        const int saved = errno;
        writeAll("\r\33[K", 4);
        errno = saved;
    }

  private:
    static_assert(std::atomic<bool>::is_always_lock_free);

    // On a terminal: whether the line is to be written at that time.
    bool due(Clock::time_point now) const {
        return now - start_ >= kDelay && (!onScreen_.load() || now - last_ >= kRefresh);
    }

    static void writeAll(const char* text, size_t length) {
        while (length > 0) {
            const ssize_t n = write(fd_.load(), text, length);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            text += n;
            length -= static_cast<size_t>(n);
        }
    }

    // Whether a line is on the terminal now, and which terminal that is.
    static inline std::atomic<bool> onScreen_{false};
    static inline std::atomic<int> fd_{STDERR_FILENO};
    static_assert(std::atomic<int>::is_always_lock_free);

    bool onTerminal_;
    ReadClock now_;
    Clock::time_point start_;
    Clock::time_point last_;
};
