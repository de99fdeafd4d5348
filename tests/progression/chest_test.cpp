// Chests: what a chest may grant, what its screen shows, accepting and the advert re-draw.
#include <algorithm>

#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "platform/i18n/localization.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/chest_rules.h"
#include "progression/run_fixture.h"

namespace hf {
namespace {

// Each test sets up a run with StartWith, brings weapons and items to chosen levels with RaiseTo,
// and then either asks for the candidates or opens a chest. Items go by their offer id, which is
// the item number plus 13. The reward is drawn at random, so tests that check a particular reward
// first narrow the candidates to one.
class ChestTest : public test::RunTest {
protected:
    // Opens a chest and waits out the opening.
    void OpenAndReveal() {
        record->OpenChest();
        // Just over the three seconds of opening. They count in real time, because an open chest
        // holds the time scale at 0.
        Wait(3.1f);
    }
    // Worked out afresh from the record and the hero on each call, so a test can change a level or
    // the health and ask again without opening a chest.
    std::vector<int> Candidates() const { return chest::Candidates(*record, *health); }
    bool Offers(int id) const {
        std::vector<int> c = Candidates();
        return std::find(c.begin(), c.end(), id) != c.end();
    }
    std::string LevelText() const { return record->chestMenuItemLevel->text; }
};

TEST_F(ChestTest, NothingToImproveGivesGoldWithTheEmptyNameAndTheGoldLine) {
    StartWith(1, {2, 3, 8, 12, 13});  // Dovizaz: none of these may evolve for him
    for (int id : {2, 3, 8, 12, 13}) RaiseTo(id, 6);
    // Items 1 to 5 become offers 14 to 18. At level 5 they have nothing left to gain, and the
    // weapons at 6 could only evolve, so no candidate remains and the chest falls back to gold, id
    // 999.
    for (int item : {1, 2, 3, 4, 5}) RaiseTo(item + 13, 5);
    EXPECT_TRUE(Candidates().empty());

    record->OpenChest();
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_EQ(LineOf(record->chestMenuItemName), "1") << "while the chest opens";
    EXPECT_FALSE(record->acceptButton->interactable);
    // The two waits, 2.9 and then 0.2 seconds, stand on either side of the three-second mark, so
    // the button is seen both locked and released.
    Wait(2.9f);
    EXPECT_FALSE(record->acceptButton->interactable) << "three real seconds of opening";
    Wait(0.2f);
    EXPECT_EQ(record->randomedIdForChest, 999);
    EXPECT_EQ(LineOf(record->chestMenuItemName), "0");
    EXPECT_EQ(LineOf(record->chesInfo), "6");
    EXPECT_EQ(LevelText(), "");
    EXPECT_EQ(record->itemFromChestImage->sprite, "icons/gold");
    EXPECT_TRUE(record->acceptButton->interactable);
    EXPECT_TRUE(record->effectAnim->GetBool("castEffect"));
    EXPECT_TRUE(record->chestAnim->GetBool("openChest"));

    // Read just before accepting, so the check is on the 10 gained and not on what the run started
    // with.
    const int gold = health->currentGold;
    record->acceptButton->Click();
    EXPECT_EQ(health->currentGold, gold + 10);
    EXPECT_EQ(engine.time.timeScale, 1);
    EXPECT_FALSE(record->ChestScreenOpen());
    EXPECT_FALSE(record->chestAnim->GetBool("openChest"));
    EXPECT_FALSE(record->effectAnim->GetBool("castEffect"));

    record->OpenChest();
    Step();
    EXPECT_EQ(record->chestAnim->CurrentState(), "opening") << "the next chest opens from closed";
    Wait(3.1f);
}

TEST_F(ChestTest, MirasBowAtLevelSixEvolvesWithItsOwnNameAndIcon) {
    StartWith(2, {4});  // Mira starts with the bow
    // Level 6 is the last ordinary level of the bow. The chest's next step is the evolution,
    // recorded as level 7, and the screen then says "Evolved!" in place of a number.
    RaiseTo(4, 6);
    OpenAndReveal();
    ASSERT_EQ(record->randomedIdForChest, 4);
    EXPECT_EQ(LineOf(record->chestMenuItemName), "403");
    EXPECT_EQ(LineOf(record->chesInfo), "47");
    EXPECT_EQ(LevelText(), "Lv. 6 → Evolved!");
    EXPECT_EQ(record->itemFromChestImage->sprite, "icons/evolved/6");
    record->AcceptRandomedItem();
    EXPECT_EQ(record->GetLevelOfItem(4), 7);
    EXPECT_TRUE(record->Weapon(4)->isEvolved);
    EXPECT_EQ(health->evolvedWepNumber, 1);
}

TEST_F(ChestTest, AnOrdinaryRewardShowsItsNameLevelChangeAndNextLine) {
    StartWith(1, {1});
    RaiseTo(1, 2);
    OpenAndReveal();
    ASSERT_EQ(record->randomedIdForChest, 1) << "the sword is the only thing owned";
    EXPECT_EQ(LineOf(record->chestMenuItemName), "10");
    EXPECT_EQ(LineOf(record->chesInfo), "13");
    EXPECT_EQ(LevelText(), "Lv. 2 → Lv. 3");
    EXPECT_EQ(record->itemFromChestImage->sprite, "icons/weapon/1");
}

TEST_F(ChestTest, TheRewardsNameIsShownOnceNotAgainAtTheHeadOfItsDescription) {
    StartWith(1, {1});
    RaiseTo(1, 2);
    OpenAndReveal();
    // Reads the finished text beside the line component. The other tests compare line ids, which
    // cannot show whether the name is repeated within the description.
    const std::string name = record->chestMenuItemName->Object().Get<Text>()->text;
    const std::string info = record->chesInfo->Object().Get<Text>()->text;
    EXPECT_EQ(name, "Sword");
    EXPECT_FALSE(info.empty());
    EXPECT_EQ(info.find("Sword"), std::string::npos) << info;
}

TEST_F(ChestTest, TheLevelChangeSpeaksThePlayersLanguage) {
    Localization& lang = engine.AddModule(std::make_unique<Localization>());
    ASSERT_TRUE(lang.LoadError().empty()) << lang.LoadError();
    // The same change from level 2 to 3 is shown in both languages, and StartWith sets up the run
    // anew for each round.
    for (auto [code, expected] : {std::pair{"de", "Stufe 2 → Stufe 3"}, std::pair{"es", "Nv. 2 → Nv. 3"}}) {
        ASSERT_TRUE(lang.SetLanguage(code));
        StartWith(1, {1});
        RaiseTo(1, 2);
        OpenAndReveal();
        EXPECT_EQ(LevelText(), expected);
    }
}

TEST_F(ChestTest, ConditionsOfTheEvolutions) {
    // Dovizaz' axes only with the perfect survivor upgrade.
    StartWith(1, {2, 11});
    RaiseTo(2, 6);
    RaiseTo(11, 6);
    EXPECT_FALSE(Offers(2));
    // Levels stay as they were, so this flag alone makes the axes a candidate.
    health->hasAccessToAllWeps = true;
    EXPECT_TRUE(Offers(2));
    EXPECT_EQ(chest::EvolvedNameLine(2, *health), "406");

    // The scythe from the 2500th kill on, with or without it.
    record->enemiesKilled = 2499;
    EXPECT_FALSE(Offers(11));
    // Takes the count from 2499 to 2500 through the game's own counter. The limit is inclusive:
    // the scythe is offered at exactly 2500.
    record->EnemyDeathCounter();
    EXPECT_TRUE(Offers(11));

    // An item at level 5 is never a reward; at 4 it is.
    RaiseTo(14, 4);
    EXPECT_TRUE(Offers(14));
    RaiseTo(14, 5);
    EXPECT_FALSE(Offers(14));
    EXPECT_FALSE(Offers(15)) << "never an item the hero does not own";
}

// Each row pairs a weapon with the item that unlocks it. The item column holds item numbers, so
// item 8 is raised as offer 21. The weapon stays at 6 throughout, and only the item's step from 4
// to 5 changes the answer.
TEST_F(ChestTest, ItemsAtTheirTopLevelLetTheirWeaponsEvolve) {
    struct Case {
        int weapon, item;
        const char* name;
        const char* icon;
    } cases[] = {{5, 8, "410", "icons/evolved/9"},
                 {6, 12, "411", "icons/evolved/10"},
                 {7, 9, "412", "icons/evolved/13"},
                 {10, 6, "413", "icons/evolved/14"}};
    for (const Case& c : cases) {
        StartWith(1, {c.weapon});
        RaiseTo(c.weapon, 6);
        RaiseTo(c.item + 13, 4);
        EXPECT_FALSE(Offers(c.weapon)) << c.weapon;
        RaiseTo(c.item + 13, 5);
        std::vector<int> ids = Candidates();
        // At 5 the item leaves the candidates just as its weapon joins them. With one candidate
        // left the draw is certain, which the checks on name and icon below rely on.
        ASSERT_EQ(ids, std::vector<int>{c.weapon}) << "the item at 5 is no reward, the weapon is";
        OpenAndReveal();
        EXPECT_EQ(LineOf(record->chestMenuItemName), c.name);
        EXPECT_EQ(record->itemFromChestImage->sprite, c.icon);
        // Closes the chest and lets time run again before the next row starts its own run.
        record->AcceptRandomedItem();
    }
}

// A second evolution, from level 7 to 8. The test meets its conditions one after another: offer
// 20, which is item 7, at level 5, and then health at or below 30 percent. With a maximum of 100,
// 31 is refused and 30 is accepted.
TEST_F(ChestTest, FellcryOnlyWhileDovizazIsAtOrBelowThirtyPercent) {
    StartWith(1, {1});
    health->hasAccessToAllWeps = true;
    RaiseTo(1, 7);
    EXPECT_FALSE(Offers(1)) << "the curse rune is not at its top level";
    RaiseTo(20, 5);
    health->MaxHealth = 100;
    health->Health = 31;
    EXPECT_FALSE(Offers(1));
    health->Health = 30;
    EXPECT_TRUE(Offers(1));
    OpenAndReveal();
    ASSERT_EQ(record->randomedIdForChest, 1);
    EXPECT_EQ(record->itemFromChestImage->sprite, "icons/evolved/0");
    EXPECT_EQ(LineOf(record->chesInfo), "18");
    EXPECT_EQ(LevelText(), "Lv. 7 → Lv. 8");
    record->AcceptRandomedItem();

    StartWith(5, {1});  // Tedoras never reaches the second evolution
    RaiseTo(1, 7);
    RaiseTo(20, 5);
    health->Health = 1;
    EXPECT_FALSE(Offers(1));
}

TEST_F(ChestTest, OneReDrawPerChestForAWatchedAdvert) {
    StartWith(1, {1});
    auto& ads = ScriptAdverts();
    // Two items beside the sword give both draws several candidates, so the test checks the state
    // of the screen and not which reward comes up.
    RaiseTo(14, 1);
    RaiseTo(15, 1);
    record->OpenChest();
    Step();
    EXPECT_TRUE(record->rerollButton->interactable) << "the chest's advert has loaded";
    Wait(3.1f);
    record->rerollButton->Click();
    EXPECT_FALSE(record->chestAnim->GetBool("openChest")) << "the chest closes while the advert plays";
    // Gives the advert its frames to play and finish; the second draw starts only after that.
    Step(2);
    EXPECT_EQ(ads.shows, 1);
    EXPECT_FALSE(record->canReroll);
    EXPECT_FALSE(record->rerollButton->interactable);
    EXPECT_FALSE(record->acceptButton->interactable) << "drawing again";
    EXPECT_TRUE(record->chestAnim->GetBool("openChest"));
    EXPECT_EQ(engine.time.timeScale, 0);
    EXPECT_EQ(record->chestAnim->CurrentState(), "opening") << "the chest opens again";
    Wait(3.1f);
    EXPECT_TRUE(record->acceptButton->interactable);
    // Calls the script directly, because the button is already disabled. The script itself must
    // refuse once canReroll is false.
    record->Reroll();
    Step(2);
    EXPECT_EQ(ads.shows, 1) << "only one re-draw";
}

TEST_F(ChestTest, AChestPickedUpWhileTheOffersAreOpenWaitsItsTurn) {
    StartWith(1, {1});
    record->LevelUpUpgrade();
    Step(3);
    // The offers are still open, so the chest is put off and not lost.
    record->OpenChest();
    EXPECT_TRUE(record->OfferScreenOpen());
    EXPECT_FALSE(record->ChestScreenOpen());
    record->Button1();
    // Confirming the choice closes the offers and opens the waiting chest within the same call.
    // The time scale stays 0 across the change and returns to 1 only when the chest's reward is
    // accepted.
    record->UpgradeSelectedButton();
    EXPECT_TRUE(record->ChestScreenOpen());
    EXPECT_EQ(engine.time.timeScale, 0);
    Wait(3.1f);
    record->AcceptRandomedItem();
    EXPECT_EQ(engine.time.timeScale, 1);
}

}  // namespace
}  // namespace hf
