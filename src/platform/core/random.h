#pragma once
// The engine's one seeded random source. Its own generator and distributions, so a seed gives
// the same run on every standard library.
#include <cstdint>

namespace hf {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // An integer from a to b, both ends included (a > b is swapped).
    int Range(int a, int b);
    // A real from a to b; either end may come out.
    float Range(float a, float b);
    // A real in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t s_[4];
};

}  // namespace hf
