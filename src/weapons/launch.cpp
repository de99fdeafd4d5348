#include "weapons/launch.h"

#include <limits>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"

namespace hf {

Vec2 LaunchDirection(const GameObject& projectile, std::optional<Vec2> aim) {
    if (aim) {
        Vec2 to = *aim - projectile.Position2D();
        if (to.LengthSquared() > 1e-8f) return to.Normalized();
    }
    Vec3 right = projectile.transform.Right();
    Vec2 along{right.x, right.y};
    return along.LengthSquared() > 1e-8f ? along.Normalized() : Vec2{1, 0};
}

GameObject* NearestEnemy(GameObject& self, Vec2 from, float range, unsigned mask) {
    (void)self;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Collider* c : OverlapCircle(from, range, LayerMask(mask))) {
        GameObject& o = c->Object();
        if (!o.HasTag("Enemy")) continue;
        float d = Distance(o.Position2D(), from);
        if (d < bestDistance) bestDistance = d, best = &o;
    }
    return best;
}

}  // namespace hf
