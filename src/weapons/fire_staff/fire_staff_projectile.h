#pragma once
// A fireball: flies straight along the heading the staff gave it, hurts and sets on fire every
// enemy it touches, and fizzles out one second after its first enemy hit.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class HeroStats;

class FireStaffProjectile : public Component {
public:
    Handle<GameObject> player;
    Handle<GameObject> target;  // the chosen enemy, as the staff saw it
    float speed = 8;
    float damage = 0;
    Vec2 targetLock;  // the aim point the staff handed over
    Vec2 direction;   // unit heading; zero: along the fireball's rotation
    float force = 3;
    float duration = 6;        // seconds
    float effectDuration = 1;  // seconds it goes on after its first enemy hit
    Handle<Animator> anim;     // the fizzle plays on its bool "Destroy"
    bool destroy = false;      // it has hit an enemy
    float BurnDuration = 2;    // seconds, before the hero's bonuses
    Handle<HeroStats> charHealth;
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 2;
    float item_lv = 1;  // burn strength: the staff's level
    int damageRange = 10;
    float fizzleSeconds = 0.5f;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

    bool Fizzling() const { return removalsScheduled_ > 0; }
    // How often the fizzle scheduled the removal: once (again every frame would pile them up).
    int RemovalsScheduled() const { return removalsScheduled_; }

private:
    int removalsScheduled_ = 0;
};

// The burn a fire weapon hands to an enemy: its seconds and its strength.
float BurnSeconds(float burnDuration, const HeroStats* stats);
float BurnStrength(float item_lv, const HeroStats* stats);

}  // namespace hf
