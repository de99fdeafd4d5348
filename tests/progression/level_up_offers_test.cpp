// The level-up offers: what the three buttons may hold, what they show, and choosing one.
#include <algorithm>
#include <set>

#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/run_fixture.h"

namespace hf {
namespace {

// Tests reach the offers through `record`, the run's LevelUpUpgradeScript. StartWith must come
// first, since it loads the level and sets that pointer.
class OfferTest : public test::RunTest {
protected:
    // Opens the offers and lets the three one-frame rolls run.
    void Open() {
        record->LevelUpUpgrade();
        Step(3);
    }
    std::vector<int> Ids() const { return {record->ButtonId(1), record->ButtonId(2), record->ButtonId(3)}; }
    // `n` is the button number from 1 to 3, as in ButtonId, while offerButtons counts from 0.
    const LevelUpUpgradeScript::OfferButton& B(int n) const { return record->offerButtons[size_t(n - 1)]; }
    // Closes the screen without applying anything, so the next roll sees the same run.
    void Close() { record->Upgrade(0); }
};

TEST_F(OfferTest, EverythingMaxedOffersGoldThenTwoPotions) {
    StartWith(1, {1, 2, 3, 8, 12});
    for (int id : {1, 2, 3, 8, 12}) RaiseTo(id, 6);
    // An item's offer id is its item id plus 13, so items 1 to 5 are raised as offers 14 to 18.
    // Items end at level 5, weapons at level 6.
    for (int item : {1, 2, 3, 4, 5}) RaiseTo(item + 13, 5);
    Open();
    // Gold (999) is held by the first button alone. The potion (998) may stand on two buttons at
    // once, unlike a weapon or an item.
    EXPECT_EQ(Ids(), (std::vector<int>{999, 998, 998}));
    EXPECT_EQ(LineOf(B(1).localization), "6");
    EXPECT_EQ(LineOf(B(2).localization), "5");
    EXPECT_EQ(LineOf(B(3).localization), "5");
    EXPECT_EQ(B(1).image->sprite, "icons/gold");
    EXPECT_EQ(B(2).image->sprite, "icons/potion");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(LineOf(B(n).levelDisplayerLocalization), "0") << "no level label on gold or a potion";
        EXPECT_EQ(B(n).levelDisplayer->text, "");
    }
    // Button1 only selects. The gold is paid by UpgradeSelectedButton, so the amount is read
    // before both and compared with 10 more.
    float gold = float(health->currentGold);
    record->Button1();
    record->UpgradeSelectedButton();
    EXPECT_EQ(float(health->currentGold), gold + 10);
}

TEST_F(OfferTest, FullWeaponSlotsWithOneUpgradeableWeaponShowItAtMostOnce) {
    StartWith(1, {1, 2, 3, 8, 12});
    for (int id : {1, 2, 3, 8}) RaiseTo(id, 6);
    // With the other four at level 6 and five weapons owned, 12 at level 2 is the one weapon left
    // to offer.
    RaiseTo(12, 2);
    bool seen = false;
    // The roll is random, so the limits are checked in each round and the weapon has to turn up in
    // at least one of them. Close applies nothing, so all rounds roll for the same run.
    for (int round = 0; round < 40; ++round) {
        Open();
        std::vector<int> ids = Ids();
        // Offer ids up to 13 are weapons and 14 to 26 are items.
        int weapons = int(std::count_if(ids.begin(), ids.end(), [](int id) { return id <= 13; }));
        EXPECT_LE(weapons, 1);
        for (int id : ids) {
            // No item is owned or maxed here, so the other buttons can be filled with items, and
            // gold or a potion would fail the range check.
            if (id <= 13)
                EXPECT_EQ(id, 12) << "only the weapon below level 6";
            else
                EXPECT_TRUE(id >= 14 && id <= 26) << "the rest fall back to items: " << id;
        }
        seen = seen || std::count(ids.begin(), ids.end(), 12) == 1;
        Close();
    }
    EXPECT_TRUE(seen);
}

TEST_F(OfferTest, ALevelFiveWeaponIsStillOfferedButALevelSixOneIsNot) {
    // Raising 1 and 2 makes them owned; 3 and 4 stay on the hero at level 0 and can come up as new
    // weapons.
    StartWith(1, {1, 2, 3, 4});
    RaiseTo(1, 5);
    RaiseTo(2, 6);
    bool seenSword = false, seenNew = false;
    for (int round = 0; round < 60; ++round) {
        Open();
        std::set<int> distinct;
        for (int n = 1; n <= 3; ++n) {
            int id = record->ButtonId(n);
            distinct.insert(id);
            EXPECT_NE(id, 2) << "the axes are at level 6";
            if (id == 1) {
                seenSword = true;
                // The line ids here and below fit id * 10 + the level the offer leads to: 1 * 10 +
                // 6 = 16 for the sword at level 5, and 31 or 41 for a new weapon.
                EXPECT_EQ(LineOf(B(n).localization), "16");
                EXPECT_EQ(LineOf(B(n).levelDisplayerLocalization), "3");
                // An owned weapon shows its present level, not the next one. A new weapon gets
                // another label line and no number.
                EXPECT_EQ(B(n).levelDisplayer->text, "5");
                EXPECT_EQ(B(n).image->sprite, "icons/weapon/1");
            } else if (id >= 3 && id <= 13) {
                seenNew = true;  // not owned: stand-ins 3 and 4 exist at level 0
                EXPECT_LE(id, 4) << "a weapon the game does not have is never offered";
                EXPECT_EQ(LineOf(B(n).localization), std::to_string(id * 10 + 1));
                EXPECT_EQ(LineOf(B(n).levelDisplayerLocalization), "4");
                EXPECT_EQ(B(n).levelDisplayer->text, "");
            }
        }
        EXPECT_EQ(distinct.size(), 3u) << "no offer twice in one level-up";
        Close();
    }
    EXPECT_TRUE(seenSword);
    EXPECT_TRUE(seenNew);
}

TEST_F(OfferTest, ConfirmWaitsForAChoiceThenAppliesItAndResumes) {
    StartWith(1, {1});
    Open();
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_TRUE(record->OfferScreenOpen());
    EXPECT_FALSE(record->lastSelectButton->interactable);
    record->lastSelectButton->Click();
    EXPECT_TRUE(record->OfferScreenOpen()) << "a press on the disabled confirm does nothing";

    // Choosing again before confirming moves the highlight, and the last choice is the one
    // applied.
    record->Button2();
    EXPECT_TRUE(record->lastSelectButton->interactable);
    EXPECT_FALSE(B(1).highlight->ActiveSelf());
    EXPECT_TRUE(B(2).highlight->ActiveSelf());
    record->Button3();
    EXPECT_FALSE(B(2).highlight->ActiveSelf());
    EXPECT_TRUE(B(3).highlight->ActiveSelf());

    // The id and the level are read before the confirm, because applying the offer changes the
    // level.
    const int chosen = record->ButtonId(3);
    const int before = record->GetLevelOfItem(chosen);
    record->lastSelectButton->Click();
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_FALSE(record->OfferScreenOpen());
    // Gold and potions have no level to compare, so those ids skip the check.
    if (chosen == 1 || (chosen >= 14 && chosen <= 26)) {
        EXPECT_EQ(record->GetLevelOfItem(chosen), before + 1);
    }
}

TEST_F(OfferTest, AWatchedAdvertRerollsTheOffersAndAnUnloadedOneDoesNothing) {
    StartWith(1, {1});
    // The scripted provider has to be in place before Open, which already asks for an advert:
    // loads is 1 straight after it.
    auto& ads = ScriptAdverts();
    Open();
    ASSERT_EQ(ads.loads, 1);
    record->RerollUpgrades();
    // Gives the advert's reward and the new rolls the frames they need.
    Step(4);
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(ads.loads, 2) << "the reward opens the offers again with a new advert";
    EXPECT_TRUE(record->OfferScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_FALSE(record->lastSelectButton->interactable) << "the new roll waits for a new choice";

    // Set before the screen opens again, so the advert that Open asks for never arrives. The
    // reroll then has nothing to show, and shows stays at 1.
    ads.fill = false;
    Close();
    Open();
    std::vector<int> before = Ids();
    record->RerollUpgrades();
    Step(4);
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(Ids(), before);
}

TEST_F(OfferTest, TheLevelUpOpensTheOffersAndTwoLevelUpsInOneFrameAreBothOffered) {
    StartWith(1, {1});
    // Experience equal to the whole bar is enough for one level.
    health->GotXp(health->maxExperience);
    Step(3);
    EXPECT_TRUE(record->OfferScreenOpen());
    // maxExperience is read again, so this gem too is worth a full bar whatever the first level
    // did to it.
    health->GotXp(health->maxExperience);  // a second gem in the same moment
    // Closing the first screen opens the waiting one at once, before another frame has run.
    Close();
    EXPECT_TRUE(record->OfferScreenOpen()) << "the second level-up waited its turn";
    // The second screen needs its own frames to roll. Once it closes nothing waits any more and
    // game time runs again.
    Step(3);
    Close();
    EXPECT_FALSE(record->OfferScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 1);
}

}  // namespace
}  // namespace hf
