#include "enemies/assassins_cloak.h"

#include "enemies/pickup_motion.h"
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "menus/audio/sfx_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace hf {

void AssassinsCloak::OnStart() {
    if (GameObject* hero = GetScene().FindWithTag("Player")) {
        player = hero;
        charHealth = hero->Get<CharHealth>();
    }
    randomNoise = float(Rng().Range(0, 179));
}

void AssassinsCloak::Tick(float dt) {
    if (!player || !charHealth) return;
    DriftToHero(*this, *player, *charHealth, {pickUpRange, speed, true, randomNoise}, dt);
}

void AssassinsCloak::OnContactEnter(Collider& other) {
    if (!other.Object().HasTag("Player")) return;
    if (auto* movement = other.Object().Get<CharMovement>()) movement->BeInvulnerable(invulnerableBuffTime);
    GetScene().Destroy(Object());
    if (SFXController::Instance) SFXController::Instance->PowerUpSound();
}

}  // namespace hf
