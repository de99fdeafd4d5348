/*
 * Follows an offer id through Upgrade to the things it changes: a weapon or item on the hero, the
 * lists in the run record, the HUD slots and the hero's own stats. Low ids name weapons directly,
 * an item's offer id is its number plus 13, and 998 and 999 are the potion and the gold. The
 * fixture builds one scene with all of these and steps once, so the tests start with empty lists
 * and can call Upgrade directly. The last test stands apart and checks how the stats panel turns
 * the hero's multipliers into text.
 */
#include "hero/char_health.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/general_stats_controller.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/passive_item.h"
#include "progression/weapon_controller.h"
#include "support/test_engine.h"

namespace hf {
namespace {

// Counts the calls to Evolve, so a test can tell one evolution from several, which the isEvolved
// flag alone could not show.
struct TestWeapon : WeaponController {
    explicit TestWeapon(int id) : WeaponController(id) {}
    int evolutions = 0;
    std::string EvolvedIcon() const override { return "icons/evolved/4"; }
    void Evolve() override { ++evolutions; }
};

// Adds 0.1 armour per call, which makes the number of applied levels readable from the hero: five
// calls give 0.5.
struct TestItem : PassiveItem {
    explicit TestItem(int id) : PassiveItem(id) {}
    void ApplyLevel() override { Hero()->armorPercent += 0.1f; }
};

// A hero with three weapons and an item, the run record and the HUD slots.
class CatalogueTest : public test::EngineTest {
protected:
    CatalogueTest() {
        GameObject& h = scene().CreateObject("Hero");
        h.tag = "Player";
        hero = &h.Add<CharHealth>();
        for (int id : {1, 2, 3}) weapons.push_back(&h.Add<TestWeapon>(id));
        GameObject& accessories = scene().CreateObject("Accessories", &h);
        item = &accessories.Add<TestItem>(1);
        GameObject& hud = scene().CreateObject("HUD");
        slots = &hud.Add<ItemSlotScript>();
        for (size_t i = 0; i < 6; ++i) {
            GameObject& frame = scene().CreateObject("Slot", &hud);
            GameObject& icon = scene().CreateObject("Icon", &frame);
            slots->weaponImages[i] = &icon.Add<Image>();
            // Starts hidden, so an icon found active later was switched on by a gained weapon.
            icon.SetActive(false);
            GameObject& itemIcon = scene().CreateObject("ItemIcon", &frame);
            slots->itemImages[i] = &itemIcon.Add<Image>();
        }
        // The array counts from 0 and weapon ids from 1, so weapon 2 finds its picture
        // "icons/weapon/2" at index 1.
        for (int i = 0; i < 13; ++i) slots->weaponSprites[size_t(i)] = "icons/weapon/" + std::to_string(i + 1);
        record = &scene().CreateObject("Run").Add<LevelUpUpgradeScript>();
        // Has to come before the first Step: the expected lists in the tests hold only what the
        // tests themselves grant.
        engine.Settings().SetInt("SelectedHero", 0);  // no starting weapon
        Step();
    }
    CharHealth* hero;
    std::vector<TestWeapon*> weapons;
    TestItem* item;
    ItemSlotScript* slots;
    LevelUpUpgradeScript* record;
};

// The ids 3, 1, 2 are gained in that order so that no weapon's id equals its slot. Slots count
// from 1 and the image array from 0, so weapon 2 in slot 3 is shown by weaponImages[2].
TEST_F(CatalogueTest, TheThirdWeaponGainedTakesTheThirdSlotWhateverItsId) {
    record->Upgrade(3);
    record->Upgrade(1);
    record->Upgrade(2);
    EXPECT_EQ(weapons[1]->currentWeaponSlot, 3);
    EXPECT_EQ(record->weaponIdList, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(record->nextWeaponSlot, 4);
    EXPECT_EQ(slots->weaponImages[2]->sprite, "icons/weapon/2");
    EXPECT_TRUE(slots->weaponImages[2]->Object().ActiveSelf());
    // A weapon already owned raises its existing entry in place: the third number goes from 1 to 2
    // and no fourth entry appears.
    record->Upgrade(2);
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{1, 1, 2})) << "the slot's entry follows the level";
    EXPECT_EQ(record->GetLevelOfItem(2), 2);
    // Depends on the line before it, whose result 2 is what an unknown id gets back.
    EXPECT_EQ(record->GetLevelOfItem(500), 2) << "other ids return the last lookup";
}

TEST_F(CatalogueTest, AnEvolvedWeaponIgnoresFurtherUpgrades) {
    // The first call grants level 1 and the seventh reaches level 7, which is the evolved form.
    // The eighth, further down, must leave the level, the record and the hero's count alone.
    for (int i = 0; i < 7; ++i) record->Upgrade(1);
    TestWeapon& w = *weapons[0];
    EXPECT_EQ(w.currentLevel, 7);
    EXPECT_TRUE(w.isEvolved);
    EXPECT_EQ(w.evolutions, 1);
    EXPECT_EQ(hero->evolvedWepNumber, 1);
    EXPECT_EQ(slots->weaponImages[0]->sprite, "icons/evolved/4");
    record->Upgrade(1);
    EXPECT_EQ(w.currentLevel, 7);
    EXPECT_EQ(record->weaponLevelList, (std::vector<int>{7}));
    EXPECT_EQ(hero->evolvedWepNumber, 1);
}

TEST_F(CatalogueTest, AnItemStopsAtLevelFive) {
    // Offer 14 is item 1. Seven calls are made and the last two have no effect. The armour is
    // compared with a tolerance because repeated additions of 0.1f are not exact.
    for (int i = 0; i < 7; ++i) record->Upgrade(14);
    EXPECT_EQ(item->currentLevel, 5);
    EXPECT_TRUE(item->maxLeveled);
    EXPECT_NEAR(hero->armorPercent, 0.5f, 1e-5) << "five raises, no more";
    EXPECT_EQ(record->itemIdList, (std::vector<int>{1}));
    EXPECT_EQ(record->itemLevelList, (std::vector<int>{5}));
    EXPECT_EQ(record->GetLevelOfItem(14), 5);
}

TEST_F(CatalogueTest, PotionAndGoldOffersAndTheKillCount) {
    hero->Health = 50;
    record->Upgrade(998);
    // The potion gives 20 health here, from 50 to 70.
    EXPECT_FLOAT_EQ(hero->Health, 70);
    record->Upgrade(999);
    EXPECT_EQ(hero->currentGold, 10);
    record->Upgrade(27);  // no owner: nothing happens
    Text& kills = scene().CreateObject("Kills").Add<Text>();
    record->enemyDeathCounterText = &kills;
    record->EnemyDeathCounter();
    record->EnemyDeathCounter();
    EXPECT_EQ(record->enemiesKilled, 2);
    EXPECT_EQ(kills.text, "2");
}

// Values are scaled by 100, but not all from the same base: damage 0.25 shows as 25, while weapon
// effects are measured from 1. Dodge is already a percentage and is shown as it is.
TEST_F(CatalogueTest, TheStatsPanelShowsWholePercentsRoundedDown) {
    hero->damageMultiplier = 0.25f;
    hero->goldIncomeMultiplier = 1;
    hero->weaponEffectsMultiplier = 0.995f;
    hero->dodgePercent = 20;
    hero->armorPercent = 0.333f;
    GameObject& panel = scene().CreateObject("Stats");
    // Hidden while it is filled: the refresh runs when the panel is shown, so all twelve text
    // pointers must be set before SetActive(true).
    panel.SetActive(false);
    auto& stats = panel.Add<GeneralStatsController>();
    std::array<Text*, 12> texts;
    for (size_t i = 0; i < 12; ++i) {
        texts[i] = &scene().CreateObject("Value", &panel).Add<Text>();
        stats.statTMPs[i] = texts[i];
    }
    panel.SetActive(true);  // refreshed each time it is shown
    EXPECT_EQ(texts[0]->text, "%33");
    EXPECT_EQ(texts[1]->text, "%25");
    EXPECT_EQ(texts[3]->text, "%20");
    // Cutting off the fraction would turn -0.5 into 0; rounding down gives -1.
    EXPECT_EQ(texts[4]->text, "%-1") << "0.995 gives -0.5, rounded down";
    EXPECT_EQ(texts[11]->text, "%0");
    EXPECT_EQ(texts[10]->text, "%0");
}

}  // namespace
}  // namespace hf
