/*
 * Times the assassin's attack and carries out its steps. Tick only triggers the animation and
 * stops the walk; the animation's cues then call targetLocker, asasCharge and slashSpawn. They
 * pass targetLock and direction along through members, so each relies on the one before it.
 */
#include "enemies/jungle_assassin.h"

#include <cmath>

#include "enemies/enemy_movement.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {
const bool registeredLock = AnimationEvents::Register("targetLocker", &JungleAssassin::targetLocker);
const bool registeredDash = AnimationEvents::Register("asasCharge", &JungleAssassin::asasCharge);
const bool registeredSlash = AnimationEvents::Register("slashSpawn", &JungleAssassin::slashSpawn);
}  // namespace

void JungleAssassin::OnStart() {
    if (GameObject* hero = FindHeroObject(GetScene())) {
        player = hero;
        charHealth = hero->Get<CharHealth>();
    }
    sr = Object().Get<SpriteRenderer>();
    anim = Object().Get<Animator>();
    rb = Object().Get<Rigidbody2D>();
    movement_ = Object().Get<EnemyMovement>();
}

void JungleAssassin::Tick(float dt) {
    if (!player) return;
    distance = Distance(player->Position2D(), Position2D());
    // The cooldown runs at any distance, so a hero who steps into range after it has ended is
    // attacked at once.
    if (timer > 0) {
        timer -= dt;
    } else if (distance < range) {
        if (anim) anim->SetTrigger("Skill");
        timer = timerSet;
        if (movement_) movement_->speed = 0;  // stands for the attack; endSkill sets it walking
    }
}

void JungleAssassin::targetLocker() {
    if (!player) return;
    targetLock = player->Position2D();
    // Aims from slash height, not from the feet: from (0, 0) at a hero on (4, 1) the direction is
    // (1, 0).
    Vec2 from = Position2D() + Vec2{0, kSlashHeight};
    Vec2 d = (targetLock - from).Normalized();
    direction = {d.x, d.y, 0};
}

void JungleAssassin::asasCharge() {
    // A jump in one step, not a movement over time: a lock at (4, 1) with direction (1, 0) ends at
    // (10, 1).
    Vec2 to = targetLock + direction.XY() * kDashBeyond;
    GetTransform().SetPosition({to.x, to.y, 0});
}

void JungleAssassin::slashSpawn() {
    // Read after the dash, so the slash appears where the assassin landed.
    Vec2 p = Position2D();
    AsasSkillClone = GetScene().Instantiate(AsasSkill, {p.x, p.y + kSlashHeight, 0}, SlashRotation(direction.XY()));
}

Quat JungleAssassin::SlashRotation(Vec2 d) {
    float a = std::atan2(d.y, d.x) * 57.29578f;
    // For 150 degrees, the half turn about y mirrors the picture and the remaining tilt is 30.
    return a > 90 ? Quat::Euler(0, 180, 180 - a) : Quat::Euler(0, 0, a);
}

}  // namespace hf
