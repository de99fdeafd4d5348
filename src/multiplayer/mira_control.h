#pragma once
// Mira's bow: pull the aim stick back to aim (movement stops), far enough to draw, hold until
// the draw is full and let go to loose; letting the stick fall back part way cancels the draw.
// The arrow is made over the network and hurts only heroes of the other team.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class GameObject;
class Joystick;
class MiraControl;
class MpCharMovement;

class MiraControl : public Component {
public:
    Handle<Joystick> bowJoystick;
    Handle<Animator> anim;
    Handle<Animator> bowAnim;
    float angle = 0;
    Handle<GameObject> bow;
    bool canShoot = false;
    bool draw = false;
    Handle<MpCharMovement> mpCharMove;
    float arrowAngle = 0;
    std::string miraArrowTeam1 = "Attacks/MiraArrowTeam1", miraArrowTeam2 = "Attacks/MiraArrowTeam2";
    Handle<GameObject> arrowClone;
    Handle<GameObject> spawnPoint;
    int team = 0;

    bool IsMine() const;
    void ShootArrow();
    void attackEnd();
    void arrowSpawn();
    // Animation event at full draw.
    void fullDraw();
    Vec2 AimValue() const;

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;
};

// On the bow: passes the bow animation's events to Mira.
class Bow : public Component {
public:
    Handle<MiraControl> miraControl;
    void shoot();
    void attackEnd();
    void fullDraw();
};

}  // namespace hf
