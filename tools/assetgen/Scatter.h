// A small deterministic generator for the scattered detail of the art (splats, debris, grass,
// lawn noise), independent of the game's rand(): xorshift steps from a scrambled seed.
#pragma once

#include <cstdint>

class Scatter {
  public:
    // `salt` keeps apart the streams of sheets that use the same seeds; range() draws on a
    // grid of `steps` values.
    Scatter(uint32_t seed, uint32_t salt, uint32_t steps)
        : state_(seed * 2654435761u + salt), steps_(steps) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [lo, hi).
    double range(double lo, double hi) {
        return lo + (hi - lo) * (next() % steps_) / static_cast<double>(steps_);
    }

  private:
    uint32_t state_;
    uint32_t steps_;
};
