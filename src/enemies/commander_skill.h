#pragma once
// A commander's rallying cry: for its first moments it speeds up every enemy that comes into it.
#include "platform/core/component.h"

namespace hf {

class CommanderSkill : public Component {
public:
    bool skillActive = true;   // the cry touches enemies only while set
    float chargeDuration = 3;  // seconds of speed-up for each enemy touched
    float timer = 0.1f;        // seconds until the cry stops touching

    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
