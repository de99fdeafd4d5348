#pragma once
// Where a projectile flies. The controller picks the aim point when it makes the projectile
// and hands it over at once: read in the projectile's own first frame, the target is often
// already dead. With no aim point the projectile flies along the rotation it was made with.
//
//     Vec2 dir = LaunchDirection(*knife, aim);   // aim: std::optional<Vec2>
//     knife->Get<KnifeProjectile>()->direction = dir;
#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class GameObject;

// Unit direction from the projectile toward `aim`, or its world +x (the rotation it was made
// with) when there is no aim point or the point is where the projectile stands.
Vec2 LaunchDirection(const GameObject& projectile, std::optional<Vec2> aim);

// Appends the objects tagged "Enemy" within `range` of `from` on the layers of `mask`, in the
// physics query's stable order. The horde's layer also carries its attacks (rallying cries,
// boulder impacts, slashes), which are no targets.
void AddEnemiesInRange(Vec2 from, float range, unsigned mask, std::vector<Handle<GameObject>>& out);

}  // namespace hf
