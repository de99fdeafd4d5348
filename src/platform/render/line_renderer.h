#pragma once
// A straight band between two points whose colour blends from one end to the other (tethers,
// beams). Points are world positions unless useWorldSpace is off.
#include "platform/render/color.h"
#include "platform/render/drawable.h"

namespace hf {

struct Gradient {
    Color start = Color::White();
    Color end = Color::White();
    Color Evaluate(float t) const { return Lerp(start, end, Clamp01(t)); }
};

class LineRenderer : public Drawable {
public:
    Vec3 positions[2];
    bool useWorldSpace = true;                 // false: positions are in the object's local space
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    Gradient colorGradient;
    int sortingOrder = 0;

    void SetPosition(int index, Vec3 p) {
        if (index == 0 || index == 1) positions[index] = p;
    }
    Vec3 GetPosition(int index) const { return positions[index == 1 ? 1 : 0]; }
    int PositionCount() const { return 2; }

    void Emit(DrawList& list) override;
};

}  // namespace hf
