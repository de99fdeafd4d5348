/*
 * Works out a projectile's heading and gathers enemies for the controllers to choose from.
 */
#include "weapons/launch.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"

namespace hf {

Vec2 LaunchDirection(const GameObject& projectile, std::optional<Vec2> aim) {
    if (aim) {
        Vec2 to = *aim - projectile.Position2D();
        // The limit is on the squared length, so a point within 0.0001 units counts as no
        // direction and is never normalized.
        if (to.LengthSquared() > 1e-8f) return to.Normalized();
    }
    Vec3 right = projectile.transform.Right();
    Vec2 along{right.x, right.y};
    // A rotation whose right axis has no part in the plane still gives a unit heading.
    return along.LengthSquared() > 1e-8f ? along.Normalized() : Vec2{1, 0};
}

void AddEnemiesInRange(Vec2 from, float range, unsigned mask, std::vector<Handle<GameObject>>& out) {
    for (Collider* c : OverlapCircle(from, range, LayerMask(mask)))
        if (c->Object().HasTag("Enemy")) out.emplace_back(&c->Object());
}

}  // namespace hf
