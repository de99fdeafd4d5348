/*
 * Filters the owned weapons and items down to the offer ids a chest can raise by one level,
 * testing evolution conditions only from weapon level 6 up. Candidates weighs the run's record and
 * the hero against the evolution tables, and the name and icon lookups read those same tables.
 * Nothing here changes state, so an answer holds only until levels, kills or health change.
 */
#include "progression/chest_rules.h"

#include <algorithm>

#include "hero/char_health.h"
#include "progression/evolutions.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/passive_item.h"

namespace hf::chest {

namespace {

// A null from Item() counts as not maxed, so the evolution that needs that item stays closed.
bool ItemMaxed(const LevelUpUpgradeScript& record, int itemId) {
    const PassiveItem* item = record.Item(itemId);
    return item && item->maxLeveled;
}

}  // namespace

bool CanEvolve(int weaponId, const CharHealth& hero, const LevelUpUpgradeScript& record) {
    const Evolution& e = EvolutionOf(weaponId);
    switch (e.needs) {
        case Evolution::Needs::OwnHero:
            return hero.hasAccessToAllWeps ||
                   std::any_of(e.heroes.begin(), e.heroes.end(), [&](int h) { return HeroIs(hero, h); });
        case Evolution::Needs::MaxedItem:
            return ItemMaxed(record, e.item);
        case Evolution::Needs::Kills:
            return record.enemiesKilled >= e.kills;
        case Evolution::Needs::Never:
            break;
    }
    return false;
}

bool CanEvolveAgain(int weaponId, int level, const CharHealth& hero, const LevelUpUpgradeScript& record) {
    const SecondEvolution& s = SecondEvolutionOf();
    return weaponId == s.weaponId && level == 7 && HeroIs(hero, s.hero) && ItemMaxed(record, s.item) &&
           hero.Health <= s.healthShareAtMost * hero.MaxHealth;
}

std::vector<int> Candidates(const LevelUpUpgradeScript& record, const CharHealth& hero) {
    std::vector<int> ids;
    // Ids and levels are parallel lists; stopping at the shorter one keeps both reads in range.
    for (size_t i = 0; i < record.weaponIdList.size() && i < record.weaponLevelList.size(); ++i) {
        const int id = record.weaponIdList[i], level = record.weaponLevelList[i];
        if (level <= 5 || (level == 6 && CanEvolve(id, hero, record)) ||
            (level > 6 && CanEvolveAgain(id, level, hero, record)))
            ids.push_back(id);
    }
    // An item at level 4 can still be drawn, one at 5 cannot. ItemOffer keeps item ids apart from
    // weapon ids in the shared list.
    for (size_t i = 0; i < record.itemIdList.size() && i < record.itemLevelList.size(); ++i)
        if (record.itemLevelList[i] <= 4) ids.push_back(ids::ItemOffer(record.itemIdList[i]));
    return ids;
}

std::string EvolvedNameLine(int weaponId, const CharHealth& hero) {
    return EvolutionOf(weaponId).FormFor(hero).nameLine;
}

int EvolvedIconIndex(int weaponId, const CharHealth& hero) {
    return EvolutionOf(weaponId).FormFor(hero).icon;
}

int SecondEvolvedIconIndex(int weaponId, int level, const CharHealth& hero) {
    const SecondEvolution& s = SecondEvolutionOf();
    // Tests neither the item nor the health share, which Candidates has already checked before
    // offering a level-7 weapon.
    return weaponId == s.weaponId && level == 7 && HeroIs(hero, s.hero) ? s.icon : kOrdinaryIcon;
}

}  // namespace hf::chest
