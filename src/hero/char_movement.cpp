/*
 * Each frame turns the joystick's reading into a step and a facing, refreshes the nearest enemy
 * and runs down two timed buffs. Tick drives all of this and skips it while the hero is dead, so
 * the buff timers stand still too. SpeedUp and BeInvulnerable start or renew a buff, and Tick
 * calls the matching end method once its time has run out. Invulnerability overrules walking on
 * whether the trail shows.
 */
#include "hero/char_movement.h"

#include <algorithm>
#include <limits>

#include "hero/buff_text_controller.h"
#include "hero/char_health.h"
#include "hero/ghost_effect.h"
#include "hero/hero_roster.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/named_layers.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/joystick.h"
#include "save/saved_keys.h"

namespace hf {

void CharMovement::OnStart() {
    joystick = GetScene().FindComponent<Joystick>();
    anim = Object().Get<Animator>();
    if (!charHealth) charHealth = Object().Get<CharHealth>();
    if (!sr) sr = Object().Get<SpriteRenderer>();
    if (!ghost) ghost = Object().Get<GhostEffect>();
    // The pace: the template's speed, 5 % more per boots of speed bought, then the hero's own
    // factor from its table.
    if (int n = Settings().Get(saved::HasBootsOfSpeed.key); n != 0) baseSpeed += baseSpeed * 0.05f * float(n);
    // From a base of 4, two boots give 4.4, and a hero factor of 1.2 then makes 5.28. A number
    // without a roster entry leaves the speed unchanged.
    if (const HeroEntry* hero = FindHero(Settings().Get(saved::SelectedHero))) baseSpeed *= hero->speedFactor;
    currentSpeed = baseSpeed;
    // A revived hero cannot be hurt for six seconds.
    if (charHealth)
        charHealth->events.revived.AddListener([self = Handle<CharMovement>(this)] {
            if (self) self->BeInvulnerable(6);
        });
}

void CharMovement::SetTrail(bool on) {
    if (ghost) ghost->makeGhost = on;
}

void CharMovement::Tick(float dt) {
    if (charHealth && charHealth->dead) return;

    float h = joystick ? joystick->Horizontal() : 0;
    float v = joystick ? joystick->Vertical() : 0;
    bool walking = h >= kDeadZone || v >= kDeadZone || h <= -kDeadZone || v <= -kDeadZone;
    if (walking) {
        Walk(h, v, dt);
    } else {
        if (anim) anim->SetBool("IsRunning", false);
        SetTrail(false);
    }
    // The raw value turns the hero, so a touch inside the dead zone still faces it.
    if ((h > 0 && !FaceRight) || (h < 0 && FaceRight)) Flip();

    FindNearestEnemy(dt);

    if (speedBuffTime > 0 && speedBuffed) speedBuffTime -= dt;
    if (speedBuffTime <= 0 && speedBuffed) SpeedUpEnd();

    if (invulnerableBuffTime > 0 && becameInvulnerable) {
        invulnerableBuffTime -= dt;
        // playerIsWhite stays true until the sprite is made half transparent, so the colour is
        // written once per spell and InvulnerableEnd can tell whether to restore it.
        if (playerIsWhite) {
            if (sr) sr->color = Color(1, 1, 1, 0.5f);
            playerIsWhite = false;
        }
    }
    if (invulnerableBuffTime <= 0 && becameInvulnerable) InvulnerableEnd();
}

// On a strip the limits stretch to the hero's own y when it already stands outside, so it is not
// snapped back: with a half height of 2 and y at 3, the range is -2 to 3.
void CharMovement::Walk(float h, float v, float dt) {
    if (anim) anim->SetBool("IsRunning", true);
    // speedBuffPercent is a share, not whole percent: 0.5 at speed 4 gives 6 units per second.
    float step = speedBuffed ? currentSpeed * (1 + speedBuffPercent) * dt : currentSpeed * dt;
    // Full speed toward the stick's direction, whatever its deflection past the dead zone.
    Vec2 p = Position2D();
    Vec2 next = MoveTowards(p, p + Vec2{h, v}, step);
    // A strip level has no ground above or below it: the hero walks along its edge instead.
    if (groundHalfHeight > 0)
        next.y = std::clamp(next.y, std::min(p.y, -groundHalfHeight), std::max(p.y, groundHalfHeight));
    GetTransform().SetPosition({next.x, next.y, 0});
    // Walk runs on every walking frame and would otherwise switch the trail that BeInvulnerable
    // turned off back on.
    if (!becameInvulnerable) SetTrail(true);
}

// The search circle widens by 5 units per second while no enemy is known, until it reaches
// kMaxSearchRadius. A find refits it for the next frame's search: an enemy 7 units away sets the
// radius to 12, which leaves a margin for movement.
void CharMovement::FindNearestEnemy(float dt) {
    if (!nearestEnemy && OverlapRadius < kMaxSearchRadius) OverlapRadius += 5 * dt;
    PhysicsWorld* physics = PhysicsWorld::Find();
    if (!physics) return;
    Vec2 centre = spawnPoint ? spawnPoint->Position2D() : Position2D();
    float best = std::numeric_limits<float>::infinity();
    for (Collider* c : physics->OverlapCircle(centre, OverlapRadius, WhatIsEnemy)) {
        GameObject& enemy = c->Object();
        float d = Distance(enemy.Position2D(), centre);
        if (d < best) {
            best = d;
            nearestEnemy = &enemy;
            OverlapRadius = d + 5;
        }
    }
}

void CharMovement::Flip() {
    // The chained axes keep their place in the world while the hero turns.
    GameObject* axes = axesParent.Get();
    // Detached before the turn and attached again after it, both times keeping the world
    // placement.
    if (axes) axes->transform.SetParent(nullptr, true);
    Vec3 e = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({e.x, e.y + 180, e.z});
    FaceRight = !FaceRight;
    if (axes) axes->transform.SetParent(&Object(), true);
}

// A call during a running buff replaces its percent and time instead of adding to them, and keeps
// the text slot that SpeedUpEnd will reset.
void CharMovement::SpeedUp(float percent, float time) {
    speedBuffPercent = percent;
    speedBuffTime = time;
    if (speedBuffed) return;
    if (BuffTextController* lines = BuffTextController::Instance) {
        speedBuffPosition = lines->availableSlot;
        lines->SetBuffText(true, "4");
    }
    speedBuffed = true;
}

void CharMovement::SpeedUpEnd() {
    speedBuffed = false;
    if (BuffTextController* lines = BuffTextController::Instance) lines->ResetBuffText(speedBuffPosition);
}

// Each call restarts the timer, even with a shorter time, but only the first takes a text slot.
// Hero and enemy layers ignore each other until InvulnerableEnd reverses it.
void CharMovement::BeInvulnerable(float time) {
    invulnerableBuffTime = time;
    if (PhysicsWorld* physics = PhysicsWorld::Find())
        physics->IgnoreLayerCollision(LayerNamed("hero"), LayerNamed("enemy"), true);
    SetTrail(false);
    if (becameInvulnerable) return;
    if (BuffTextController* lines = BuffTextController::Instance) {
        invulerableBuffPosition = lines->availableSlot;
        lines->SetBuffText(true, "3");
    }
    becameInvulnerable = true;
}

void CharMovement::InvulnerableEnd() {
    if (PhysicsWorld* physics = PhysicsWorld::Find())
        physics->IgnoreLayerCollision(LayerNamed("hero"), LayerNamed("enemy"), false);
    becameInvulnerable = false;
    if (!playerIsWhite) {
        if (sr) sr->color = Color::White();
        playerIsWhite = true;
    }
    if (BuffTextController* lines = BuffTextController::Instance) lines->ResetBuffText(invulerableBuffPosition);
}

}  // namespace hf
