#pragma once
// Everything the run knows about the hero apart from movement: health, experience and level,
// the run's gold, the stat block that weapons and items read and raise, which hero this is,
// death and revival.
#include <string>

#include "hero/hero_stats.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class AudioSource;
class CharMovement;
class MusicController;
class SpriteFlashScript;
class SpriteRenderer;
class StatBar;
class Text;

// The stat block and the hero flags are inherited from HeroStats.
class CharHealth : public HeroStats {
public:
    float Health = 100;
    float MaxHealth = 100;
    Handle<CharMovement> charMovement;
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

    // Animation controllers (assets/anim) of each hero.
    std::string dovizazEvolvedAnimator, dovizazAnimator, tedorasAnimator, miraAnimator, artazAnimator,
        darkMageAnimator, ravenSwordmasterAnimator, arakinAnimator, barentAnimator, ravenlordAnimator;

    int bedavaCanlanmaSayisi = 0;  // free revives left

    // Shrine state (regeneration runs in the frame tick).
    float boostedSpeed = 0;
    bool shrineRegenBool = false;
    float regenAmount = 0;
    float regenTime = 1;
    int damageBuffSlot = 0, xpBuffSlot = 0, armorBuffSlot = 0, speedBuffSlot = 0, regenBuffSlot = 0;

    Handle<AudioSource> music;
    Handle<MusicController> musicController;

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
    void CopyMiraSlowToBow();
    void SwitchAnimator(const std::string& controller);
    void RefreshXpBar();
    void StartingWeapon(int offerId);
    Routine DieCoroutine();
    Routine ReviveCoroutine(bool freeRevive);
};

}  // namespace hf
