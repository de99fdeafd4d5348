#pragma once
// Artaz's hook: pull the aim stick back to aim (movement stops), far enough and long enough for
// the spin-up to arm it, and let go to throw. The hook flies out over the network, catches a
// hero of the other team and drags it back to where it was thrown from.
#include <string>

#include "multiplayer/artaz_axe.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class GameObject;
class Joystick;
class MpCharMovement;

class ArtazControl : public Component, public HookThrower {
public:
    Handle<Joystick> hookJoystick;
    Handle<Animator> anim;
    Handle<Animator> armAnim;
    float angle = 0;
    Handle<GameObject> arms;
    bool canThrowHook = false;
    bool canSpinHook = false;
    Handle<MpCharMovement> mpCharMove;
    float hookAngle = 0;
    std::string hookTeam1 = "Attacks/ArtazHookTeam1", hookTeam2 = "Attacks/ArtazHookTeam2";
    Handle<GameObject> hookClone;
    Handle<GameObject> spawnPoint;
    int team = 0;

    static constexpr const char* kAimStickName = "AimJoystick";

    bool IsMine() const;
    void ThrowHook();
    void ThrowHookEnd() override;
    // Animation events.
    void CanThrowAxe();
    void InstantiateThrowingAxe();
    // Tests and the desktop: the aim as the stick would give it this frame.
    Vec2 AimValue() const;

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;
};

// The match screen's toggle between the hook button and the aim stick.
class ArtazControllerScript : public Component {
public:
    Handle<GameObject> joystick, button, indicator;
    void ChangeButtonMode();
};

}  // namespace hf
