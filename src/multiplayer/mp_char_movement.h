#pragma once
// A networked hero's movement. Only the client that owns the hero steers it, with the match's
// movement stick; the other clients see it move through the room service. The owner publishes
// the hero's team and number, and each copy of a hero takes them from its own owner's reports
// only, so nobody's report can re-team somebody else's hero.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class Animator;
class GameObject;
class Joystick;
class SpriteRenderer;

class MpCharMovement : public Component, public NetCallbacks {
public:
    Handle<Joystick> joystick;  // found by name on the owning client only
    Handle<Animator> anim;
    float baseSpeed = 4;  // world units per second
    float currentSpeed = 4;
    bool FaceRight = true;
    bool canControl = true;
    Handle<GameObject> Player;
    int team = 0;
    int selectedHeroId = 0;
    PropertyTable myCustomProperties;
    bool charStunned = false;
    Handle<SpriteRenderer> teamRing;  // the ring under the hero, in its team's colour

    static constexpr const char* kJoystickName = "MovementJoystick";

    // Whether this client owns the hero (a hero made outside the network is its client's own).
    bool IsMine() const;
    PlayerId Owner() const;
    void Flip();
    // Turns to face the side `h` points to (right above 0, left below); 0 keeps the facing.
    void FaceToward(float h);
    // Sets charStunned; the arguments are kept for the callers and not used. Clearing it is the
    // caller's.
    void Stun(bool stunWithTime, float time);
    // On the hero's own client: asks to own the object's network view.
    void RequestOvnership(GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Tick(float dt) override;
    void LateTick(float dt) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) override;

private:
    void TakeTeamFrom(const NetPlayer& owner);
    Vec2 lastRemotePosition_;
    float remoteStill_ = 1;  // seconds a remote copy has not moved (poses come in bursts)
};

}  // namespace hf
