#pragma once
// A circle collider centred on `offset`; the radius grows with the larger of the x/y world scales.
#include "platform/physics/collider.h"

namespace hf {

class CircleCollider2D : public Collider {
public:
    float radius = 0.5f;

    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius_, Vec2 offset_ = {}, bool trigger = false) : radius(radius_) {
        offset = offset_;
        isTrigger = trigger;
    }

    ColliderShape Shape() const override;
};

}  // namespace hf
