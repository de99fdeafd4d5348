/*
 * Keeps a healing companion near the hero. Tick copies the hero's state, then moves the wisp: it
 * wanders around a hero within playerRange and flies back to one further away. After that it heals
 * if the hero is alive and within healRange. Heal runs two systems, a regular heal on a timer and,
 * once evolved, an emergency burst followed by a rest.
 */
#include "weapons/wisps/wisp.h"

#include <cmath>

#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"

namespace hf {

// The speed is set at creation, so levels granted before the wisp's first frame all count.
void Wisp::OnCreate() {
    speed = speedSet;
}

void Wisp::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charstats = player->Get<CharHealth>();
    anim = Object().Get<Animator>();
    // While this is set, for the first two seconds, Tick only wanders: no following, no healing
    // and no timers running.
    hasInsantiated = true;
    StartRoutine(WaitSomeSeconds());
    normalHealTimer = healTimerSet;
}

Routine Wisp::WaitSomeSeconds() {
    co_await Seconds(2);
    hasInsantiated = false;
}

// Speed steps are shares of speedSet and do not compound: all four add up to 1.8 times the
// starting speed. A shorter heal interval takes effect when the timer is next reset.
void Wisp::UpgradeWisp() {
    if (isEvolved) return;
    currentLevel += 1;
    switch (currentLevel) {
        case 2:
            speed += 0.1f * speedSet;
            break;
        case 3:
            healthAmount += 0.5f;
            break;
        case 4:
            speed += 0.1f * speedSet;
            break;
        case 5:
            healTimerSet -= 1;
            break;
        case 6:
            speed += 0.2f * speedSet;
            break;
        case 7:
            healTimerSet = 1;
            speed += 0.4f * speedSet;
            healthAmount = 1;
            // Looked up here because anim is not filled until OnStart, and levels can be granted
            // before that.
            if (Animator* a = Object().Get<Animator>()) a->SetBool("isEvolved", true);
            isEvolved = true;
            break;
        default:
            break;
    }
}

// Points above the hero, within h to either side and 0.5 to h up.
void Wisp::ChooseWanderPoint() {
    const Vec2 hero = player->Position2D();
    // A playerRange of 4 gives 0.5 * 4 * 2 = 4 units.
    const float h = 0.5f * playerRange * std::sqrt(playerRange);
    randomPosition = {hero.x + Rng().Range(-h, h), hero.y + Rng().Range(0.5f, h), 0};
    positionSet = true;
}

void Wisp::MoveTowardsPoint(Vec2 point, float dt) {
    Vec2 at = Position2D();
    // The sway is added before the step, so the last step can still end exactly on the point,
    // which Wander checks for.
    at.y += std::sin(noise + float(Time().time) * variable2) * dt * variable1;
    const Vec2 next = MoveTowards(at, point, speed * dt);
    GetTransform().SetPosition({next.x, next.y, 0});
}

void Wisp::Wander(float dt) {
    const Vec3 d = GetTransform().Position() - randomPosition;
    if (!positionSet) {
        ChooseWanderPoint();
    } else if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
        MoveTowardsPoint(randomPosition.XY(), dt);
    } else {
        ChooseWanderPoint();
    }
}

void Wisp::Tick(float dt) {
    CharHealth* hero = charstats.Get();
    if (!player || !hero) return;
    playerHealth = hero->Health;
    playerMaxHealth = hero->MaxHealth;
    playerIsDead = hero->dead;
    // Measured before the move and used for both following and healing this frame.
    distanceBtwPlayer = Distance(Position2D(), player->Position2D());

    if (hasInsantiated) {
        Wander(dt);
        return;
    }
    if (distanceBtwPlayer > playerRange) {
        MoveTowardsPoint(player->Position2D() + Vec2{0, 1}, dt);
        // Forgets the old point, so the wisp picks one near the hero's new place when it is back
        // in range.
        positionSet = false;
    } else {
        Wander(dt);
    }

    if (distanceBtwPlayer <= healRange && !playerIsDead) {
        Heal(dt);
    } else {
        tetherIsOpen = false;
    }
    // Both timers also run while the hero is out of range, so a heal can be ready on return. The
    // burst's own timers run only inside Heal and pause meanwhile.
    if (normalHealTimer > 0) normalHealTimer -= dt;
    if (buffHealGeneralCooldown > 0) buffHealGeneralCooldown -= dt;
}

void Wisp::Heal(float dt) {
    CharHealth& hero = *charstats;
    tetherIsOpen = true;
    if (normalHealTimer <= 0) {
        hero.HealthUp(healthAmount);
        normalHealTimer = healTimerSet;
    }
    // The emergency line is a share of the maximum, so it keeps its meaning as the maximum grows.
    if (playerHealth < kEmergencyShare * playerMaxHealth && isEvolved && !playerBuffUsed) playerBuffUsed = true;
    if (!playerBuffUsed) return;
    // During the rest the request is dropped, so a new burst needs the hero below the line again
    // afterwards.
    if (buffHealGeneralCooldown > 0) {
        if (anim) anim->SetBool("wispBelow30", false);
        playerBuffUsed = false;
        return;
    }
    if (anim) anim->SetBool("wispBelow30", true);
    if (buffHealCooldown > 0) {
        tetherIsBuffed = true;
        buffHealCooldown -= dt;
        if (buffHealTimer <= 0) {
            hero.HealthUp(healthAmount);
            buffHealTimer = kEmergencyHealEvery;
            // Each burst heal pushes the regular heal back by a full interval.
            normalHealTimer = healTimerSet;
        } else {
            buffHealTimer -= dt;
        }
    }
    // A separate test, not an else, so the burst ends in the frame its time runs out; its length
    // is refilled for the next one.
    if (buffHealCooldown <= 0) {
        tetherIsBuffed = false;
        buffHealGeneralCooldown = kEmergencyRestSeconds;
        buffHealCooldown = kEmergencySeconds;
    }
}

}  // namespace hf
