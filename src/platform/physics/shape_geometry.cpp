#include "platform/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace hf {

float BodyFrame::Angle() const {
    return std::atan2(sin, cos);
}

BodyFrame FrameOf(const Affine& world) {
    float ax = world.m[0], ay = world.m[1];
    if (ax * ax + ay * ay < 1e-12f) {  // x scale of zero: the y axis still tells the turn
        ax = world.m[4];
        ay = -world.m[3];
    }
    BodyFrame f;
    f.position.Set(world.t.x, world.t.y);
    float length = std::sqrt(ax * ax + ay * ay);
    if (length > 0) {
        f.cos = ax / length;
        f.sin = ay / length;
    }
    return f;
}

Placement2D LocalToBody(const Affine& o, const BodyFrame& body) {
    // Undo the body's turn, R(-angle) = [c s; -s c], on the object's 2D columns and offset.
    const float c = body.cos, s = body.sin;
    const float dx = o.t.x - body.position.x, dy = o.t.y - body.position.y;
    Placement2D p;
    p.a = c * o.m[0] + s * o.m[1];
    p.b = -s * o.m[0] + c * o.m[1];
    p.c = c * o.m[3] + s * o.m[4];
    p.d = -s * o.m[3] + c * o.m[4];
    p.tx = c * dx + s * dy;
    p.ty = -s * dx + c * dy;
    return p;
}

bool NearlyEqual(const Placement2D& x, const Placement2D& y) {
    // Loose enough for the rounding of a turning body, far below anything visible.
    auto close = [](float u, float v) { return std::fabs(u - v) <= 1e-5f * (1 + std::fabs(v)); };
    return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) && close(x.tx, y.tx) &&
           close(x.ty, y.ty);
}

namespace {
b2Vec2 Apply(const Placement2D& p, Vec2 v) {
    return {p.a * v.x + p.c * v.y + p.tx, p.b * v.x + p.d * v.y + p.ty};
}
}  // namespace

const b2Shape* MakeShape(const ColliderShape& shape, const Placement2D& toBody, b2PolygonShape& polygon,
                         b2CircleShape& circle) {
    const float scaleX = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
    const float scaleY = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
    if (shape.kind == ColliderShape::Kind::Circle) {
        float radius = std::fabs(shape.radius) * std::max(scaleX, scaleY);
        if (!(radius > 0)) return nullptr;
        circle.m_p = Apply(toBody, shape.center);
        circle.m_radius = radius;
        return &circle;
    }
    // Box2D turns a degenerate polygon into a unit box, so thin boxes are left out instead.
    const float w = std::fabs(shape.size.x), h = std::fabs(shape.size.y);
    const float area = std::fabs(toBody.a * toBody.d - toBody.b * toBody.c) * w * h;
    if (!(w * scaleX >= b2_linearSlop && h * scaleY >= b2_linearSlop && area >= b2_linearSlop * b2_linearSlop))
        return nullptr;
    const Vec2 half{w / 2, h / 2};
    const b2Vec2 corners[4] = {
        Apply(toBody, shape.center + Vec2{-half.x, -half.y}),
        Apply(toBody, shape.center + Vec2{half.x, -half.y}),
        Apply(toBody, shape.center + Vec2{half.x, half.y}),
        Apply(toBody, shape.center + Vec2{-half.x, half.y}),
    };
    polygon.Set(corners, 4);  // finds the hull, so a mirrored winding is fine
    return &polygon;
}

uint64_t AncestryKey(const GameObject& object) {
    uint64_t key = 1469598103934665603ull;
    for (const GameObject* p = object.transform.Parent(); p; p = p->transform.Parent())
        key = (key ^ uint64_t(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    return key;
}

}  // namespace hf
