#pragma once
// Colours as four floats 0..1 (red, green, blue, alpha), the way components store them.
#include <cstdint>

#include "platform/core/math.h"

namespace hf {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From 8-bit channels, e.g. Color::Bytes(135, 0, 0, 255).
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Unclamped linear blend; callers clamp t where they need to.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Packed 8-bit colour as the GPU vertices take it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Color& c) {
        auto ch = [](float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); };
        return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace hf
