/*
 * Runs an enemy from creation to corpse. Tick moves it and counts down the contact, cloak, cry,
 * slow and freeze timers, while OnCollisionStay both hurts the hero and records the neighbours
 * that the next chase must not push into. The weapon entries lower Health and call Die at zero;
 * the dead flag they check first keeps Die to a single run. Slows, charges, cries and death all
 * write the one speed field, and temporary changes end by assigning baseSpeed. Burning and
 * freezing exclude each other: each one ends the other.
 */
#include "enemies/enemy_movement.h"

#include <cmath>

#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "progression/level_up_upgrade_script.h"
#include "sound/sfx_controller.h"

namespace hf {

namespace {
// These constants exist for their initialisers, which bind cue names to methods as the program
// loads. The strings are the link to the animations, so renaming a method must leave them
// unchanged.
const bool registeredCue = AnimationEvents::Register("skillAnimDelay", &EnemyMovement::skillAnimDelay);
const bool registeredEnd = AnimationEvents::Register("endSkill", &EnemyMovement::endSkill);
const bool registeredDeath = AnimationEvents::Register("DestroyObject", &EnemyMovement::DestroyObject);

constexpr Color kCriticalColor = Color::Bytes(255, 180, 0, 255);
constexpr float kCriticalFontSize = 52;
constexpr Color kSlowTint = Color::Bytes(240, 0, 255, 255);
constexpr Color kBossDeathFlash = Color::Bytes(135, 0, 0, 255);
constexpr int kBossDeathSortingOrder = 209;
constexpr float kRestingStep = 0.002f;  // world units: a blocked chase smaller than this is no step
}  // namespace

// counted_ records that this enemy is still included in alive_. Die and OnDestroy both check and
// clear it, so an enemy that dies and is destroyed later is subtracted once, and one removed alive
// is subtracted too.
void EnemyMovement::OnCreate() {
    ++alive_;
    counted_ = true;
}

void EnemyMovement::OnDestroy() {
    if (counted_) --alive_;
    counted_ = false;
}

void EnemyMovement::OnStart() {
    // Starting with a full cooldown means a fresh enemy cannot hurt the hero for its first
    // damageTimerSet seconds; the cloak timer below gives it the same grace against the fire
    // cloak.
    damageTimer = damageTimerSet;
    if (GameObject* hero = FindHeroObject(GetScene())) {
        player = hero;
        charHealth = hero->Get<CharHealth>();
    }
    sr = Object().Get<SpriteRenderer>();
    anim = Object().Get<Animator>();
    rb = Object().Get<Rigidbody2D>();
    flashScript = Object().Get<SpriteFlashScript>();
    collider_ = Object().Get<Collider>();
    Health = MaxHealth;
    CloakDamageTimer = CloakDamageTimerSet;
    // Must be read before anything changes speed, since the ends of slows, charges and cries all
    // return to this value.
    baseSpeed = speed;
}

void EnemyMovement::Tick(float dt) {
    if (!enemyIsFrozen) Chase(dt);

    if (damageTimer > 0) {
        damageTimer -= dt;
        canDamage = false;
    } else {
        canDamage = true;
    }

    // A cry spans several calls: commanderSkillActive stops the walk and triggers "Skill", the
    // skillAnimDelay cue spawns the cry, and endSkill restores the speed. The timer restarts at
    // the beginning, so skillTimerSet covers the animation too. A cry that falls due during a
    // freeze waits for the thaw.
    if (commander) {
        if (skillTimer > 0) {
            skillTimer -= dt;  // also while frozen
        } else if (!enemyIsFrozen) {
            skillTimer = skillTimerSet;
            commanderSkillActive();
        }
    }

    if (CloakDamageTimer > 0) {
        CloakDamageTimer -= dt;
        CloakCanDamage = false;
    } else {
        CloakCanDamage = true;
    }

    if (slowTime > 0 && slowedDown)
        slowTime -= dt;
    else if (slowTime <= 0 && slowedDown)
        EndSlow();

    if (FreezeDuration > 0 && enemyIsFrozen) FreezeDuration -= dt;
    // Tested after the countdown rather than as its else branch, so the thaw comes in the same
    // frame in which the time runs out.
    if (FreezeDuration <= 0 && enemyIsFrozen) EndFreeze();
}

void EnemyMovement::Chase(float dt) {
    // A dead enemy stays where it fell, even if a slow or a charge ends during its death.
    if (!player || dead) return;
    Vec2 here = Position2D();
    Vec2 hero = player->Position2D();
    Vec2 next = MoveTowards(here, hero, speed * dt);
    // Solid neighbours: the part of the step that would push into one of them is dropped.
    Vec2 step = next - here;
    // Blockers are unit vectors, so the dot product is the length of the step that points into the
    // neighbour. A step of (0.1, 0) against a neighbour at (0.6, 0.8) has 0.06 going in, and
    // removing it leaves (0.064, -0.048), a slide along its side. Steps leading away give a
    // negative value and stay whole.
    for (int i = 0; i < blockerCount_; ++i)
        if (float into = Dot(step, blockers_[i]); into > 0) step -= blockers_[i] * into;
    next = here + step;
    // Cleared only after use: contacts noted in an earlier frame still shape this one step, then
    // lapse unless physics reports them again.
    if (blockersFrame_ != Time().frameCount) blockerCount_ = 0;  // a frame without a physics step
    // Hemmed in: standing still leaves its body at rest, which the physics handles for free.
    if (step.LengthSquared() > kRestingStep * kRestingStep) GetTransform().SetPosition({next.x, next.y, 0});
    // Turning is a half turn about the vertical axis; an enemy level with the hero keeps its side.
    bool heroIsLeft = next.x > hero.x, heroIsRight = next.x < hero.x;
    if (Health > 0 && ((heroIsLeft && FaceRight) || (heroIsRight && !FaceRight))) {
        Vec3 e = GetTransform().LocalEulerAngles();
        GetTransform().SetLocalEulerAngles({e.x, e.y + 180, e.z});
        FaceRight = !FaceRight;
    }
}

void EnemyMovement::OnCollisionStay(Collider& other) {
    GameObject& touching = other.Object();
    bool hero = IsHero(touching);
    // Noted before the damage test, because a neighbour blocks the way even when no hit is due or
    // this enemy is frozen.
    if (hero || touching.HasTag("Enemy")) NoteBlocker(touching);
    if (!hero || !canDamage || Health <= 0 || enemyIsFrozen) return;
    if (charHealth) charHealth->TakeDamage(damage);
    damageTimer = damageTimerSet;
    // Several physics steps can fall in one frame; the cooldown holds from the hit on.
    canDamage = false;
}

void EnemyMovement::NoteBlocker(const GameObject& neighbour) {
    uint64_t frame = Time().frameCount;
    // The first contact of a new frame discards the old list. Physics steps within the same frame
    // add to it, so a neighbour may be listed twice; its part of the step is then already gone and
    // the repeat removes next to nothing. Contacts beyond kMaxBlockers are ignored.
    if (blockersFrame_ != frame) {
        blockersFrame_ = frame;
        blockerCount_ = 0;
    }
    if (blockerCount_ < kMaxBlockers) blockers_[blockerCount_++] = (neighbour.Position2D() - Position2D()).Normalized();
}

// ---- damage entries ---------------------------------------------------------------------------

void EnemyMovement::TakeDamage(float amount, Vec2 direction, float force, float critPercent, bool deadByFellcry,
                               float additionalCritChance) {
    if (dead) return;
    // The hero's multiplier is a fraction, compared with a roll of 1 to 100: 0.25 plus an
    // additional 0.25 makes rolls up to 50 critical. With critPercent 0.5, a hit of 10 then deals
    // 15 and pushes twice as hard. A multiplier of exactly 0 rules out criticals whatever the
    // additional chance.
    if (charHealth && charHealth->criticalMultiplier != 0) {
        int r = Rng().Range(1, 100);
        if ((charHealth->criticalMultiplier + additionalCritChance) * 100 >= float(r)) {
            amount = amount + amount * critPercent;
            force = 2 * force;
            lastHitCrit = true;
        }
    }
    Health -= amount;
    KnockBack(direction, force);
    PopUp(amount, lastHitCrit);
    if (SFXController::Instance) SFXController::Instance->EnemyHit2Sound();
    if (flashScript) flashScript->Flash();
    lastHitCrit = false;
    if (Health <= 0) Die(deadByFellcry);
}

// May be called as often as the cloak touches: calls during the cooldown change nothing, and only
// a hit that counts restarts the timer. Tick reopens the way once the timer has run out.
void EnemyMovement::FireCloakGetDamage(float amount, Vec2 direction, float force) {
    if (dead) return;
    if (CloakCanDamage) {
        Health -= amount;
        if (flashScript) flashScript->Flash();
        KnockBack(direction, force);
        PopUp(amount, false);
        CloakCanDamage = false;
        CloakDamageTimer = CloakDamageTimerSet;
    }
    if (Health <= 0) Die(false);
}

void EnemyMovement::BurnDamage(float amount) {
    if (dead) return;
    Health -= amount;
    if (flashScript) flashScript->Flash();
    if (Health <= 0) Die(false);
}

void EnemyMovement::KnockBack(Vec2 direction, float force) {
    if (!rb) return;
    // Clearing the velocity first makes each push start from rest, so rapid hits do not add up to
    // an ever faster flight.
    rb->SetVelocity({0, 0});
    rb->AddImpulse(direction.Normalized() * force);  // a zero direction pushes nowhere
}

void EnemyMovement::PopUp(float amount, bool critical) {
    Vec2 p = Position2D();
    damagePopUp = GetScene().Instantiate(DamagePoints, {p.x, p.y, 0});
    if (!damagePopUp) return;
    GameObject* label = damagePopUp->Find("DamagePoints");
    Text* text = label ? label->Get<Text>() : nullptr;
    if (!text) return;
    text->SetText(NumberText(std::ceil(amount)));  // 12.2 shows "13"
    if (critical) {
        text->color = kCriticalColor;
        text->fontSize = kCriticalFontSize;
    }
}

// ---- burning, slowing, freezing -----------------------------------------------------------------

void EnemyMovement::StartBurn(float burnDuration, float item_lv) {
    if (dead) return;  // death is final: no entry reaches a corpse
    // Damage per half-second tick: level 3 gives 6 a tick, or 12 a second.
    BurnDmg = 2 * item_lv;
    // A new burn replaces the running one instead of stacking; without the stop, two routines
    // would tick side by side.
    if (IsBurning) StopRoutine(burnRoutine_);
    burnRoutine_ = StartRoutine(Burn(burnDuration, BurnDmg));
}

ParticleSystem* EnemyMovement::BurnParticles() {
    if (!burnParticle) return nullptr;
    // The flames' object stays off until the enemy first burns, so an unburnt horde costs nothing.
    if (!burnParticle->Object().ActiveSelf()) burnParticle->Object().SetActive(true);
    return burnParticle.Get();
}

void EnemyMovement::StopBurnParticles() {
    if (burnParticle && burnParticle->IsPlaying()) burnParticle->Stop();
}

Routine EnemyMovement::Burn(float burnDuration, float burnDmg) {
    IsBurning = true;
    // Two ticks per second: a burn of 3 seconds makes 6 ticks, and the wait after the last one
    // completes the 3 seconds. A fractional count rounds up, so 1.25 seconds gives 2.5 and
    // therefore 3 ticks.
    DamageCounter = 2 * burnDuration;
    if (ParticleSystem* flames = BurnParticles()) flames->Clear();
    for (int i = 0; float(i) < DamageCounter; ++i) {
        if (enemyIsFrozen) EndFreeze();  // fire thaws ice
        if (ParticleSystem* flames = BurnParticles(); flames && !flames->IsPlaying()) flames->Play();
        BurnDamage(burnDmg);
        co_await Seconds(0.5f);
    }
    StopBurnParticles();
    IsBurning = false;
}

void EnemyMovement::SlowEnemy(float percent, float slowTimeAmount) {
    if (Rng().Value() > percent) return;
    slowedDown = true;
    if (speed > 0.5f * baseSpeed) speed -= 0.5f * baseSpeed;  // halves once; a second slow adds no more
    // The longer time wins: with 5 seconds left, a new slow of 3 changes nothing, while one of 8
    // extends it to 8.
    if (slowTime < slowTimeAmount) slowTime = slowTimeAmount;
    if (sr) sr->color = kSlowTint;
}

void EnemyMovement::EndSlow() {
    slowTime = 0;
    slowedDown = false;
    speed = baseSpeed;
    if (sr) sr->color = Color::White();
}

void EnemyMovement::FreezeEnemy(float Duration) {
    if (dead) return;  // a freeze would stop the dying animation and leave an ice statue
    FreezeDuration = Duration;  // replaces what was left, longer or shorter
    enemyIsFrozen = true;
    if (anim) anim->speed = 0;
    ShowFrost(true);
    // Stopping the routine skips its closing lines, so the flames and the flag have to be reset
    // here. A flag left set would make the next StartBurn stop a routine that has already ended.
    if (IsBurning) {
        StopRoutine(burnRoutine_);
        if (burnParticle) {
            burnParticle->Clear();
            burnParticle->Stop();
        }
        IsBurning = false;
    }
}

void EnemyMovement::EndFreeze() {
    enemyIsFrozen = false;
    if (anim) anim->speed = 1;
    ShowFrost(false);
}

void EnemyMovement::ShowFrost(bool on) {
    if (!frost) return;
    // The ice is the enemy's own picture, frozen at the frame it was caught in.
    if (on && sr)
        if (auto* ice = frost->Get<SpriteRenderer>()) {
            ice->SetSprite(sr->SpriteName(), sr->frame);
            ice->sortingOrder = sr->sortingOrder + 1;
        }
    frost->SetActive(on);
}

// ---- death ------------------------------------------------------------------------------------

void EnemyMovement::Die(bool deadByFellcry) {
    // Set before everything else so that further damage, burns and freezes are turned away from
    // here on. The collider goes off so the body no longer touches the hero or blocks other
    // enemies.
    dead = true;
    if (counted_) --alive_;
    counted_ = false;
    if (collider_) collider_->SetEnabled(false);
    speed = 0;
    // A frozen enemy has its animator at speed 0; without this, a kill during the freeze would
    // leave "Dying" standing still.
    if (anim) anim->speed = 1;

    if (endGame) {
        if (sr) sr->sortingOrder = kBossDeathSortingOrder;
        if (flashScript) {
            // A flash from the killing hit may still be running; it is stopped and its amount
            // zeroed before the colour changes, so that the death flash starts afresh.
            flashScript->StopRoutine(flashScript->flashCoroutine);
            flashScript->SetFlashAmount(0);
            flashScript->startFlashColor = kBossDeathFlash;
            flashScript->Flash();
        }
        if (Spawner::Instance) Spawner::Instance->bossDied.Invoke();
        StartRoutine(BossDieCoroutine());
    } else if (anim) {
        anim->SetTrigger("Dying");
    }

    if (LevelUpUpgradeScript::Instance) LevelUpUpgradeScript::Instance->EnemyDeathCounter();
    DropGem();
    if (Rng().Range(1, 100) == 1) Drop(gold);
    if (dropChest) Drop(chest);
    if (deadByFellcry && charHealth) charHealth->HealthUp(2);
}

void EnemyMovement::DropGem() {
    int r = Rng().Range(1, 100);
    randomedNumber = float(r);
    // Rarest first: each chance adds to the running sum the roll must not exceed.
    const std::pair<const std::string*, float> gems[] = {
        {&xp48, xp48Percent}, {&xp16, xp16Percent}, {&xp4, xp4Percent}, {&xp, xp1Percent}};
    // With chances 1, 4, 15 and 80 the limits are 1, 5, 20 and 100: a roll of 5 gives xp16 and a
    // roll of 6 gives xp4. The return keeps it to one gem. If the chances add up to less than 100,
    // the rolls above the sum drop nothing.
    float sum = 0;
    for (auto [gem, chance] : gems) {
        sum += chance;
        if (chance != 0 && float(r) <= sum) return Drop(*gem);
    }
}

void EnemyMovement::Drop(const std::string& templateName) {
    // An empty name means this kind of enemy has nothing of that sort to drop.
    if (templateName.empty()) return;
    Vec2 p = Position2D();
    GetScene().Instantiate(templateName, {p.x, p.y, 0});
}

Routine EnemyMovement::BossDieCoroutine() {
    if (anim) anim->SetTrigger("Dying");
    // Waits in real time, since a scaled wait would never finish with the time scale at 0.
    co_await RealSeconds(1);
    // The victory screen holds the time scale at 0; the fall keeps playing on real time.
    if (anim) {
        anim->unscaledTime = true;
        anim->SetTrigger("Dying");
    }
}

void EnemyMovement::DestroyObject() {
    GetScene().Destroy(Object());
}

// ---- rallying cry -----------------------------------------------------------------------------

void EnemyMovement::commanderSkillActive() {
    speed = 0;
    if (anim) {
        anim->speed = 1;
        anim->SetTrigger("Skill");
    }
}

void EnemyMovement::skillAnimDelay() {
    if (commanderSkill.empty()) return;
    Vec2 p = Position2D();
    commanderSkillClone = GetScene().Instantiate(commanderSkill, {p.x, p.y, 0});
}

void EnemyMovement::endSkill() {
    if (anim) anim->SetTrigger("Walk");
    speed = baseSpeed;
}

void EnemyMovement::charge(float chargeDuration) {
    // A commander's speed is 0 during its own cry; a charge would set it moving in the middle of
    // the animation.
    if (commander) return;
    StartRoutine(ChargeOrder(chargeDuration));
}

Routine EnemyMovement::ChargeOrder(float chargeDuration) {
    speed = speed + 1;
    co_await Seconds(chargeDuration);
    speed = baseSpeed;  // whatever slows came meanwhile
}

}  // namespace hf
