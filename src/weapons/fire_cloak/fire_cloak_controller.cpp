/*
 * Owns the single cloak and the totals behind it. Activate makes the cloak through Spawner, and
 * later levels and hero bonuses are passed on to it through fireCloakScript. Bonuses are also
 * summed here, so those that arrive before the cloak exists are not lost. Calls that need the
 * cloak check the handle first and skip it when it is empty.
 */
#include "weapons/fire_cloak/fire_cloak_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "weapons/fire_cloak/fire_cloak_projectile.h"

namespace hf {

void FireCloakController::OnStart() {
    if (!player) player = &Object();
}

void FireCloakController::Tick(float /*dt*/) {
    if (DevKeyDown(Key::G)) UpgradeFireCloak();
}

void FireCloakController::UpgradeFireCloak() {
    // An evolved cloak keeps its level, but the run record is written again all the same.
    if (isEvolved) return RecordLevel();
    RaiseLevel();
}

void FireCloakController::Activate() {
    activateFireCloak = activated = true;
    Spawner();
}

void FireCloakController::Spawner() {
    if (isEvolved) return;
    GameObject* at = player ? player.Get() : &Object();
    GameObject* cloak = GetScene().Instantiate(FireCloak, at->transform.Position(), Quat{});
    FireCloakClone = cloak;
    if (!cloak) return;
    FireCloakProjectile* script = cloak->Get<FireCloakProjectile>();
    fireCloakScript = script;
    if (!script) return;
    cloak->transform.SetLocalScale({scale, scale, 0});
    script->scale = scale;
    // The particle lifetime is multiplied by the whole scale, not by the gain: with scale 1.2 a
    // lifetime of 2.6 becomes 3.12.
    script->SetParticleArea(scale);
    script->slowPercent = slowPercent;
    script->fireCloakController = this;
}

// Replaces the cloak's damage with the total instead of adding to it. The total runs from 6 to 9,
// 12 and 17 at levels 2, 4 and 6.
void FireCloakController::SetCloakDamage() {
    if (fireCloakScript) fireCloakScript->damage = FireCloakDamage;
}

void FireCloakController::ApplyLevel(int newLevel) {
    FireCloakProjectile* cloak = fireCloakScript.Get();
    switch (newLevel) {
        case 2:
            FireCloakDamage += 3;
            SetCloakDamage();
            break;
        case 3:
            // Level growth goes straight to the cloak and leaves the controller's scale alone,
            // which is read only when the cloak is made.
            if (cloak) cloak->UpgradeScale(0.1f);
            break;
        case 4:
            FireCloakDamage += 3;
            SetCloakDamage();
            break;
        case 5:
            if (cloak) cloak->UpgradeScale(0.1f);
            break;
        case 6:
            FireCloakDamage += 5;
            SetCloakDamage();
            if (cloak) cloak->UpgradeScale(0.1f);
            break;
        default:
            break;
    }
}

void FireCloakController::Evolve() {
    if (fireCloakScript) fireCloakScript->evolve();
}

void FireCloakController::UpgradeScale(float scaleAmount) {
    scale += scaleAmount;
    if (fireCloakScript) fireCloakScript->UpgradeScale(scaleAmount);
}

void FireCloakController::UpgradeSlow(float slowAmount) {
    slowPercent += slowAmount;
    if (fireCloakScript) fireCloakScript->slowPercent += slowAmount;
}

}  // namespace hf
