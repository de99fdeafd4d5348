/*
 * Describes the circle in local units, with the box size empty.
 */
#include "platform/physics/circle_collider_2d.h"

namespace hf {

ColliderShape CircleCollider2D::Shape() const {
    return {ColliderShape::Kind::Circle, offset, {}, radius};
}

}  // namespace hf
