#pragma once
// Small vector, quaternion and matrix types. The game is 2D but transforms are 3D so that a half
// turn about y mirrors left-right and a half turn about x flips up-down.
#include <cmath>

namespace hf {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// Moves from `from` toward `to` by at most `maxStep`, never overshooting.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// Signed angle in degrees of the vector, 0 along +x, counter-clockwise positive.
inline float AngleDegrees(Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};
inline constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    // Euler angles in degrees, applied z first, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Identity() { return {}; }
    // Euler angles in degrees in [0, 360), the inverse of Euler().
    Vec3 EulerAngles() const;
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    Quat Inverse() const { return {w, -x, -y, -z}; }
    Quat Normalized() const;
};

// An affine 3D transform: linear part (column major 3x3) and translation.
struct Affine {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // columns: m[0..2] x axis, m[3..5] y, m[6..8] z
    Vec3 t;
    static Affine Compose(Vec3 position, const Quat& rotation, Vec3 scale);
    // Inline: every sprite and UI corner of a frame goes through these.
    Vec3 Apply(Vec3 p) const { return ApplyVector(p) + t; }
    Vec3 ApplyVector(Vec3 v) const {
        return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
                m[2] * v.x + m[5] * v.y + m[8] * v.z};
    }
    Affine operator*(const Affine& o) const;
    Vec3 AxisX() const { return {m[0], m[1], m[2]}; }
    Vec3 AxisY() const { return {m[3], m[4], m[5]}; }
    Vec3 AxisZ() const { return {m[6], m[7], m[8]}; }
    // Inverse of the 2D part (x/y rows and columns only), applied to a point; z passes through.
    Vec3 InverseApply2D(Vec3 p) const;
    // True when the 2D part flips handedness (a mirror).
    bool Mirrored2D() const { return m[0] * m[4] - m[3] * m[1] < 0; }
};

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float MoveTowards(float from, float to, float maxStep);
// Wraps an angle in degrees into (-180, 180].
float WrapDegrees(float degrees);

}  // namespace hf
