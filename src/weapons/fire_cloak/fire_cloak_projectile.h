#pragma once
// The cloak itself: follows the hero, burns every enemy inside at the pace of the enemy's own
// cloak timer (never critically), slows them once the hero has slow bonuses, and hurts
// breakable props in every physics step. Its two flame effects grow with its size: their
// particles fly outward, so a longer lifetime reaches further.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class FireCloakController;
class HeroStats;
class ParticleSystem;

class FireCloakProjectile : public Component {
public:
    float damage = 6;  // per cloak hit; the template's value until level 2
    Handle<GameObject> player;
    Handle<GameObject> fireCloak;  // the part placed on the hero every frame
    float force = 1;
    float slowPercent = 0;
    float slowTime = 2;
    Handle<HeroStats> charHealth;
    float scale = 1;
    Handle<ParticleSystem> particle;
    Handle<ParticleSystem> evolvedParticle;
    float startLifetime = 2.6f;      // seconds, grown with the size
    Handle<GameObject> CursedCloak;  // shown at evolution
    Handle<FireCloakController> fireCloakController;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactStay(Collider& other) override;

    void UpgradeScale(float percent);
    void SetParticleArea(float multiplier);
    void evolve();
    void UpgradeSlow(float slow) { slowPercent += slow; }

private:
    void Replay(ParticleSystem* effect);
};

}  // namespace hf
