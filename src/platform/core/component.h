#pragma once
// The base of every behaviour. Hooks run on the game's one thread, in this order over a
// component's life: OnCreate (when its object is first active), OnEnable, OnStart (before its
// first frame tick), then each frame PhysicsTick (at the physics rate), contact callbacks,
// Tick, LateTick; OnDisable when it or its object goes inactive; OnDestroy at the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace hf {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public LifelineOwner {
public:
    Component() = default;
    virtual ~Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    // The scene stops calling a tick hook that a component does not override.
    virtual void Tick(float /*dt*/) { unusedHooks_ |= kTickHook; }
    virtual void LateTick(float /*dt*/) { unusedHooks_ |= kLateTickHook; }
    virtual void PhysicsTick(float /*dt*/) { unusedHooks_ |= kPhysicsTickHook; }
    // Likewise the physics module skips contact hooks that a component does not override.
    virtual void OnContactEnter(Collider& /*other*/) { unusedHooks_ |= kContactEnterHook; }
    virtual void OnContactStay(Collider& /*other*/) { unusedHooks_ |= kContactStayHook; }
    virtual void OnContactExit(Collider& /*other*/) { unusedHooks_ |= kContactExitHook; }
    virtual void OnCollisionStay(Collider& /*other*/) { unusedHooks_ |= kCollisionStayHook; }
    virtual void OnDestroy() {}
    // The object was moved under another parent (colliders re-find their body).
    virtual void OnParentChanged() {}

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and created.
    bool IsLive() const { return live_; }

    enum : uint8_t {
        kTickHook = 1,
        kLateTickHook = 2,
        kPhysicsTickHook = 4,
        kContactEnterHook = 8,
        kContactStayHook = 16,
        kContactExitHook = 32,
        kCollisionStayHook = 64,
    };
    // True once the hook ran and turned out to be the base one, which does nothing.
    bool HookUnused(uint8_t hook) const { return (unusedHooks_ & hook) != 0; }

    // Routines run until their first wait now, then resume as their waits end.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Shortcuts for the object's placement.
    Vec2 Position2D() const;
    void SetPosition2D(Vec2 p);

private:
    friend class GameObject;
    friend class Scene;

    GameObject* object_ = nullptr;
    int32_t listed_[4] = {-1, -1, -1, -1};  // places in the scene's lists (see Scene)
    uint8_t unusedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;  // running routines owned by this component, to skip needless stops
};

}  // namespace hf
