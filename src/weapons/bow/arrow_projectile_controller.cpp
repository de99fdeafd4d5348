/*
 * Looses the bow's volleys on a reload timer and improves the bow level by level until it evolves.
 * Tick runs the timer, SpawnProjectile spreads the fan, and SpawnProjectilesByAngle makes each
 * arrow and copies the bow's current numbers into it. An upgrade therefore affects later arrows
 * and leaves those in flight as they were.
 */
#include "weapons/bow/arrow_projectile_controller.h"

#include <cmath>

#include "hero/char_movement.h"
#include "hero/game_ids.h"
#include "hero/hero_stats.h"
#include "sound/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/ui/joystick.h"
#include "weapons/bow/arrow_projectile.h"

namespace hf {

namespace {

constexpr float kStickDeadZone = 0.2f;  // the same as the walk's
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

ArrowProjectileController::ArrowProjectileController() : WeaponController(ids::kBow) {}

void ArrowProjectileController::OnStart() {
    if (!isEvolved) arrow = basicArrow;  // a bow evolved before its first frame keeps its arrow
    if (!charMovement) charMovement = Object().Get<CharMovement>();
    if (!spawnPoint) spawnPoint = Object().Child("SpawnPoint");
    timer = HeroCooldown(timerSet);
    joystick = Stick();
}

// Looks in order at the cached stick, the one the hero walks with, and any in the scene. It is
// asked again for each arrow, so a stick that appears after OnStart is still found.
Joystick* ArrowProjectileController::Stick() {
    if (joystick) return joystick.Get();
    if (CharMovement* move = charMovement.Get(); move && move->joystick) return move->joystick.Get();
    return GetScene().FindComponent<Joystick>();
}

void ArrowProjectileController::Tick(float dt) {
    if (DevKeyDown(Key::A)) UpgradeArrows();
    if (!activateArrows) return;
    // The tick that brings the timer to zero or below still returns here; the volley follows on
    // the next tick.
    if (timer > 0) {
        timer -= dt;
        return;
    }
    SpawnProjectile();
    timer = HeroCooldown(timerSet);
}

void ArrowProjectileController::UpgradeArrows() {
    if (isEvolved) return;  // not even the level list changes
    // The form is settled before the level is raised, because Evolve and EvolvedIcon both read it.
    if (currentLevel == 6) form = ChooseForm();
    RaiseLevel();
}

// Each case adds to the current values, so a level must be applied exactly once. From the
// defaults, level 6 ends at damage 25, five arrows and three passes.
void ArrowProjectileController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            damage += 5;
            projectileNumber += 1;
            break;
        case 3:
            damage += 5;
            passingThrough += 1;
            break;
        case 4:
            projectileNumber += 1;
            break;
        case 5:
            damage += 5;
            passingThrough += 1;
            break;
        case 6:
            projectileNumber += 2;
            break;
        default:
            break;
    }
}

ArrowProjectileController::Form ArrowProjectileController::ChooseForm() const {
    const HeroStats* s = Stats();
    // A hero with a bow of their own gets that one; any other hero gets one of the three at
    // random.
    if (s && s->charIsMira) return Form::Mira;
    if (s && s->charIsArakin) return Form::Arakin;
    if (s && s->charIsBarent) return Form::Barent;
    switch (Rng().Range(1, 3)) {
        case 1:
            return Form::Mira;
        case 2:
            return Form::Arakin;
        default:
            return Form::Barent;
    }
}

std::string ArrowProjectileController::EvolvedIcon() const {
    switch (form) {
        case Form::Mira:
            return evolvedSprites[0];
        case Form::Arakin:
            return evolvedSprites[1];
        case Form::Barent:
            return evolvedSprites[2];
        case Form::None:
            break;
    }
    return {};
}

void ArrowProjectileController::Evolve() {
    if (form == Form::None) form = ChooseForm();  // evolved without UpgradeArrows (tests, tools)
    // Mira's row and arrow are the starting choice, which the other two forms replace. Only
    // Arakin's changes the force.
    const EvolvedRow* row = &miraRow;
    arrow = mirasArrow;
    if (form == Form::Arakin) {
        arrow = arakinsArrow;
        row = &arakinRow;
        force = arakinForce;
    } else if (form == Form::Barent) {
        arrow = barentsArrow;
        row = &barentRow;
    }
    // The row replaces what the levels built up and does not add to it.
    projectileNumber = row->projectileNumber;
    passingThrough = row->passingThrough;
    damageRange = row->damageRange;
    timerSet = row->timerSet;
    damage = HeroDamage(row->damage);  // each arrow raises it by the bonus once more
}

void ArrowProjectileController::SpawnProjectile() {
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
    const int n = projectileNumber + HeroExtraProjectiles();
    if (n < 1 || n > 6) return;
    const bool faceRight = !charMovement || charMovement->FaceRight;
    // The fan: 10 degrees apart, centred on 0 (right) or 180 (left).
    const float half = 5.0f * float(n - 1);
    // Both sides run from the top arrow to the bottom one. With three arrows, half is 10: facing
    // right gives 10, 0 and -10, facing left 170, 180 and 190.
    for (int i = 0; i < n; ++i) {
        if (faceRight)
            SpawnProjectilesByAngle(half - 10.0f * float(i), true);
        else
            SpawnProjectilesByAngle(180 - half + 10.0f * float(i), false);
    }
}

void ArrowProjectileController::SpawnProjectilesByAngle(float angle, bool faceRight) {
    Quat rotation = Quat::Euler(0, 0, angle);
    if (Joystick* stick = Stick()) {
        const float h = stick->Horizontal(), v = stick->Vertical();
        // Each axis is tested by itself, so a stick at 0.15 on both counts as resting although its
        // length is about 0.21.
        const bool deflected = std::abs(h) >= kStickDeadZone || std::abs(v) >= kStickDeadZone;
        if (deflected) {
            // Facing left with the stick at 150 degrees, the middle arrow gets 180 - 150 = 30,
            // which the half turn about y mirrors back to 150.
            const float theta = std::atan2(v, h) * kDegreesPerRadian;
            // Facing left the arrow is mirrored left-right, so the stick's angle turns it the
            // other way.
            rotation = faceRight ? Quat::Euler(0, 0, angle + theta) : Quat::Euler(0, -180, angle - theta);
        }
    }
    const Vec3 at = spawnPoint ? spawnPoint->transform.Position() : GetTransform().Position();
    GameObject* made = GetScene().Instantiate(arrow, {at.x, at.y, 0}, rotation);
    // Holds just the latest arrow, and becomes empty if the template could not be made.
    arrowClone = made;
    if (!made) return;
    if (auto* p = made->Get<ArrowProjectile>()) {
        p->passingThrough = passingThrough;
        // The hero's bonus goes into the arrow's copy, so the bow's own damage does not grow with
        // each shot.
        p->damage = HeroDamage(damage);
        p->damageRange = damageRange;
        p->force = force;
        // Starts from the speed the template gave the arrow, as the bow has none of its own.
        p->speed = HeroProjectileSpeed(p->speed);
        p->slowPercent = slowPercent + HeroSlow();
    }
    const float s = HeroAreaScaled(1);
    made->transform.SetLocalScale({s, s, 0});
}

}  // namespace hf
