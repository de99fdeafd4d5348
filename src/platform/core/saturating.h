#pragma once
// Integer sums that stop at the 32-bit limits instead of wrapping: gold and counters that a
// long run, a cheat or a damaged settings file could push past them.
#include <cmath>
#include <cstdint>
#include <limits>

namespace hf {

inline int SaturatingAdd(int a, int64_t b) {
    int64_t sum = int64_t(a) + (b > INT64_MAX / 2 ? INT64_MAX / 2 : b < INT64_MIN / 2 ? INT64_MIN / 2 : b);
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return int(sum < lo ? lo : sum > hi ? hi : sum);
}

// A real number as an int: clamped to the int range, NaN as 0 (a plain cast of either is
// undefined behaviour).
inline int SaturatingInt(double v) {
    if (v != v) return 0;
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(v);
}

}  // namespace hf
