#pragma once
// An experience gem: lies still until the hero comes within range, then bobs and drifts to it;
// touching the hero grants its experience.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class XpProjectile : public Component {
public:
    float pickUpRange = 2.5f;  // world units, times the hero's pick-up range bonus
    float xpAmount = 1;
    float speed = 10;  // world units per second
    Handle<GameObject> player;
    float randomNoise = 0;  // the bob's phase
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
