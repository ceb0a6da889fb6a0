#pragma once
// Uniform random numbers for the simulations.
#include <cstdint>

class Random {
  public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL);
    /// Starts a known sequence (tests).
    void seed(uint64_t s);
    /// Reseeds from a clock reading, mixed with the current state so that two
    /// reseeds within one clock tick never repeat a sequence.
    void reseed(double clockSeconds);
    /// Uniform in [0, 1), strictly below 1 once rounded to float.
    float next();

  private:
    uint64_t state_;
};
