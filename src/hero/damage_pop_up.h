#pragma once
// A damage number: rises, fades and removes itself. It draws its label's text itself, in a box
// of `labelSize` canvas units at `labelScale` world units each around the label, exactly as a
// world canvas of that size would: a horde under fire shows a hundred numbers or more, and a
// canvas of its own for each took half again as much to draw.
#include "platform/render/drawable.h"
#include "platform/ui/text.h"

namespace hf {

class DamagePopUp : public Drawable {
public:
    float riseSpeed = 1.5f;         // world units per second
    float lifetime = 0.7f;          // seconds
    Vec2 labelSize{160, 60};        // the text's box, canvas units
    float labelScale = 1.0f / 100;  // world units per canvas unit
    int sortingOrder = 60;

    void OnStart() override;
    void Tick(float dt) override;
    void Emit(DrawList& list) override;

private:
    float age_ = 0;
    Handle<Text> label_;  // the child that shows the number
};

}  // namespace hf
