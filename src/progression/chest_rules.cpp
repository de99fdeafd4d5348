#include "progression/chest_rules.h"

#include "hero/char_health.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/passive_item.h"

namespace hf::chest {

namespace {

bool ItemMaxed(const LevelUpUpgradeScript& record, int itemId) {
    const PassiveItem* item = record.Item(itemId);
    return item && item->maxLeveled;
}

// Item ids of the evolution conditions.
constexpr int kAlchemistsBook = 6, kCurseRune = 7, kManaRune = 8, kStrengthRune = 9, kGloves = 12;

}  // namespace

bool CanEvolve(int weaponId, const CharHealth& hero, const LevelUpUpgradeScript& record) {
    const bool all = hero.hasAccessToAllWeps;
    switch (weaponId) {
        case 1:
            return all || hero.charIsDovizaz || hero.charIsTedoras || hero.charIsRavenSwordmaster;
        case 2:
            return all || hero.charIsArtaz;
        case 3:
            return all || hero.charIsDarkMage;
        case 4:
            return all || hero.charIsMira || hero.charIsBarent || hero.charIsArakin;
        case 5:
            return ItemMaxed(record, kManaRune);
        case 6:
            return ItemMaxed(record, kGloves);
        case 7:
            return ItemMaxed(record, kStrengthRune);
        case 9:
            return all || hero.charIsRavenlord;
        case 10:
            return ItemMaxed(record, kAlchemistsBook);
        case 11:
            return record.enemiesKilled >= kScytheKills;
        default:
            return false;  // the lightning ring, heart of lightning and snow globe never evolve
    }
}

bool CanEvolveAgain(int weaponId, int level, const CharHealth& hero, const LevelUpUpgradeScript& record) {
    return weaponId == 1 && level == 7 && hero.charIsDovizaz && ItemMaxed(record, kCurseRune) &&
           hero.Health <= kFellcryHealthShare * hero.MaxHealth;
}

std::vector<int> Candidates(const LevelUpUpgradeScript& record, const CharHealth& hero) {
    std::vector<int> ids;
    for (size_t i = 0; i < record.weaponIdList.size() && i < record.weaponLevelList.size(); ++i) {
        const int id = record.weaponIdList[i], level = record.weaponLevelList[i];
        if (level <= 5 || (level == 6 && CanEvolve(id, hero, record)) ||
            (level > 6 && CanEvolveAgain(id, level, hero, record)))
            ids.push_back(id);
    }
    for (size_t i = 0; i < record.itemIdList.size() && i < record.itemLevelList.size(); ++i)
        if (record.itemLevelList[i] <= 4) ids.push_back(record.itemIdList[i] + 13);
    return ids;
}

std::string EvolvedNameLine(int weaponId, const CharHealth& hero) {
    switch (weaponId) {
        case 1:
            if (hero.charIsDovizaz) return "400";
            if (hero.charIsTedoras) return "401";
            if (hero.charIsRavenSwordmaster) return "402";
            return "420";
        case 2:
            return "406";
        case 3:
            return "409";
        case 4:
            if (hero.charIsMira) return "403";
            if (hero.charIsArakin) return "404";
            if (hero.charIsBarent) return "405";
            return "421";
        case 5:
            return "410";
        case 6:
            return "411";
        case 7:
            return "412";
        case 9:
            return "408";
        case 10:
            return "413";
        case 11:
            return "407";
        default:
            return {};
    }
}

int EvolvedIconIndex(int weaponId, const CharHealth& hero) {
    switch (weaponId) {
        case 1:
            if (hero.charIsDovizaz) return kDovizazSword;
            if (hero.charIsTedoras) return kTedorasSword;
            if (hero.charIsRavenSwordmaster) return kRavenSwordmasterSword;
            return kOrdinaryIcon;
        case 2:
            return kChainedAxes;
        case 3:
            return kFireStaff;
        case 4:
            if (hero.charIsMira) return kMiraBow;
            if (hero.charIsBarent) return kBarentBow;
            if (hero.charIsArakin) return kArakinBow;
            return kOrdinaryIcon;
        case 5:
            return kWisps;
        case 6:
            return kThrowingKnives;
        case 7:
            return kChakram;
        case 9:
            return kRavens;
        case 10:
            return kFireCloak;
        case 11:
            return kScythe;
        default:
            return kOrdinaryIcon;
    }
}

}  // namespace hf::chest
