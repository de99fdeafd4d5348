/*
 * Forwards a component's requests to its object's transform and to the scene. All but a SetEnabled
 * that changes nothing or a StopRoutine on an empty handle go through object_, which
 * GameObject::Attach sets, so a component's constructor is too early for them.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

Transform& Component::GetTransform() const { return object_->transform; }

Scene& Component::GetScene() const { return object_->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetScene().UpdateLive(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) GetScene().StopRoutine(handle);
    // Resets the caller's own handle, which is why it comes by reference.
    handle = {};
}

void Component::StopAllRoutines() { GetScene().StopRoutines(*this); }

Vec2 Component::Position2D() const { return object_->transform.Position2D(); }

void Component::SetPosition2D(Vec2 p) { object_->transform.SetPosition2D(p); }

}  // namespace hf
