#pragma once
// A damage pop-up: the object made where a hit lands, its number the "DamagePoints" child's
// text. At its first tick, the first frame it could be drawn in, it rises like every number
// and hands the number to the scene's DamageNumbers, which rise, fade and remove it; the
// object goes then.
#include "hero/damage_numbers.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace hf {

class DamagePopUp : public Component {
public:
    float riseSpeed = 1.5f;  // world units per second
    float lifetime = 0.7f;   // seconds
    NumberBox box;           // where the text is drawn around the label

    void OnStart() override;
    void Tick(float dt) override;

private:
    Handle<Text> label_;  // the child that shows the number
};

}  // namespace hf
