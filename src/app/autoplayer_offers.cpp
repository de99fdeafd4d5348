// Which offer the autoplayer takes. Part of Autoplayer.
//
// It raises the weapons it owns toward level 6, the ones it can evolve first; it takes new
// weapons that it can evolve (the knives with the gloves, the chakram with the strength rune,
// the fire cloak with the alchemist's book, the scythe by the kills) before those that only
// attack, and never counts the wisps as an attacker; among the items it takes first the ones an
// owned weapon needs at their last level to evolve, then those that keep a fighter alive and
// hitting. Chests evolve what is ready, so a run that follows this ends with several evolved.
#include <algorithm>
#include <string>

#include "app/autoplayer.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progression/evolutions.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/weapon_controller.h"

namespace hf {

namespace {

uint32_t offersShown = 0;  // bit n: offer id n was on an offer button

using namespace ids;

// Items in the order a fighter wants them; Ravenlord's flock grows with the strength rune
// (size), the mana rune (cooldown), the gloves (speed), the bracers (damage), the curse rune.
constexpr int kItemOrder[] = {
    kMelenirStone, kArmor,      kBracersOfPower, kManaRune,       kStrengthRune,      kCurseRune,   kWhetstone,
    kBootsOfSpeed, kBookOfLore, kMagnet,         kAlchemistsBook, kGlovesOfSwiftness, kPouchOfGreed};
constexpr int kRavenlordItemOrder[] = {kStrengthRune, kManaRune,       kGlovesOfSwiftness, kBracersOfPower, kCurseRune,
                                       kMelenirStone, kArmor,          kWhetstone,         kBootsOfSpeed,   kBookOfLore,
                                       kMagnet,       kAlchemistsBook, kPouchOfGreed};

}  // namespace

uint32_t Autoplayer::OffersShownMask() {
    return offersShown;
}

bool Autoplayer::CanEvolveHere(int weaponId) const {
    const Evolution& e = EvolutionOf(weaponId);
    const auto* stats = hero_ ? hero_->Get<CharHealth>() : nullptr;
    switch (e.needs) {
        case Evolution::Needs::Never:
            return false;
        case Evolution::Needs::OwnHero:
            if (stats && stats->hasAccessToAllWeps) return true;
            return stats && std::any_of(e.heroes.begin(), e.heroes.end(), [&](int h) { return HeroIs(*stats, h); });
        case Evolution::Needs::MaxedItem:
        case Evolution::Needs::Kills:
            return true;
    }
    return false;
}

// A weapon not owned yet: evolvable ones first; the fire cloak pairs with any hero; the wisps
// heal but kill nothing.
int Autoplayer::NewWeaponScore(int id) const {
    if (id == kWisps) return 20;
    int score = 80;
    if (CanEvolveHere(id)) score += EvolutionOf(id).needs == Evolution::Needs::Kills ? 6 : 10;
    if (id == kFireCloak) score += 4;
    return score;
}

int Autoplayer::ItemScore(int itemId, int level) const {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    const auto* stats = hero_ ? hero_->Get<CharHealth>() : nullptr;
    // An owned weapon waits for this item at its last level to evolve.
    if (run)
        for (int w : run->weaponIdList) {
            const Evolution& e = EvolutionOf(w);
            if (e.needs == Evolution::Needs::MaxedItem && e.item == itemId && w != kWisps) return 90 + level;
        }
    const bool ravenlord = stats && stats->charIsRavenlord;
    const int* order = ravenlord ? kRavenlordItemOrder : kItemOrder;
    for (int rank = 0; rank < kItemCount; ++rank)
        if (order[rank] == itemId) return (level > 0 ? 50 + level : 35) - rank;
    return 0;
}

int Autoplayer::OfferScore(int id) const {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    auto* health = hero_ ? hero_->Get<CharHealth>() : nullptr;
    if (id == kHealthPotionOffer) return health && health->Health < health->MaxHealth * 0.5f ? 40 : 5;
    if (id == kGoldOffer) return 4;
    const int level = run ? run->GetLevelOfItem(id) : 0;
    if (IsWeapon(id)) {
        if (level == 0) return NewWeaponScore(id);
        if (id == kWisps) return 30 + level;
        // Owned: toward level 6, the evolvable ones first.
        return 100 + level + (CanEvolveHere(id) ? 10 : 0);
    }
    if (IsItemOffer(id)) return ItemScore(ItemOfOffer(id), level);
    return 0;
}

void Autoplayer::PickOffer() {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    const int ids[3] = {run->ButtonId(1), run->ButtonId(2), run->ButtonId(3)};
    for (int id : ids)
        if (id >= 1 && id <= 26) offersShown |= 1u << id;
    int best = 0;
    if (!careless)
        for (int i = 1; i < 3; ++i)
            if (OfferScore(ids[i]) > OfferScore(ids[best])) best = i;
    if (best == 0)
        run->Button1();
    else if (best == 1)
        run->Button2();
    else
        run->Button3();
    run->UpgradeSelectedButton();
}

// What the run built, in the headless summary: the weapons and items with their levels (a
// weapon's 7: evolved) and, as a bit mask by offer id, which offers were shown.
void Autoplayer::ReportRun() const {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    if (!run) return;
    std::string build;
    for (size_t i = 0; i < run->weaponIdList.size() && i < run->weaponLevelList.size(); ++i) {
        if (!build.empty()) build += ' ';
        build += std::to_string(run->weaponIdList[i]) + ':' + std::to_string(run->weaponLevelList[i]);
    }
    Engine::Get().report.Set("weapons", build);
    std::string items;
    for (size_t i = 0; i < run->itemIdList.size() && i < run->itemLevelList.size(); ++i) {
        if (!items.empty()) items += ' ';
        items += std::to_string(run->itemIdList[i]) + ':' + std::to_string(run->itemLevelList[i]);
    }
    Engine::Get().report.Set("items", items);
    Engine::Get().report.Set("offers_shown", int64_t(offersShown));
}

}  // namespace hf
