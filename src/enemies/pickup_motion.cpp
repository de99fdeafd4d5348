#include "enemies/pickup_motion.h"

#include <cmath>

#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hf {

bool DriftToHero(Component& self, const GameObject& hero, const CharHealth& stats, const PickUpDrift& drift, float dt) {
    Vec2 target = hero.Position2D();
    Vec2 here = self.Position2D();
    if (Distance(here, target) > drift.pickUpRange * stats.pickUpRangeMultiplier) return false;
    if (drift.bobs) {
        float t = float(Time().time);  // scaled game time, so a paused game does not bob
        here.y += std::sin(drift.randomNoise + 5 * t) * dt * 3;
    }
    Vec2 next = MoveTowards(here, {target.x, target.y + 1}, drift.speed * dt);
    self.GetTransform().SetPosition({next.x, next.y, 0});
    return true;
}

}  // namespace hf
