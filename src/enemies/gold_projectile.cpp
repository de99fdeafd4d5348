#include "enemies/gold_projectile.h"

#include "enemies/pickup_motion.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "sound/sfx_controller.h"

namespace hf {

void GoldProjectile::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    // The toucher is paid, not the hero found at the start (in a run they are the same).
    if (auto* purse = other.Object().Get<CharHealth>()) purse->GetSikke(goldAmount);
    GetScene().Destroy(Object());
    if (SFXController::Instance) SFXController::Instance->PowerUpSound();
}

}  // namespace hf
