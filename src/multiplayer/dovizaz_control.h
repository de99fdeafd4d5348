#pragma once
// Dovizaz's melee combo: up to three swings, each with a short lunge. The owner starts a swing
// (the on-screen strike button, Space, a click on the field, the right stick, or the developer
// key J) and publishes "DovizazIsAttacking"; the remote copies swing when that owner's value
// turns to 1. The owner publishes 0 as each swing ends, so every attack is a change of value.
//
// The state scripts of the animation (idle and the two states after a swing) reach the
// component of their own hero, so any number of Dovizaz can fight in one match.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"
#include "platform/render/animation_events.h"

namespace hf {

class Animator;
class Collider;
class GameObject;
class Joystick;
class MpCharMovement;
class Rigidbody2D;

class DovizazContol : public Component, public NetCallbacks {
public:
    static inline DovizazContol* instance = nullptr;  // the one made last
    Handle<Animator> anim;
    Handle<Rigidbody2D> rigid;
    Handle<Joystick> joystick;
    Handle<MpCharMovement> mpCharMove;
    bool isAttacking = false;
    bool cloneIsAttacking = false;
    int team = 0;
    float forceMultiplier = 6;
    PropertyTable myCustomProperties;
    Handle<Collider> hitBox;       // the sword's reach, on during a swing's strike frames
    Handle<GameObject> swingArc;   // the swing's smear
    bool strikeRequested = false;  // the on-screen button asks here

    bool IsMine() const;
    void IsAttacking(bool isItTrue);
    // The strike button: the same steps as the key.
    void RequestStrike() { strikeRequested = true; }

    // Animation events.
    void attackEnd();
    void applyForce();
    void flip();
    void hitOn();
    void hitOff();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Tick(float dt) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) override;
};

// The animation-state scripts. Idle and the state after the first swing chain into the next
// swing while an attack is asked for; leaving them takes the request up.
class idleScript : public StateScript {
public:
    void OnStateUpdate(Animator& animator, float dt) override;
    void OnStateExit(Animator& animator) override;
};
class transition1Script : public StateScript {
public:
    void OnStateUpdate(Animator& animator, float dt) override;
    void OnStateExit(Animator& animator) override;
};
class transition2Script : public StateScript {
public:
    void OnStateUpdate(Animator& animator, float dt) override;
    void OnStateExit(Animator& animator) override;
};

}  // namespace hf
