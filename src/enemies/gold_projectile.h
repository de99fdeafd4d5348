#pragma once
// A gold coin (or, with a larger amount, a gold bag): drifts to the hero once in range, without
// bobbing, and pays whoever touches it.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class GoldProjectile : public Component {
public:
    float pickUpRange = 2.5f;  // world units, times the hero's pick-up range bonus
    float speed = 10;          // world units per second
    int goldAmount = 1;
    Handle<GameObject> player;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
