// Holding signals back for a few steps that a signal handler must see done or not done at all.
#pragma once

#include <csignal>
#include <initializer_list>
#include <pthread.h>

// The signals blocked for the life of the object, then as they were before. Without a list, every
// signal that can be blocked.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigfillset(&held);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    explicit SignalsHeld(std::initializer_list<int> signals) {
        sigset_t held;
        sigemptyset(&held);
        for (int s : signals) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  private:
    sigset_t before_;
};
