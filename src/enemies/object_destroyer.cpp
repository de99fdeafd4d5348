/*
 * Destroys the owning object when an animation fires the "DestroyObject" event, which initialising
 * a namespace constant binds to the method.
 */
#include "enemies/object_destroyer.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animation_events.h"

namespace hf {

namespace {
const bool registered = AnimationEvents::Register("DestroyObject", &ObjectDestroyer::DestroyObject);
}

ObjectDestroyer::~ObjectDestroyer() = default;

void ObjectDestroyer::DestroyObject() {
    GetScene().Destroy(Object());
}

}  // namespace hf
