/*
 * Spends the cloak on its first contact with the hero and ignores other colliders, so enemies
 * can't use it up.
 */
#include "enemies/assassins_cloak.h"

#include "enemies/pickup_motion.h"
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "sound/sfx_controller.h"

namespace hf {

void AssassinsCloak::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    if (auto* movement = other.Object().Get<CharMovement>()) movement->BeInvulnerable(invulnerableBuffTime);
    // Runs even when the hero has no CharMovement: the cloak goes and the sound plays without the
    // buff.
    GetScene().Destroy(Object());
    if (SFXController::Instance) SFXController::Instance->PowerUpSound();
}

}  // namespace hf
