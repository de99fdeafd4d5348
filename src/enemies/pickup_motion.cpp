/*
 * Looks up the hero once at the start, then each frame measures the distance and, within range,
 * applies the bob before the step towards the hero.
 */
#include "enemies/pickup_motion.h"

#include <cmath>

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

void DriftingPickUp::OnStart() {
    if (GameObject* hero = FindHeroObject(GetScene())) {
        player = hero;
        charHealth = hero->Get<CharHealth>();
    }
    // A random phase keeps pick-ups lying together from bobbing in unison.
    if (bobs_) randomNoise = float(Rng().Range(0, 179));
}

void DriftingPickUp::Tick(float dt) {
    if (!player || !charHealth) return;
    Vec2 target = player->Position2D();
    Vec2 here = Position2D();
    // A range of 2 with a multiplier of 1.25 reaches 2.5 units.
    if (Distance(here, target) > pickUpRange * charHealth->pickUpRangeMultiplier) return;
    if (bobs_) {
        float t = float(Time().time);  // scaled game time, so a paused game does not bob
        here.y += std::sin(randomNoise + 5 * t) * dt * 3;
    }
    Vec2 next = MoveTowards(here, {target.x, target.y + 1}, speed * dt);
    GetTransform().SetPosition({next.x, next.y, 0});
}

}  // namespace hf
