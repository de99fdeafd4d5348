#pragma once
// The dragon staff's breath: it stays at the hero's hand with the heading it was given and
// burns everything inside it, enemies every 0.3 s, props at every physics step. It ends itself
// after its lifetime, fading out over the last moment.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class HeroStats;
class SpriteRenderer;

class DragonStaffProjectile : public Component {
public:
    Handle<GameObject> player;
    Handle<GameObject> target;
    float damage = 0;
    float force = 2;
    float BurnDuration = 2;
    Handle<HeroStats> charHealth;
    bool canDamage = true;
    float damageTimer = 0;
    float damagePause = 0.3f;  // seconds between two hurting steps
    float critPercent = 1;
    float item_lv = 7;
    float slowPercent = 0;
    float slowTime = 2;
    int damageRange = 5;
    float lifetime = 2;  // seconds
    float fadeSeconds = 0.3f;
    Handle<GameObject> spawnPoint;  // the hero's "SpawnPoint"
    Handle<SpriteRenderer> sr;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactStay(Collider& other) override;

private:
    float age_ = 0;
};

}  // namespace hf
