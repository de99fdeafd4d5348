#pragma once
// Everything the run knows about the hero apart from movement: health, experience and level,
// the run's gold, the stat block that weapons and items read and raise, which hero this is,
// death and revival.
#include <string>

#include "platform/core/component.h"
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

class CharHealth : public Component {
public:
    float Health = 100;
    float MaxHealth = 100;
    Handle<CharMovement> charMovement;
    Handle<Animator> anim;
    Handle<StatBar> healthBar;
    Handle<StatBar> xpBar;
    bool dead = false;
    int currentGold = 0;
    bool hasAccessToAllWeps = false;
    bool canRevive = true;
    int evolvedWepNumber = 0;
    float experience = 0;
    float maxExperience = 5;
    float remainedExperience = 0;
    int level = 1;
    int itemSlotNumber = 5;
    int projectileNumber = 0;

    // The stat block; 0 is neutral except for the three factors, where 1 is.
    float armorPercent = 0;
    float pickUpRangeMultiplier = 1;
    float damageMultiplier = 0;
    float goldIncomeMultiplier = 1;
    float weaponEffectsMultiplier = 1;
    float burnMultiplier = 0;
    float slowDownMultiplier = 0;
    float cooldownDecreaseMultiplier = 0;
    float damageAreaMultiplier = 0;
    float experienceMultiplier = 0;
    float projectileSpeedMultiplier = 1;
    float criticalMultiplier = 0;
    float dodgePercent = 0;  // whole percent

    std::string DamagePoints = "DamagePopUp";  // template of the damage pop-up
    Handle<GameObject> damagePopUp;
    Handle<Text> levelDisplayer;
    Handle<SpriteFlashScript> flashScript;
    Handle<SpriteRenderer> sr;
    int totalLevelBuff = 0;
    int currentLevelBuff = 0;
    float miraSlowPercent = 0;

    bool charIsDovizaz = false, charIsTedoras = false, charIsMira = false, charIsArtaz = false,
         charIsDarkMage = false, charIsRavenSwordmaster = false, charIsArakin = false, charIsBarent = false,
         charIsRavenlord = false;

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
