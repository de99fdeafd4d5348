#pragma once
// The lightning ring: every cooldown the hero releases one or more crackling rings 1 unit above
// itself, turned the way the player steers (or, with the stick at rest, the way the hero faces).
// Each ring travels that way, wobbling, and shocks what it passes over. Six working levels; a
// seventh upgrade only marks it final (no evolved form, no evolution counted).
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "progression/weapon_controller.h"

namespace hf {

class CharMovement;
class HeroStats;
class Joystick;

class LightningRingController : public WeaponController {
public:
    LightningRingController();

    float damage = 2;  // per shock, before the hero's bonus
    float baseDamage = 2;
    int projectileCount = 1;  // rings per release before the hero's extra projectiles
    float duration = 4;       // seconds a ring lives
    Handle<HeroStats> charHealth;
    float timerSet = 3;  // cooldown before reduction, seconds
    float timer = 0;
    std::string lightningRingProjectile = "LightningRing";
    Handle<GameObject> lightningRingProjectileClone;
    Handle<CharMovement> charMovement;
    Handle<Joystick> joystick;  // the stick the hero's walk reads
    float angle = 0;            // last aiming angle, degrees
    bool activateLightningRing = false;

    void OnStart() override;
    void Tick(float dt) override;

    void UpgradeLightningRing();
    void Upgrade() override { UpgradeLightningRing(); }
    void SpawnProjectile();

    // A stick deflected at least this far (on either axis) aims the rings.
    static constexpr float kPushed = 0.2f;

protected:
    void Activate() override { activateLightningRing = activated = true; }
    void ApplyLevel(int newLevel) override;
    bool CountsAsEvolution() const override { return false; }

private:
    // The rotation a ring is released with, and the stick's normalized pull (or (1, 1) at rest).
    Quat AimRotation(Vec2& direction);
};

}  // namespace hf
