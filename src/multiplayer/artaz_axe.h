#pragma once
// The flying hook, on every client: out toward its target point, back to where it was thrown
// from when its time is up or it catches a hero of the other team. The caught hero's own client
// takes the hook over and moves its hero along with it; the hero stays stunned until the hook
// is back. However the hook goes (home, or removed early because its thrower left), the caught
// hero is let go and the thrower's throw ends.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class GameObject;
class LineRenderer;
class MpCharMovement;
class SpriteRenderer;

// Whoever threw a hook hears when its throw is over (Artaz's control).
class HookThrower {
public:
    virtual ~HookThrower() = default;
    virtual void ThrowHookEnd() = 0;
};

class ArtazAxe : public Component {
public:
    int team = 0;
    Handle<SpriteRenderer> sr;
    float speed = 14;
    Handle<GameObject> targetPoint;
    Vec2 startPoint;
    float turnBackTime = 0.45f;
    bool turnBack = false;
    bool charHooked = false;
    Handle<GameObject> hookedCharTransform;
    Handle<MpCharMovement> targetMpChar;
    Handle<Component> artazControl;  // the thrower, a HookThrower
    bool isMine = false;
    Handle<LineRenderer> chain;  // from the hook back to where it was thrown

    void OnStart() override;
    void PhysicsTick(float dt) override;
    void LateTick(float dt) override;
    void OnContactEnter(Collider& other) override;
    void OnDestroy() override;

private:
    void Release();
    bool ended_ = false;
};

}  // namespace hf
