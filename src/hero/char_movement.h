#pragma once
// Moves the hero under the joystick, turns it left or right, runs its walk animation, keeps the
// speed buff and invulnerability timers, and each frame finds the nearest enemy for the weapons
// that aim.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class CharHealth;
class GhostEffect;
class Joystick;
class SpriteRenderer;

class CharMovement : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    static constexpr float kDeadZone = 0.2f;
    static constexpr float kMaxSearchRadius = 30;

    float baseSpeed = 4;         // world units per second
    float groundHalfHeight = 0;  // > 0: the walk stays this close to y = 0 (a strip of ground)
    float currentSpeed = 4;
    bool FaceRight = true;
    bool speedBuffed = false;
    float speedBuffPercent = 0;
    float speedBuffTime = 0;
    bool becameInvulnerable = false;
    float invulnerableBuffTime = 0;
    bool playerIsWhite = true;
    Handle<SpriteRenderer> sr;
    float OverlapRadius = 1;
    Handle<GameObject> nearestEnemy;
    uint32_t WhatIsEnemy = 0;  // layers searched for the nearest enemy: the template names them (hero.toml)
    Handle<GameObject> spawnPoint;
    Handle<Joystick> joystick;
    Handle<Animator> anim;
    Handle<GhostEffect> ghost;
    Handle<GameObject> axesParent;
    int invulerableBuffPosition = 0, speedBuffPosition = 0;
    Handle<CharHealth> charHealth;

    void OnStart() override;
    void Tick(float dt) override;

    void Flip();
    void SpeedUp(float percent, float time);
    void SpeedUpEnd();
    void BeInvulnerable(float time);
    void InvulnerableEnd();

private:
    void Walk(float h, float v, float dt);
    void FindNearestEnemy(float dt);
    void SetTrail(bool on);
};

}  // namespace hf
