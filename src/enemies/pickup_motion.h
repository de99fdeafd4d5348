#pragma once
// The base of every pick-up that drifts to the hero (gems, coins, potions, the cloak): nothing
// while the hero is beyond its range (scaled by the hero's pick-up range bonus), else a bob (for
// those that bob) and a step towards the point one unit above the hero's feet. Each pick-up adds
// what touching it does.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class DriftingPickUp : public Component {
public:
    float pickUpRange = 2;  // world units, times the hero's pick-up range bonus
    float speed = 8;        // world units per second
    Handle<GameObject> player;
    float randomNoise = 0;  // the bob's phase
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;

protected:
    DriftingPickUp(float range, float drift, bool bobs) : pickUpRange(range), speed(drift), bobs_(bobs) {}

private:
    bool bobs_;
};

}  // namespace hf
