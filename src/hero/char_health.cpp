/*
 * Holds the hero's health, experience, gold and bonuses for one run. OnStart adds the saved
 * purchases to the base stats, then applies the chosen hero, whose flag later decides the level
 * buffs and the free revival. Damage can lead to Die, and experience to LevelUp. Other systems are
 * told of weapons, slots, levels, death and revival through events. Death and evolution stop game
 * time, so what must go on meanwhile uses real seconds or unscaled animation.
 */
#include "hero/char_health.h"

#include <cmath>

#include "hero/game_ids.h"
#include "hero/hero_roster.h"
#include "hero/stat_bar.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/saturating.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "save/saved_keys.h"
#include "sound/sfx_controller.h"

namespace hf {

namespace {
// The evolved set's transformation calls this on its last frame, or the run stays frozen.
const bool registered = AnimationEvents::Register("EndEvolve", &CharHealth::EndEvolve);
}  // namespace

// The need grows faster than the level: about 10.6 for level 2 and about 100 for level 10.
float CharHealth::ExperienceFor(int newLevel) {
    return 4.0f * std::pow(float(newLevel), 1.4f);
}

// The bonuses are added to the current values, so this may run only once per hero; a second call
// would count each purchase twice.
void CharHealth::CheckPurchasables() {
    SettingsStore& s = Settings();
    // The boots of speed act on the walk (CharMovement::OnStart).
    if (s.Get(saved::HasScabbard.key) == 1) itemSlotNumber = 6;
    // The saved number scales the bonus: a value of 3 adds 0.15.
    damageMultiplier += 0.05f * float(s.Get(saved::HasBracersOfPower.key));
    experienceMultiplier += 0.08f * float(s.Get(saved::HasBookOfLore.key));
    if (s.Get(saved::HasBackpack.key) == 1) projectileNumber = 1;
    if (s.Get(saved::HasPerfectSurvivor.key) == 1) hasAccessToAllWeps = true;
    goldIncomeMultiplier += 0.25f * float(s.Get(saved::HasPuchOfGreed.key));
    pickUpRangeMultiplier += 0.25f * float(s.Get(saved::HasMagnet.key));
}

void CharHealth::OnStart() {
    if (!anim) anim = Object().Get<Animator>();
    if (!sr) sr = Object().Get<SpriteRenderer>();

    CheckPurchasables();
    if (int n = Settings().Get(saved::HasStrongBody.key); n != 0) MaxHealth += 20.0f * float(n);
    // Filled after the purchased health is added, so the hero starts at the raised maximum.
    Health = MaxHealth;
    if (healthBar) {
        healthBar->SetMaxHealth(Health);
        healthBar->setHealth(Health);
    }

    flashScript = Object().Get<SpriteFlashScript>();
    if (GameObject* bar = GetScene().Find("XpBar")) {
        xpBar = bar->Get<StatBar>();
        if (GameObject* number = bar->Find("LevelNumber")) levelDisplayer = number->Get<Text>();
    }
    if (xpBar) {
        xpBar->setHealth(experience);
        xpBar->SetMaxHealth(maxExperience);
    }

    ApplyHeroTable(Settings().Get(saved::SelectedHero));

    // Sent after CheckPurchasables, which may have raised the number of slots.
    events.itemSlots.Invoke(itemSlotNumber);
}

void CharHealth::ApplyHeroTable(int heroNumber) {
    const HeroEntry* hero = FindHero(heroNumber);
    if (!hero) return;  // no flag, the template's animation set, no weapon
    // These flags are what GrantLevelBuff reads later. Artaz, Tedoras and Ravenlord have no buff
    // there; Ravenlord gets the cooldown bonus here at once.
    switch (hero->number) {
        case ids::kDovizaz:
            charIsDovizaz = true;
            break;
        case ids::kMira:
            charIsMira = true;
            break;
        case ids::kArtaz:
            charIsArtaz = true;
            // One free revival, which Die reports and ReviveCoroutine uses up.
            bedavaCanlanmaSayisi = 1;
            break;
        case ids::kDarkMage:
            charIsDarkMage = true;
            break;
        case ids::kTedoras:
            charIsTedoras = true;
            break;
        case ids::kArakin:
            charIsArakin = true;
            break;
        case ids::kRavenlord:
            charIsRavenlord = true;
            cooldownDecreaseMultiplier += 0.2f;
            break;
        case ids::kRavenSwordmaster:
            charIsRavenSwordmaster = true;
            break;
        case ids::kBarent:
            charIsBarent = true;
            break;
    }
    totalLevelBuff = hero->totalLevelBuff;  // the speed factor acts on the walk (CharMovement::OnStart)
    SwitchAnimator(std::string(hero->animator));
    events.startingWeapon.Invoke(hero->startingWeapon);
}

void CharHealth::SwitchAnimator(const std::string& controller) {
    if (anim && !controller.empty()) anim->SetController(controller);
}

void CharHealth::Tick(float dt) {
    // A gain of the full requirement is enough for a level however little is in the bar.
    if (DevKeyDown(Key::F9)) GotXp(maxExperience);
    if (DevKeyDown(Key::F1)) Die();
}

void CharHealth::TakeDamage(float amount) {
    // Hits during the death and revival sequences are ignored, so Die is not started again from
    // here.
    if (dead) return;
    int roll = Rng().Range(1, 100);
    // The hit lands when the roll reaches dodgePercent: at 0 every hit lands, at 20 the rolls 1 to
    // 19 are dodged.
    if (dodgePercent <= float(roll)) {
        // armorPercent is a fraction despite its name: 0.2 turns 10 damage into a loss of 8.
        Health -= amount - armorPercent * amount;
        if (healthBar) healthBar->setHealth(Health);
        if (flashScript) flashScript->Flash();
        Vec2 p = Position2D();
        damagePopUp = GetScene().Instantiate(DamagePoints, {p.x, p.y, 0});
        if (damagePopUp)
            if (GameObject* label = damagePopUp->Find("DamagePoints"))
                if (Text* text = label->Get<Text>()) {
                    text->SetText(NumberText(amount));
                    text->color = Color::Red();
                }
        if (SFXController::Instance) SFXController::Instance->PlayerHitSound();
    }
    if (Health <= 0) Die();
}

void CharHealth::GotXp(float xpAmount) {
    float needed = maxExperience;
    // The multiplier is a bonus on top of the gain, so 0 means no bonus and 0.16 turns 10 into
    // 11.6.
    experience += xpAmount + xpAmount * experienceMultiplier;
    if (experience >= needed) LevelUp();  // one level per gain; the surplus waits for the next
    RefreshXpBar();
    if (SFXController::Instance) SFXController::Instance->XpSound();
}

void CharHealth::RefreshXpBar() {
    if (!xpBar) return;
    xpBar->SetMaxHealth(maxExperience);
    xpBar->setHealth(experience);
}

void CharHealth::LevelUp() {
    level += 1;
    // The surplus must be taken before maxExperience is raised below: 12 gathered against a need
    // of 10 carries 2 over.
    remainedExperience = experience - maxExperience;
    experience = remainedExperience;
    if (SFXController::Instance) SFXController::Instance->LevelUpSound();
    if (levelDisplayer) levelDisplayer->SetText("Lv." + std::to_string(level));
    // Listeners run with the new level and the carried surplus, but maxExperience is still that of
    // the level just finished.
    events.leveledUp.Invoke();
    maxExperience = ExperienceFor(level);
    RefreshXpBar();
    bool buffLevel = level == 10 || level == 20 || level == 30 || level == 40;
    // Barent has two extra buff levels, 5 and 15.
    if (charIsBarent && (level == 5 || level == 15)) buffLevel = true;
    // The hero's total caps the buffs: with a total of 3, the levels 10, 20 and 30 use it up and
    // level 40 grants nothing.
    if (currentLevelBuff < totalLevelBuff && buffLevel) GrantLevelBuff();
}

void CharHealth::GrantLevelBuff() {
    // Every set hero flag grants its buff and counts one.
    if (charIsDovizaz) {
        damageMultiplier += 0.1f;
        ++currentLevelBuff;
    }
    if (charIsMira) {
        miraSlowPercent += 0.2f;
        events.slowShare.Invoke(miraSlowPercent);  // the bow keeps its own copy
        ++currentLevelBuff;
    }
    if (charIsDarkMage) {
        weaponEffectsMultiplier += 0.1f;
        ++currentLevelBuff;
    }
    if (charIsArakin) {
        projectileSpeedMultiplier += 0.1f;
        ++currentLevelBuff;
    }
    if (charIsRavenSwordmaster) {
        // Dodge counts in percentage points, unlike the fractions used by the other buffs.
        dodgePercent += 20;
        ++currentLevelBuff;
    }
    if (charIsBarent) {
        experienceMultiplier += 0.1f;
        ++currentLevelBuff;
    }
}

void CharHealth::HealthUp(float amount) {
    // At 95 of 100, a heal of 10 is over the limit of 90, so just the missing 5 is added.
    if (Health != MaxHealth) {
        // Stops exactly at the maximum.
        Health += Health > MaxHealth - amount ? MaxHealth - Health : amount;
    }
    if (healthBar) healthBar->setHealth(Health);
}

// Gold stops at the integer limit instead of wrapping to a negative sum.
void CharHealth::GetSikke(int amount) { currentGold = SaturatingAdd(currentGold, amount); }

void CharHealth::Die() {
    if (sr) sr->sortingOrder = 210;
    // True only while Artaz still has the free revival, so listeners can tell the two kinds of
    // death apart.
    events.died.Invoke(charIsArtaz && bedavaCanlanmaSayisi == 1);
    StartRoutine(DieCoroutine());
    // With game time stopped on the next line, the death animation would otherwise never advance.
    if (anim) anim->unscaledTime = true;
    Time().timeScale = 0;
    dead = true;
    if (SFXController::Instance) SFXController::Instance->Dead1Sound();
}

Routine CharHealth::DieCoroutine() {
    if (anim) {
        anim->SetBool("IsRunning", false);
        // Holds the current pose for the pause, until the speed is restored and the death
        // animation is triggered.
        anim->speed = 0;
    }
    // Counts real time, since a wait in game time would not end at a time scale of 0.
    co_await RealSeconds(1);
    if (anim) {
        anim->speed = 1;
        anim->SetTrigger("die");
    }
    if (SFXController::Instance) SFXController::Instance->Dead2Sound();
}

void CharHealth::Revive(bool freeRevive) {
    StartRoutine(ReviveCoroutine(freeRevive));
    events.reviving.Invoke();
}

Routine CharHealth::ReviveCoroutine(bool freeRevive) {
    if (anim) {
        anim->SetBool("IsRunning", false);
        anim->SetTrigger("revive");
    }
    co_await RealSeconds(4);
    if (flashScript) flashScript->SetFlashAmount(0);
    if (anim) anim->unscaledTime = false;
    // Undoes the sorting order that Die set.
    if (sr) sr->sortingOrder = 30;
    // Nothing waits between here and the refill of Health, so TakeDamage cannot meet a living hero
    // with the old health.
    dead = false;
    // Uses up the revival that was taken; after a free one, the next Die reports false.
    if (freeRevive)
        bedavaCanlanmaSayisi = 0;
    else
        canRevive = false;
    Health = MaxHealth;
    if (healthBar) healthBar->setHealth(Health);
    events.revived.Invoke();
}

void CharHealth::DovizazEvolve() {
    SwitchAnimator(std::string(kDovizazEvolvedAnimator));
    // The animation has to run on unscaled time, because its last frame calls EndEvolve, which
    // starts game time again.
    if (anim) anim->unscaledTime = true;
    Time().timeScale = 0;
}

void CharHealth::EndEvolve() {
    Time().timeScale = 1;
    if (anim) anim->unscaledTime = false;
}

}  // namespace hf
