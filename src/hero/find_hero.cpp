/*
 * Searches the scene by tag afresh on each call and keeps no result; the component lookups return
 * nullptr when no hero is found, so callers must test for it.
 */
#include "hero/find_hero.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

GameObject* FindHeroObject(Scene& scene) { return scene.FindWithTag(kHeroTag); }

CharHealth* FindHeroHealth(Scene& scene) {
    GameObject* hero = FindHeroObject(scene);
    return hero ? hero->Get<CharHealth>() : nullptr;
}

const HeroStats* FindHeroStats(Scene& scene) {
    GameObject* hero = FindHeroObject(scene);
    return hero ? hero->Get<HeroStats>() : nullptr;
}

bool IsHero(const GameObject& object) { return object.HasTag(kHeroTag); }

}  // namespace hf
