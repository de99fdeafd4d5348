#pragma once
// Where a collider's local coordinates land on its body: x' = a x + c y + tx, y' = b x + d y + ty.
// It holds the collider's scale and mirroring, and its offset and turn against a parent's body.

namespace hf {

struct Placement2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;
};

}  // namespace hf
