#pragma once
// What every enemy, mini-boss and boss does: chases the hero in a straight line, faces it, hurts
// it on contact, and takes every weapon's damage (direct hits with critical rolls and knock-back,
// fire-cloak hits, burning, slowing, freezing). At zero health it plays "Dying", counts the kill
// and drops a gem, maybe gold, and a chest when marked; the boss's death wins the run.
// A commander stops now and then for a rallying cry that speeds up the enemies around it.
//
// Templates give the per-kind numbers (assets/data/enemies.toml); drops are template names.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class CharHealth;
class Collider;
class ParticleSystem;
class Rigidbody2D;
class SpriteFlashScript;
class SpriteRenderer;

class EnemyMovement : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    float Health = 10;  // the template sets it to MaxHealth, so a hit before the first frame finds it whole
    float MaxHealth = 10;
    float speed = 2;      // world units per second
    float baseSpeed = 2;  // speed at the first frame; every temporary change returns to it
    bool FaceRight = true;
    float damage = 5;             // per contact hit on the hero
    float damageTimerSet = 0.5f;  // seconds between two contact hits
    float damageTimer = 0;
    bool canDamage = true;
    std::string DamagePoints = "DamagePopUp";  // the pop-up template; its child "DamagePoints" holds the text
    Handle<GameObject> damagePopUp;
    bool IsBurning = false;
    float DamageCounter = 0;  // burn ticks of the running burn
    bool CloakCanDamage = false;
    float CloakDamageTimerSet = 0.5f;  // seconds between two fire-cloak hits
    float CloakDamageTimer = 0;
    bool dead = false;
    Handle<GameObject> frost;  // the ice overlay, shown only while frozen
    float slowTime = 0;
    bool slowedDown = false;
    Handle<SpriteRenderer> sr;
    bool enemyIsFrozen = false;
    float FreezeDuration = 0;
    Handle<CharHealth> charHealth;
    bool lastHitCrit = false;
    float BurnDmg = 0;
    Handle<Rigidbody2D> rb;
    Handle<Animator> anim;
    Handle<GameObject> player;
    Handle<ParticleSystem> burnParticle;
    std::string xp, xp4, xp16, xp48;                                         // gem templates
    float xp1Percent = 0, xp4Percent = 0, xp16Percent = 0, xp48Percent = 0;  // 0 to 100
    float randomedNumber = 0;                                                // the last gem roll
    std::string gold;
    bool dropChest = false;
    std::string chest;
    bool endGame = false;  // the level boss
    bool commander = false;
    std::string commanderSkill;  // the rallying-cry template
    Handle<GameObject> commanderSkillClone;
    float skillTimerSet = 10;
    float skillTimer = 0;  // 0: the first cry comes on the first frame
    Handle<SpriteFlashScript> flashScript;

    void OnCreate() override;
    void OnStart() override;
    void Tick(float dt) override;
    void OnCollisionStay(Collider& other) override;
    void OnDestroy() override;

    // Weapon entries. `direction` only gives the push's direction; weapons pass
    // (enemy x - hero x, enemy y + 1 - hero y).
    void TakeDamage(float amount, Vec2 direction, float force, float critPercent, bool deadByFellcry,
                    float additionalCritChance);
    void FireCloakGetDamage(float amount, Vec2 direction, float force);
    void StartBurn(float burnDuration, float item_lv);
    void SlowEnemy(float percent, float slowTimeAmount);
    void FreezeEnemy(float Duration);
    void BurnDamage(float amount);
    // A rallying cry's speed-up; commanders ignore it.
    void charge(float chargeDuration);

    // Animation events: the cue and the end of "Skill", the end of "Dying".
    void skillAnimDelay();
    void endSkill();
    void DestroyObject();

    // Enemies created and not yet dead, across the scene (the headless summary reads it).
    static int AliveCount() { return alive_; }

private:
    void Die(bool deadByFellcry);
    void EndSlow();
    void EndFreeze();
    void commanderSkillActive();
    void Chase(float dt);
    void NoteBlocker(const GameObject& neighbour);
    void KnockBack(Vec2 direction, float force);
    void PopUp(float amount, bool critical);
    void DropGem();
    void Drop(const std::string& templateName);
    void StopBurnParticles();
    void ShowFrost(bool on);
    ParticleSystem* BurnParticles();
    Routine Burn(float burnDuration, float burnDmg);
    Routine ChargeOrder(float chargeDuration);
    Routine BossDieCoroutine();

    // Directions to the enemies (and the hero) touching this one at the last physics step. The
    // chase does not step into them (it slides past), so a crowd stays a crowd instead of
    // squeezing into a heap.
    static constexpr int kMaxBlockers = 6;
    Vec2 blockers_[kMaxBlockers];
    int blockerCount_ = 0;
    uint64_t blockersFrame_ = 0;

    Handle<Collider> collider_;
    RoutineHandle burnRoutine_;
    bool counted_ = false;
    static inline int alive_ = 0;
};

}  // namespace hf
