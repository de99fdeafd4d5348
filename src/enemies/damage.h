#pragma once
// The hit-box of what special enemies leave behind (a boulder's impact, an assassin's slash):
// each new contact with the hero hurts it once; staying inside does not hurt again.
#include "platform/core/component.h"

namespace hf {

class Damage : public Component {
public:
    float damageAmount = 10;  // per contact

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
