#pragma once
// One arrow (plain, Mira's, Arakin's or Barent's): flies straight toward the point ahead of it,
// hurts the enemies it touches and is used up after `passingThrough` of them; props never use
// it up. Mira's arrow may freeze what it hits, Barent's leaves an explosion when used up.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class HeroStats;

class ArrowProjectile : public Component {
public:
    float damage = 0;  // set by the bow, with the hero's bonus
    float force = 5;
    Handle<GameObject> targetPoint;  // a child ahead of the arrow: it turns and moves with it
    float speed = 12;                // world units per second
    Handle<GameObject> player;
    int passingThrough = 1;
    int enemyCounter = 0;
    int damageRange = 5;
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 3;
    float mirasFreezeDuration = 1.5f;  // seconds, before the hero's weapon effects
    int freezeChance = 25;             // a roll of 0 to 100 at or below this freezes
    Handle<HeroStats> charHealth;
    float lifetime = 6;     // seconds until an arrow that hit too few enemies goes
    std::string explosion;  // Barent's arrow: the template left where it is used up
    bool barentsArrow = false;
    bool mirasArrow = false;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    bool usedUp_ = false;
};

}  // namespace hf
