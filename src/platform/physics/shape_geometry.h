#pragma once
// From the engine's 3D transforms to Box2D's 2D bodies and shapes. Internal to the physics module.
//
// A body stands at its object's origin, turned like the object's x axis. Whatever else the
// object's world matrix does (scale, mirroring by a half turn about x or y) goes into the shapes,
// which are built in body coordinates.
#include <box2d/box2d.h>

#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/placement_2d.h"

namespace hf {

class GameObject;

struct BodyFrame {
    b2Vec2 position{0, 0};
    float cos = 1, sin = 0;  // of the body's angle
    float Angle() const;
};

BodyFrame FrameOf(const Affine& world);
// The collider object's local x/y in the coordinates of a body at `body`.
Placement2D LocalToBody(const Affine& object, const BodyFrame& body);
bool NearlyEqual(const Placement2D& x, const Placement2D& y);
// Fills one of the two shapes and returns it, or nullptr when the shape is too thin to collide.
const b2Shape* MakeShape(const ColliderShape& shape, const Placement2D& toBody, b2PolygonShape& polygon,
                         b2CircleShape& circle);
// Changes whenever an ancestor of the object is replaced, so a collider notices it may ride on
// another body now.
uint64_t AncestryKey(const GameObject& object);

}  // namespace hf
