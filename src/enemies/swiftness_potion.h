#pragma once
// A swiftness potion: bobs and drifts to the hero once in range; touching it speeds the toucher
// up for a while.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class SwiftnessPotion : public Component {
public:
    float pickUpRange = 2;          // world units, times the hero's pick-up range bonus
    float speedBuffPercent = 0.5f;  // handed to the hero's speed-up (0.5: half as fast again)
    float speedBuffTime = 8;        // seconds
    float speed = 8;                // world units per second
    Handle<GameObject> player;
    float randomNoise = 0;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
