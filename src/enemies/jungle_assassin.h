#pragma once
// The jungle assassin: when the hero comes close it stands still and plays "Skill", whose cues
// lock on to the hero's spot, dash six units through it and leave a slash behind. The end of the
// animation calls EnemyMovement::endSkill, which sets it walking again.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Animator;
class CharHealth;
class EnemyMovement;
class Rigidbody2D;
class SpriteRenderer;

class JungleAssassin : public Component {
public:
    static constexpr float kDashBeyond = 6;   // world units past the locked spot
    static constexpr float kSlashHeight = 1;  // the dash and its slash run this far above the feet

    std::string AsasSkill;  // the slash template (it carries a Damage)
    Handle<GameObject> AsasSkillClone;
    Handle<GameObject> player;
    Handle<CharHealth> charHealth;
    Handle<Rigidbody2D> rb;
    Handle<Animator> anim;
    Handle<SpriteRenderer> sr;
    float timerSet = 5;  // seconds between two attacks, from the attack's start
    float timer = 0;
    float distance = 0;  // to the hero, last frame
    float range = 6;     // the hero must be strictly closer to start an attack
    Vec2 targetLock;
    Vec3 direction;  // unit, z = 0

    void OnStart() override;
    void Tick(float dt) override;

    // Cues of the "Skill" animation, in this order.
    void targetLocker();
    void asasCharge();
    void slashSpawn();

    // The slash's rotation for a dash direction: mirrored above 90 degrees so it stays upright.
    static Quat SlashRotation(Vec2 direction);

private:
    Handle<EnemyMovement> movement_;
};

}  // namespace hf
