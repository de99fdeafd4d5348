#pragma once
// The field a snow globe leaves: every enemy entering it is hurt, then frozen (and slowed when
// the hero has a slow chance); props take the plain damage. It removes itself after `lifetime`.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class HeroStats;

class FreezingField : public Component {
public:
    float damage = 0;  // set on landing
    Handle<GameObject> player;
    float force = 0;
    float FreezeDuration = 2;  // seconds, before the hero's weapon effects
    Handle<HeroStats> charHealth;
    float critPercent = 1;
    float slowPercent = 0;  // set on landing
    float slowTime = 2;
    float lifetime = 3;  // seconds the field lies (template value)

    void OnStart() override;
    void OnContactEnter(Collider& other) override;

private:
    void FindHero();
};

}  // namespace hf
