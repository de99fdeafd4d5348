/*
 * Hands damageAmount to the CharHealth of the hero it touches; other objects, or a hero without
 * one, are ignored.
 */
#include "enemies/damage.h"

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace hf {

void Damage::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    if (auto* hero = other.Object().Get<CharHealth>()) hero->TakeDamage(damageAmount);
}

}  // namespace hf
