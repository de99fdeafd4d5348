/*
 * Sets the identity rotation in both tick phases, so a turn made during Tick is undone in
 * LateTick.
 */
#include "weapons/ravens/raven_posts.h"

#include "platform/core/transform.h"

namespace hf {

void RavenPosts::Hold() {
    GetTransform().SetRotation(Quat{});
}

}  // namespace hf
