#include "common/random.h"

#include <cstring>

namespace {
// splitmix64's output function: a strong 64-bit mix.
uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
}  // namespace

Random::Random(uint64_t seed) : state_(seed) {}

void Random::seed(uint64_t s) { state_ = s; }

void Random::reseed(double clockSeconds) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof clockSeconds);
    std::memcpy(&bits, &clockSeconds, sizeof bits);
    // The previous state goes into the new one, so the same clock reading
    // twice in a row still starts two different sequences.
    state_ = mix(state_ + kGolden) ^ mix(bits ^ 0x2545f4914f6cdd1dULL);
}

float Random::next() {
    state_ += kGolden;
    // 24 bits fit a float's mantissa exactly: the largest value is 1 - 2^-24.
    uint64_t r = mix(state_) >> 40;
    return static_cast<float>(r) * (1.0f / 16777216.0f);
}
