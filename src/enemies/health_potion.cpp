#include "enemies/health_potion.h"

#include "enemies/pickup_motion.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "sound/sfx_controller.h"

namespace hf {

void HealthPotion::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    // Dropped at the hero's feet, it can be touched before its first frame has found the hero.
    CharHealth* hero = charHealth ? charHealth.Get() : other.Object().Get<CharHealth>();
    if (hero) hero->HealthUp(healthAmount);
    GetScene().Destroy(Object());
    if (SFXController::Instance) SFXController::Instance->PowerUpSound();
}

}  // namespace hf
