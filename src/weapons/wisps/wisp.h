#pragma once
// The wisp: wanders between random points above the hero, flies back when the hero leaves it
// behind, and while within heal range of the living hero shows its tether and heals a little
// at a fixed interval. For its first 2 seconds it only wanders. The evolved wisp also answers a
// low-health emergency: for 8 seconds (of time within range) it heals every second, then rests
// for 10 seconds.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class CharHealth;

class Wisp : public Component {
public:
    // Below this share of MaxHealth the hero is in an emergency.
    static constexpr float kEmergencyShare = 0.3f;
    static constexpr float kEmergencySeconds = 8;       // an emergency's length
    static constexpr float kEmergencyRestSeconds = 10;  // rest after one
    static constexpr float kEmergencyHealEvery = 1;     // seconds between its heals

    float healthAmount = 1.5f;  // per heal
    float speedSet = 3;         // units per second
    float playerRange = 3;      // leash; also sizes the wander area
    float healRange = 5;
    float healTimerSet = 3.5f;  // seconds between normal heals
    bool isEvolved = false;
    int currentLevel = 0;
    float speed = 0;
    float normalHealTimer = 0;
    float buffHealGeneralCooldown = 0;           // rest left after an emergency
    float buffHealCooldown = kEmergencySeconds;  // time left of the running emergency
    float buffHealTimer = 0;                     // to the next emergency heal
    float distanceBtwPlayer = 0;
    bool playerBuffUsed = false;  // an emergency is running
    bool positionSet = false;
    bool playerIsDead = false;
    bool tetherIsOpen = false;
    bool tetherIsBuffed = false;
    float noise = 0, variable1 = 2, variable2 = 3;  // phase, height and rate of the bobbing
    Handle<GameObject> player;
    Vec3 randomPosition;
    bool hasInsantiated = false;  // the start-up wander
    Handle<CharHealth> charstats;
    float playerHealth = 0, playerMaxHealth = 0;
    Handle<Animator> anim;

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;

    // One level of the wisp's own table; called by the controller.
    void UpgradeWisp();
    Routine WaitSomeSeconds();

private:
    void ChooseWanderPoint();
    void MoveTowardsPoint(Vec2 point, float dt);
    void Wander(float dt);
    void Heal(float dt);
};

}  // namespace hf
