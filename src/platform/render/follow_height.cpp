/*
 * Each late tick sets y to the target's plus offset, leaving x and z alone.
 */
#include "platform/render/follow_height.h"

#include "platform/core/game_object.h"

namespace hf {

void FollowHeight::LateTick(float) {
    if (!target) return;
    Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x, target->Position2D().y + offset, p.z});
}

}  // namespace hf
