#pragma once
// An assassin's cloak: bobs and drifts to the hero once in range; touching it makes the toucher
// untouchable for a while.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class AssassinsCloak : public Component {
public:
    float pickUpRange = 2;           // world units, times the hero's pick-up range bonus
    float invulnerableBuffTime = 6;  // seconds
    float speed = 8;                 // world units per second
    Handle<GameObject> player;
    float randomNoise = 0;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
