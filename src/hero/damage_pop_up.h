#pragma once
// The number over the hero when it is hit: rises, fades and removes itself.
#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace hf {

class DamagePopUp : public Component {
public:
    float riseSpeed = 1.5f;  // world units per second
    float lifetime = 0.7f;   // seconds

    void OnStart() override;
    void Tick(float dt) override;

private:
    float age_ = 0;
    Handle<Text> label_;  // the child that shows the number

};

}  // namespace hf
