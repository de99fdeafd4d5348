#pragma once
// Where a projectile flies. The controller picks the aim point when it makes the projectile
// and hands it over at once: read in the projectile's own first frame, the target is often
// already dead. With no aim point the projectile flies along the rotation it was made with.
//
//     Vec2 dir = LaunchDirection(*knife, aim);   // aim: std::optional<Vec2>
//     knife->Get<KnifeProjectile>()->direction = dir;
#include <optional>

#include "platform/core/math.h"

namespace hf {

class GameObject;

// Unit direction from the projectile toward `aim`, or its world +x (the rotation it was made
// with) when there is no aim point or the point is where the projectile stands.
Vec2 LaunchDirection(const GameObject& projectile, std::optional<Vec2> aim);

// The nearest object tagged "Enemy" within `range` of `from` on the layers of `mask`, in the
// physics query's stable order (ties keep the earlier), or nullptr.
GameObject* NearestEnemy(GameObject& self, Vec2 from, float range, unsigned mask);

}  // namespace hf
