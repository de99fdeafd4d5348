#pragma once
// A health potion dropped by a broken prop: bobs and drifts to the hero once in range and heals
// it on touch.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class HealthPotion : public Component {
public:
    float pickUpRange = 2;  // world units, times the hero's pick-up range bonus
    float healthAmount = 30;
    float speed = 8;  // world units per second
    Handle<GameObject> player;
    float randomNoise = 0;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
