/*
 * Generates a xoshiro256** stream from four state words filled by SplitMix, and maps it onto
 * integer and real ranges.
 */
#include "platform/core/random.h"

#include <utility>

namespace hf {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void Random::Seed(uint64_t seed) {
    // Each call advances seed, so the four words differ; the generator needs a state that is not
    // all zero, and even seed 0 gives one.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {  // xoshiro256**
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened first, since b - a can overflow int; the full int range gives a span of 2^32.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // limit is a multiple of span: for a roll from 1 to 6, the top four 64-bit values are redrawn.
    do r = Next(); while (r >= limit);
    return int(int64_t(a) + int64_t(r % span));
}

float Random::Range(float a, float b) {
    // 24 random bits over [0, 2^24] inclusive so that both ends can come out.
    uint64_t r = Next() >> 39;                     // 25 bits
    double u = double(r % ((1u << 24) + 1)) / double(1u << 24);
    return float(a + (b - a) * u);
}

}  // namespace hf
