#pragma once
// The hero's life in a run: health, experience and level, the run's gold, death and revival.
// The stat block and the hero flags come from HeroStats (hero/hero_stats.h); what the hero tells
// the floors above it (a level-up, a death) goes out through `events` (hero/hero_events.h), and
// the hero's walk reads `dead` from here (hero/char_movement.h).
#include <string>

#include "hero/hero_events.h"
#include "hero/hero_stats.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class SpriteFlashScript;
class SpriteRenderer;
class StatBar;
class Text;

// The stat block and the hero flags are inherited from HeroStats.
class CharHealth : public HeroStats {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    float Health = 100;
    float MaxHealth = 100;
    Handle<Animator> anim;
    Handle<StatBar> healthBar;
    Handle<StatBar> xpBar;
    bool dead = false;
    int currentGold = 0;
    bool canRevive = true;
    float experience = 0;
    float maxExperience = 5;
    float remainedExperience = 0;
    int level = 1;

    std::string DamagePoints = "DamagePopUp";  // template of the damage pop-up
    Handle<GameObject> damagePopUp;
    Handle<Text> levelDisplayer;
    Handle<SpriteFlashScript> flashScript;
    Handle<SpriteRenderer> sr;
    int totalLevelBuff = 0;
    int currentLevelBuff = 0;
    float miraSlowPercent = 0;

    int bedavaCanlanmaSayisi = 0;  // free revives left

    HeroEvents events;

    void OnStart() override;
    void Tick(float dt) override;

    void TakeDamage(float amount);
    void GotXp(float xpAmount);
    void LevelUp();
    void HealthUp(float amount);
    void GetSikke(int amount);
    void Die();
    void Revive(bool freeRevive);
    void DovizazEvolve();
    void EndEvolve();
    void CheckPurchasables();

    // The experience needed after reaching `newLevel`: 4 x level^1.4.
    static float ExperienceFor(int newLevel);

private:
    void ApplyHeroTable(int heroNumber);
    void GrantLevelBuff();
    void SwitchAnimator(const std::string& controller);
    void RefreshXpBar();
    Routine DieCoroutine();
    Routine ReviveCoroutine(bool freeRevive);
};

}  // namespace hf
