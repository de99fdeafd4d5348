/*
 * Releases rings on a plain cooldown, with no search for enemies. Tick counts the timer down and
 * calls SpawnProjectile, which asks AimRotation for the heading, fills in each ring and restarts
 * the timer. The hero's movement and the stick are looked up once in OnStart; AimRotation copes
 * with either being absent.
 */
#include "weapons/lightning_ring/lightning_ring_controller.h"

#include <cmath>

#include "hero/char_movement.h"
#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/joystick.h"
#include "weapons/lightning_ring/lightning_ring_projectile.h"

namespace hf {

LightningRingController::LightningRingController() : WeaponController(ids::kLightningRing) {}

void LightningRingController::OnStart() {
    if (!charHealth) charHealth = Object().Get<HeroStats>();
    if (!charMovement) charMovement = Object().Get<CharMovement>();
    // The stick the hero walks with comes first, so aim and walk agree; a search of the scene is
    // the fallback.
    if (!joystick)
        joystick = charMovement && charMovement->joystick ? charMovement->joystick.Get()
                                                          : GetScene().FindComponent<Joystick>();
    timer = HeroCooldown(timerSet);
    baseDamage = damage;
}

void LightningRingController::Tick(float dt) {
    if (!activateLightningRing) return;
    if (timer > 0) {
        // The frame that brings the timer to 0 or below still returns, so the release comes one
        // frame later.
        timer -= dt;
        return;
    }
    SpawnProjectile();
}

void LightningRingController::UpgradeLightningRing() {
    RaiseLevel();
}

// The steps add up: by level 6 the damage is 2 + 8 + 8 + 8 = 26, a release has 4 rings and each
// lives 4 + 1 + 1 + 2 = 8 seconds.
void LightningRingController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            damage += 8;
            break;
        case 3:
            projectileCount += 1;
            duration += 1;
            break;
        case 4:
            damage += 8;
            projectileCount += 1;
            break;
        case 5:
            projectileCount += 1;
            duration += 1;
            break;
        case 6:
            duration += 2;
            damage += 8;
            break;
        default:
            break;
    }
}

Quat LightningRingController::AimRotation(Vec2& direction) {
    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    // Each axis is tested by itself, so a diagonal pull of (0.15, 0.15) still counts as rest
    // although its length is about 0.21.
    const bool pushed = h >= kPushed || v >= kPushed || h <= -kPushed || v <= -kPushed;
    const bool faceRight = !charMovement || charMovement->FaceRight;
    direction = pushed ? Vec2{h, v}.Normalized() : Vec2{1, 1};
    if (!pushed) return faceRight ? Quat::Euler(0, 0, 0) : Quat::Euler(0, 180, 0);
    // The stick exists here: without one both axes read 0 and the method has already returned.
    const Vec2 stick = joystick->Direction();
    const float along = std::atan2(stick.y, stick.x) * kRad2Deg;
    // Facing left the ring is first turned half about the vertical axis, which mirrors x: the
    // angle is mirrored too, so the ring still heads where the stick points.
    if (faceRight) {
        angle = along;
        return Quat::Euler(0, 0, angle);
    }
    // A stick pointing up and left at 135 degrees gives 180 - 135 = 45, which the half turn
    // mirrors back to 135.
    angle = 180 - along;
    return Quat::Euler(0, 180, angle);
}

void LightningRingController::SpawnProjectile() {
    const int rings = projectileCount + HeroExtraProjectiles();
    const Vec2 hero = Object().Position2D();
    // The rings of one release start together at the same point.
    for (int i = 0; i < rings; ++i) {
        Vec2 direction;
        const Quat rotation = AimRotation(direction);
        GameObject* ring = GetScene().Instantiate(lightningRingProjectile, {hero.x, hero.y + 1, 0}, rotation);
        lightningRingProjectileClone = ring;
        // A ring that could not be made is skipped; the others are still tried and the cooldown
        // restarts all the same.
        if (!ring) continue;
        const float size = HeroAreaScaled(1);
        ring->transform.SetLocalScale({size, size, 0});
        if (auto* p = ring->Get<LightningRingProjectile>()) {
            p->direction = direction;
            p->player = &Object();
            p->slowPercent = HeroSlow();
            p->damage = HeroDamage(damage);
            // The ring's OnStart schedules its removal with this value, so it must be in place by
            // then.
            p->destroyTime = duration;
        }
    }
    // Restarting the timer here means a direct call to this method also begins a new cooldown.
    timer = HeroCooldown(timerSet);
}

}  // namespace hf
