#include "enemies/damage.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace hf {

void Damage::OnContactEnter(Collider& other) {
    if (!other.Object().HasTag("Player")) return;
    if (auto* hero = other.Object().Get<CharHealth>()) hero->TakeDamage(damageAmount);
}

}  // namespace hf
