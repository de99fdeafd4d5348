/*
 * Times the sword's swings, applies its upgrades and builds its blades. When the cooldown runs
 * out, Tick starts spawner, which picks a blade pattern from the blade count and the evolved form.
 * It hangs the blades one by one on a fresh mother through MakeBlade and sets the next cooldown
 * after the last. ApplyLevel, Evolve and SecondEvolution only change fields, which spawner and
 * MakeBlade read later.
 */
#include "weapons/sword/sword_controller.h"

#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "progression/evolutions.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"
#include "sound/sfx_controller.h"
#include "weapons/sword/sword_projectile.h"

namespace hf {

void SwordController::OnStart() {
    if (!charHealth) charHealth = Object().Get<CharHealth>();
    if (!charMovement) charMovement = Object().Get<CharMovement>();
    if (!player) player = &Object();
    if (!SpawnPoint) SpawnPoint = Object().Child("SpawnPoint");
    y = 0;
    // Kept as the reference for the level-up size steps, which are shares of this starting size.
    baseScale = scale;
    // The first swing also waits a full cooldown.
    spawnTimer = HeroCooldown(spawnTimerSet);
}

void SwordController::Tick(float dt) {
    if (DevKeyDown(Key::K)) UpgradeSword();
    if (!activateSword) return;
    if (spawnTimer > 0) {
        spawnTimer -= dt;
        return;
    }
    spawnTimer = 100;  // held while the swing runs; its last blade sets the real cooldown
    StartRoutine(spawner(swipeNum));
}

void SwordController::UpgradeSword() {
    if (isEvolved) {
        // SecondEvolution sets the level to 8, so this test passes once at most.
        if (charHealth && charHealth->charIsDovizaz && currentLevel == 7) SecondEvolution();
        return;
    }
    RaiseLevel();
}

// Levels 2 and 5 each add a blade, so a sword that starts with one ends with three. The two size
// steps are both taken from baseScale and do not compound: a base of 1 becomes 1.3.
void SwordController::ApplyLevel(int newLevel) {
    switch (newLevel) {
        case 2:
            swipeNum += 1;
            break;
        case 3:
            swordDamage += 5;
            break;
        case 4:
            swordDamage += 10;
            break;
        case 5:
            swipeNum += 1;
            scale += 0.15f * baseScale;
            break;
        case 6:
            swordDamage += 10;
            scale += 0.15f * baseScale;
            break;
        default:
            break;
    }
}

void SwordController::Evolve() {
    // Not a real blade count: it only has to exceed 3, so that spawner gets past the plain
    // patterns and reaches the evolved forms, whose patterns set how many blades are made.
    swipeNum = 10;
    // The hero's own form from the evolution table (1 two-handed, 2 dual, 3 king slayer); a hero
    // without one gets any of the three.
    CharHealth* hero = charHealth.Get();
    int form = hero ? EvolutionOf(ids::kSword).FormFor(*hero).form : 0;
    if (form == 0) form = Rng().Range(1, 3);
    std::string icon;
    // The two-handed sword and the king slayer replace the size gained by levels with a fixed one,
    // while the dual swords keep it.
    if (form == 1) {
        TwoHandedSword = true;
        scale = 2;
        additionalCritChance = 0.3f;
        icon = evolvedSprites[0];
    } else if (form == 2) {
        DualSwords = true;
        icon = evolvedSprites[1];
    } else {
        KingSlayer = true;
        scale = 1;
        additionalCritChance = 0.2f;
        icon = evolvedSprites[2];
    }
    if (ItemSlotScript::Instance) ItemSlotScript::Instance->EvolvedPics(icon, currentWeaponSlot);
}

void SwordController::SecondEvolution() {
    // Has to be cleared, because spawner tests the two-handed form before Fellcry and would go on
    // choosing it. It also keeps MakeBlade from putting the two-handed picture on the new blade.
    TwoHandedSword = false;
    currentLevel = 8;
    Fellcry = true;
    scale = 1.8f;
    additionalCritChance = 0.3f;
    if (ItemSlotScript::Instance) ItemSlotScript::Instance->EvolvedPics(evolvedSprites[3], currentWeaponSlot);
    RecordLevel();
    if (charHealth) charHealth->DovizazEvolve();
}

// Makes one blade at the spawn point, hangs it on its named point under the mother, then gives it
// damage, size, slow and crit values. It makes nothing once the mother is gone, which can happen
// during the waits between blades.
void SwordController::MakeBlade(const Blade& b, const std::string& templ, float d, bool twoHanded) {
    GameObject* mother = SwordMotherClone.Get();
    if (!mother || !SpawnPoint || !player) return;
    Quat rotation;
    const float f = float(x);
    switch (b.turn) {
        case Blade::H:
            rotation = player->transform.Rotation();
            break;
        case Blade::A:
            // Facing right (x = 1) this is (0, 0, z); facing left (x = 0) it is (0, -180, z), the
            // same turn mirrored.
            rotation = Quat::Euler(0, 180 * f - 180, b.z);
            break;
        case Blade::B:
            // Facing right this gives (0, 0, 180), facing left (-180, 0, 0).
            rotation = Quat::Euler(180 * f - 180, 0, 180 * f);
            break;
    }
    GameObject* blade = GetScene().Instantiate(templ, SpawnPoint->transform.Position(), rotation);
    SwordClone = blade;
    if (!blade) return;
    childSword = mother->Child("InstantiatePoints");
    // If the point is not found, the blade stays unparented where it was made and still gets its
    // values below.
    if (GameObject* point = childSword ? childSword->Find(std::string(b.group) + "/" + b.point) : nullptr) {
        blade->transform.SetParent(point, true);
        blade->transform.SetLocalPosition({0, 0, 0});
    }
    auto* p = blade->Get<SwordProjectile>();
    if (!p) return;
    // The evolved plain-template forms get their own look.
    if (p->sword && (TwoHandedSword || DualSwords))
        if (auto* art = p->sword->Get<SpriteRenderer>()) {
            if (auto* swing = p->sword->Get<Animator>()) p->sword->RemoveComponent(*swing);
            art->SetSprite(TwoHandedSword ? "weapon/sword/two_handed" : "weapon/sword/dual");
        }
    p->damage = HeroDamage(d);
    float s = HeroAreaAdded(scale);
    blade->transform.SetLocalScale({s, s, 0});
    p->slowPercent = HeroSlow();
    if (twoHanded) p->critPercent = 1.5f;
    p->additionalCritChance = additionalCritChance;
    if (SFXController::Instance) SFXController::Instance->WeaponSpawnSound();
}

Routine SwordController::spawner(int projectileNumber) {
    // Sampled once, so the A and B blades keep the side the swing began on even if the hero turns
    // midway. H blades take the player's rotation as each is made. Without a movement component
    // the hero counts as facing right.
    x = charMovement && !charMovement->FaceRight ? 0 : 1;
    if (!SpawnPoint || !player) co_return;
    SwordMotherClone =
        GetScene().Instantiate(SwordMother, SpawnPoint->transform.Position(), player->transform.Rotation());
    if (!SwordMotherClone) co_return;

    // The pattern is fixed now; damage and size are read as each blade is made.
    using T = Blade;
    static const std::vector<T> one{{T::H, 0, "For1Swipe", "Point1"}};
    static const std::vector<T> two{{T::H, 0, "For1Swipe", "Point1"}, {T::B, 0, "For2Swipe", "Point2"}};
    static const std::vector<T> three{
        {T::A, -30, "For3Swipe", "Point4"}, {T::A, -150, "For3Swipe", "Point5"}, {T::A, 90, "For3Swipe", "Point3"}};
    static const std::vector<T> cross{{T::A, 45, "For4Swipe", "Point6"},
                                      {T::A, 225, "For4Swipe", "Point8"},
                                      {T::A, 135, "For4Swipe", "Point9"},
                                      {T::A, 315, "For4Swipe", "Point7"}};
    static const std::vector<T> arc{{T::H, 0, "For1Swipe", "Point1"},
                                    {T::B, 0, "For2Swipe", "Point2"},
                                    {T::A, 90, "For3Swipe", "Point3"},
                                    {T::A, 270, "For8Swipe", "Point10"}};
    static const std::vector<T> dual{{T::H, 0, "For1Swipe", "Point1"},   {T::B, 0, "For2Swipe", "Point2"},
                                     {T::A, 90, "For3Swipe", "Point3"},  {T::A, 270, "For8Swipe", "Point10"},
                                     {T::A, 45, "For4Swipe", "Point6"},  {T::A, 225, "For4Swipe", "Point8"},
                                     {T::A, 135, "For4Swipe", "Point9"}, {T::A, 315, "For4Swipe", "Point7"}};

    // The defaults are a single plain blade; they also serve a count above 3 when no evolved form
    // is set.
    const std::vector<T>* blades = &one;
    float lifetime = 0.3f, gap = 0;
    const std::string* templ = &sword;
    // These point at the fields instead of copying them, so an upgrade gained during the swing
    // counts for the blades still to come and for the cooldown set at the end.
    float* damageField = &swordDamage;
    float* cooldownField = &spawnTimerSet;
    bool twoHanded = false;
    int kingSlayerNext = -1;  // the alternation value after this swing, when it is a king slayer swing
    // Counts up to 3 are settled before any form is looked at. Above that the order of the tests
    // decides which form wins.
    if (projectileNumber <= 1) {
    } else if (projectileNumber == 2) {
        blades = &two, lifetime = 0.8f, gap = 0.2f;
    } else if (projectileNumber == 3) {
        blades = &three, lifetime = 1.2f, gap = 0.2f;
    } else if (DualSwords) {
        blades = &dual, lifetime = 3, gap = 0.2f, damageField = &DualSwordsDamage,
        cooldownField = &DualSwordsSpawnTimerSet;
    } else if (TwoHandedSword) {
        blades = &three, lifetime = 1.2f, gap = 0.4f, twoHanded = true;
        damageField = &TwoHandedSwordDamage, cooldownField = &TwoHandedSwordTimerSet;
    } else if (Fellcry) {
        blades = &cross, lifetime = 1.5f, gap = 0.2f, templ = &fellcry;
        damageField = &FellcryDamage, cooldownField = &FellcryTimerSet;
    } else if (KingSlayer) {
        // The king slayer alternates: y = 0 swings the cross and moves on to 1, then y = 1 swings
        // the arc and returns to 0.
        blades = y == 0 ? &cross : &arc;
        kingSlayerNext = y == 0 ? y + 1 : 0;
        lifetime = 1.5f, gap = 0.2f, templ = &kingslayer;
        damageField = &KingSlayerDamage, cooldownField = &KingSlayerTimerSet;
    }
    // The mother's time starts with the first blade, so it must outlast all the gaps. The
    // two-handed swing makes its third blade after 0.8 s of its 1.2 s, leaving that blade 0.4 s on
    // the mother.
    GetScene().Destroy(*SwordMotherClone, lifetime);
    const std::string templateName = *templ;
    for (size_t i = 0; i < blades->size(); ++i) {
        MakeBlade((*blades)[i], templateName, *damageField, twoHanded);
        // No wait follows the last blade, so the cooldown starts the moment it is made.
        if (i + 1 < blades->size()) co_await Seconds(gap);
    }
    // The cooldown is added to the length of the swing: two gaps of 0.4 s and a cooldown of 1.5 s
    // put about 2.3 s between the starts of two swings.
    spawnTimer = HeroCooldown(*cooldownField);
    // Stored only after the last blade, so a swing that is cut short does not advance the
    // alternation.
    if (kingSlayerNext >= 0) y = kingSlayerNext;
}

}  // namespace hf
