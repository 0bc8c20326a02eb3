// How a tool that plays the game without a window ends when it is stopped (Ctrl-C, a closed
// terminal, kill): as a stopped program does, leaving no progress line and no child behind.
#pragma once

#include "Progress.h"

#include <array>
#include <atomic>
#include <csignal>

// While it lives, SIGTERM, SIGINT and SIGHUP run the tool's own stop, if it has one, take the
// progress line away and end the tool by that same signal (143, 130 or 129 in a shell). One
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
        for (int s : kSignals) sigaction(s, &action, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        for (int s : kSignals) std::signal(s, SIG_DFL);
        stop_.store(nullptr);
    }

    // For a child process: the three signals back to their default actions and unblocked, so
    // that they stop it as they stop any program.
    static void defaultsInChild() {
        for (int s : kSignals) std::signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
    }

    // Holds the three signals back while it lives, so that what the stop reads changes in one
    // step as far as the handler can tell.
    class Held {
      public:
        Held() {
            sigset_t stops;
            sigemptyset(&stops);
            for (int s : kSignals) sigaddset(&stops, s);
            sigprocmask(SIG_BLOCK, &stops, &before_);
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

      private:
        sigset_t before_;
    };

  private:
    static void onSignal(int signal) {
        if (const Stop stop = stop_.load()) stop();
        Progress::clearFromSignalHandler();
        // Ended by the signal itself, once the handler returns and the signal is unblocked.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static_assert(std::atomic<Stop>::is_always_lock_free);
    static inline std::atomic<Stop> stop_{nullptr};
};
