/*
 * Implements the rotation and transform arithmetic behind the small math types. Quaternions are
 * built from axis angles, multiplied so that the right-hand one acts first, and turned into matrix
 * columns by Compose. Affine products follow the same order, so a parent's transform goes on the
 * left of its child's. Rotate and Compose expect a unit quaternion, while EulerAngles normalizes
 * its own copy.
 */
#include "platform/core/math.h"

namespace hf {

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d * (maxStep / len);
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

// fmod leaves d within (-360, 360), so one correction is enough: 540 becomes 180 and stays, 190
// becomes -170, and -180 becomes 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Quat Quat::AngleAxis(float degrees, Vec3 a) {
    float len = a.Length();
    // An axis without direction gives no rotation; dividing by len below allows axes of any other
    // length.
    if (len < 1e-9f) return {};
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h) / len;
    return {std::cos(h), a.x * s, a.y * s, a.z * s};
}

Quat Quat::Euler(Vec3 d) {
    // Applied z, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Quat Quat::Normalized() const {
    float l = std::sqrt(w * w + x * x + y * y + z * z);
    if (l < 1e-9f) return {};
    return {w / l, x / l, y / l, z / l};
}

Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

static float Positive360(float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    if (deg >= 359.9995f) deg = 0;  // keep 360 - tiny out of the way of callers comparing to 0
    return deg;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of qy * qx * qz using the rotation matrix R = Ry Rx Rz.
    Quat q = Normalized();
    float r12 = 2 * (q.y * q.z - q.w * q.x);  // element row 1, col 2 = -sin(x)
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = Clamp(-r12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        float r02 = 2 * (q.x * q.z + q.w * q.y);
        float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float r10 = 2 * (q.x * q.y + q.w * q.z);
        float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Gimbal lock: fold all of the remaining turn into y.
        float r01 = 2 * (q.x * q.y - q.w * q.z);
        float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        // With x at 90 only y - z can be recovered, and at -90 only y + z, so Euler(90, 30, 10)
        // comes back as about (90, 20, 0).
        ay = std::atan2(-r01 * (sx > 0 ? -1.0f : 1.0f), r00);
        az = 0;
    }
    return {Positive360(ax * kRad2Deg), Positive360(ay * kRad2Deg), Positive360(az * kRad2Deg)};
}

Affine Affine::Compose(Vec3 p, const Quat& r, Vec3 s) {
    Affine a;
    Vec3 ax = r.Rotate({1, 0, 0}) * s.x, ay = r.Rotate({0, 1, 0}) * s.y, az = r.Rotate({0, 0, 1}) * s.z;
    a.m[0] = ax.x; a.m[1] = ax.y; a.m[2] = ax.z;
    a.m[3] = ay.x; a.m[4] = ay.y; a.m[5] = ay.z;
    a.m[6] = az.x; a.m[7] = az.y; a.m[8] = az.z;
    a.t = p;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int c = 0; c < 3; ++c) {
        Vec3 col = ApplyVector({o.m[c * 3], o.m[c * 3 + 1], o.m[c * 3 + 2]});
        r.m[c * 3] = col.x; r.m[c * 3 + 1] = col.y; r.m[c * 3 + 2] = col.z;
    }
    // o acts first, so its origin is carried through this transform's linear part and translation.
    r.t = Apply(o.t);
    return r;
}

Vec3 Affine::InverseApply2D(Vec3 p) const {
    float a = m[0], b = m[3], c = m[1], d = m[4];  // [a b; c d] maps local xy to world xy
    float det = a * d - b * c;
    float px = p.x - t.x, py = p.y - t.y;
    // A transform squashed flat has no inverse; the point maps to the local origin with its z
    // kept.
    if (std::fabs(det) < 1e-12f) return {0, 0, p.z};
    return {(d * px - b * py) / det, (-c * px + a * py) / det, p.z};
}

}  // namespace hf
