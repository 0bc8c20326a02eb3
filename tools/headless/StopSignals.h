// How a tool that plays the game without a window ends when it is stopped (Ctrl-C, a closed
// terminal, kill).
#pragma once

#include "Progress.h"
#include "SignalsHeld.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>

// While it lives, SIGTERM, SIGINT and SIGHUP run the tool's own stop, if it has one, take the
// progress line away and end the tool by that same signal (143, 130 or 129 in a shell). A signal
// that the tool was started to ignore (nohup, a background job of a script) stays ignored. One
// StopSignals at a time: it owns the three signals while it lives.
class StopSignals {
  public:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

    // Runs first in the handler, the three signals blocked: it may only do what is safe there.
    using Stop = void (*)();

    explicit StopSignals(Stop stop = nullptr) {
        stop_.store(stop);
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        for (int s : kSignals) sigaddset(&action.sa_mask, s);
        for (size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], nullptr, &before_[i]);
            if (before_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        putBack();
        stop_.store(nullptr);
    }

    // For a child process: the three signals as the tool had them before it took them, and no
    // signal blocked, so that they stop the child as they would stop the tool without its stop.
    static void putBackInChild() {
        putBack();
        sigset_t none;
        sigemptyset(&none);
        pthread_sigmask(SIG_SETMASK, &none, nullptr);
    }

    // Holds the three signals back while it lives, so that what the stop reads changes in one
    // step as far as the handler can tell.
    class Held : public SignalsHeld {
      public:
        Held() : SignalsHeld{SIGTERM, SIGINT, SIGHUP} {}
    };

  private:
    static void putBack() {
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
    }

    static void onSignal(int signal) {
        if (const Stop stop = stop_.load()) stop();
        Progress::clearFromAnywhere();
        // Ended by this signal itself once the handler returns and it is unblocked; another stop
        // signal already on its way is let go, so that it cannot end the tool in its place.
        for (int s : kSignals) std::signal(s, s == signal ? SIG_DFL : SIG_IGN);
        std::raise(signal);
    }

    static_assert(std::atomic<Stop>::is_always_lock_free);
    static inline std::atomic<Stop> stop_{nullptr};
    static inline std::array<struct sigaction, kSignals.size()> before_{};
};
