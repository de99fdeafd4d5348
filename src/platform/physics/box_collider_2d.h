#pragma once
// A rectangle collider, `size` wide and high before the object's scale, centred on `offset`.
#include "platform/physics/collider.h"

namespace hf {

class BoxCollider2D : public Collider {
public:
    Vec2 size{1, 1};

    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size_, Vec2 offset_ = {}, bool trigger = false) : size(size_) {
        offset = offset_;
        isTrigger = trigger;
    }

    ColliderShape Shape() const override;
};

}  // namespace hf
