/*
 * Describes the box in local units, with the unused radius zero.
 */
#include "platform/physics/box_collider_2d.h"

namespace hf {

ColliderShape BoxCollider2D::Shape() const {
    return {ColliderShape::Kind::Box, offset, size, 0};
}

}  // namespace hf
