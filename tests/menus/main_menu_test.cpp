/*
 * Plays the main menu through the fixture's taps and checks the controls on show against the
 * settings store: buying heroes and upgrades, choosing a level and starting it. Tests put gold,
 * ownership flags and levels into the store before OpenMenu, so the menu starts from that saved
 * state. Purchases are then checked on both sides, in the store and in the texts, pictures and
 * buttons. The price table is also tested alone, against its defaults and the data file.
 */
#include "menus/gem_controller_main_menu.h"
#include "menus/menu_fixture.h"
#include "menus/shop_prices.h"
#include "platform/audio/audio_source.h"
#include "platform/i18n/localized_text.h"
#include "save/saved_keys.h"

namespace hf {
namespace {

using test::HeroButton;
using test::kHeroPanel;
using test::kLevelPanel;
using test::kUpgradePanel;
using test::LevelButton;
using test::UpgradeButton;
using MainMenu = test::MenuTest;

// Counts by each gem's own active flag, not by what is visible, so the count holds while the
// upgrade page is hidden.
int LitGems(const GemControllerMainMenu& gems) {
    int lit = 0;
    for (auto& g : gems.gems) lit += g->ActiveSelf();
    return lit;
}

TEST_F(MainMenu, AFreshInstallationOffersFourHeroesAndTheFirstLevel) {
    OpenMenu();
    EXPECT_EQ(TextOf("Top/TopBar/Gold/Amount/Amount"), "0");
    EXPECT_EQ(store().Get(saved::SelectedHero), 1);
    for (int hero = 1; hero <= 9; ++hero) {
        EXPECT_EQ(Shown(HeroButton(hero)), hero <= 4) << "offered: hero " << hero;
        // Black marks a hero not owned and white one that is. The image list counts from 0 and
        // heroes from 1, so hero 1 is entry 0.
        bool silhouette = menu->CharButtonImagesList[size_t(hero - 1)]->color == Color::Black();
        EXPECT_EQ(silhouette, hero != 1) << "owned: hero " << hero;
    }
    EXPECT_FALSE(ButtonAt(std::string(kHeroPanel) + "/ContinueButton").interactable)
        << "nothing is chosen yet, though SelectedHero reads 1";
    EXPECT_TRUE(menu->Level1Button->interactable);
    EXPECT_FALSE(menu->Level2Button->interactable);
    EXPECT_FALSE(menu->Level3Button->interactable);
    EXPECT_FALSE(menu->LoadSceneButton->interactable);
    for (auto& gems : menu->gemControllers) EXPECT_EQ(LitGems(*gems), 0);
}

TEST_F(MainMenu, PressingALockedHeroShowsItsPriceAndKeepsTheSelectedHero) {
    // Hero 2 costs 30, so 29 is the largest amount that must be refused.
    store().Set(saved::Gold, 29);
    OpenMenu();
    Tap(HeroButton(2));
    EXPECT_TRUE(Shown(std::string(kHeroPanel) + "/PurchaseButton"));
    EXPECT_FALSE(Shown(std::string(kHeroPanel) + "/ContinueButton"));
    EXPECT_TRUE(Shown(std::string(kHeroPanel) + "/Details/Purchase"));
    EXPECT_FALSE(Shown(std::string(kHeroPanel) + "/Details/Info"));
    EXPECT_EQ(menu->charPriceText->text, "30");
    EXPECT_EQ(menu->itemsImage->sprite, menu->PouchOfGreed);
    EXPECT_EQ(menu->charNamesText->lineId, "22");
    EXPECT_EQ(store().Get(saved::SelectedHero), 1);

    Tap(std::string(kHeroPanel) + "/PurchaseButton");
    EXPECT_EQ(store().Get(saved::Gold), 29) << "one coin short buys nothing";
    EXPECT_EQ(store().Get(saved::MiraIsOpen), 0);
    EXPECT_EQ(store().Get(saved::SelectedHero), 1);
}

TEST_F(MainMenu, BuyingAHeroForExactlyTheSavedGoldSelectsItAndLeavesNoGold) {
    // Exactly the price: 30 - 30 leaves 0, so the gold check has to accept an equal amount.
    store().Set(saved::Gold, 30);
    OpenMenu();
    Tap(HeroButton(2));
    Tap(std::string(kHeroPanel) + "/PurchaseButton");
    EXPECT_EQ(store().Get(saved::Gold), 0);
    EXPECT_EQ(store().Get(saved::MiraIsOpen), 1);
    EXPECT_EQ(store().Get(saved::SelectedHero), 2);
    EXPECT_EQ(menu->CharButtonImagesList[1]->color, Color::White());
    EXPECT_EQ(TextOf("Top/TopBar/Gold/Amount/Amount"), "0");
    EXPECT_TRUE(Shown(std::string(kHeroPanel) + "/ContinueButton"));
    EXPECT_TRUE(ButtonAt(std::string(kHeroPanel) + "/ContinueButton").interactable);
    // The pouch shown beside the price gives way to the hero's weapon once the hero is owned.
    EXPECT_EQ(menu->itemsImage->sprite, menu->Bow);
}

// Hero 9 differs from hero 2: being offered is enough for a tap to select it and show its details,
// although its ownership flag is unset and its picture stays black.
TEST_F(MainMenu, BarentIsSelectedWithoutAPurchaseOnceOffered) {
    store().Set(saved::CanBuyBarent, 1);
    OpenMenu();
    ASSERT_TRUE(Shown(HeroButton(9)));
    EXPECT_EQ(menu->CharButtonImagesList[8]->color, Color::Black()) << "BarentIsOpen still 0";
    Tap(HeroButton(9));
    EXPECT_EQ(store().Get(saved::SelectedHero), 9);
    EXPECT_TRUE(Shown(std::string(kHeroPanel) + "/Details/Info"));
    EXPECT_EQ(menu->itemsImage->sprite, menu->Bow);
}

TEST_F(MainMenu, TheUnlocksOfAFirstVictoryShowTheirHeroes) {
    // Null entries are skipped before the key is used. CanBuyBarent is left out, which is why hero
    // 9 must stay hidden below.
    for (const saved::IntKey* key : saved::HeroOfferedFlags)
        if (key && key != &saved::CanBuyBarent) store().Set(*key, 1);
    // Offered and owned are separate flags: the loop above only shows the heroes, and this one
    // turns hero 5, entry 4 of the image list, from black to white.
    store().Set(saved::TedorasIsOpen, 1);
    OpenMenu();
    for (int hero = 1; hero <= 8; ++hero) EXPECT_TRUE(Shown(HeroButton(hero))) << hero;
    EXPECT_FALSE(Shown(HeroButton(9)));
    EXPECT_EQ(menu->CharButtonImagesList[4]->color, Color::White()) << "Tedoras is owned";
    Tap(HeroButton(7));
    EXPECT_EQ(menu->charPriceText->text, "1000");
}

TEST(ShopPrices, FollowTheTableAndEndAtEachMaximum) {
    const ShopPrices prices;  // the shipped defaults
    // Entry i of levels is the price of going from level i to i + 1, so the length of the list is
    // the upgrade's maximum level.
    struct Case {
        int upgrade;
        std::vector<int> levels;
    } cases[] = {{1, {700}},
                 {2, {120, 240, 360}},
                 {3, {100, 400, 1200, 1200, 1200}},
                 {4, {150, 300, 600, 1200, 2800}},
                 {5, {100, 150, 200, 250, 300}},
                 {6, {4000}},
                 {7, {7000}},
                 {8, {120, 240, 480, 960}},
                 {9, {250, 500}}};
    for (const Case& c : cases) {
        for (size_t level = 0; level < c.levels.size(); ++level)
            EXPECT_EQ(prices.UpgradePrice(c.upgrade, int(level)), c.levels[level]) << c.upgrade << "/" << level;
        // At the maximum there is no price and the result tests false. Upgrade 2, for example,
        // costs 120, 240 and 360 at levels 0 to 2 and has no price at level 3.
        EXPECT_FALSE(prices.UpgradePrice(c.upgrade, int(c.levels.size()))) << "full: " << c.upgrade;
    }
    // A level below zero has no price either, so it must not index the table.
    EXPECT_FALSE(prices.UpgradePrice(3, -1));
    // The data file agrees with the shipped table.
    EXPECT_EQ(ShopPrices::Load().upgrades, prices.upgrades);
    EXPECT_EQ(ShopPrices::Load().heroes, prices.heroes);
}

TEST_F(MainMenu, BracersCost1200ForEachOfTheirLastThreeLevels) {
    store().Set(saved::Gold, 5000);
    OpenMenu();
    Tap("Top/TopBar/UpgradesTab");
    Tap(UpgradeButton(3));
    const std::string buy = std::string(kUpgradePanel) + "/BuyButton";
    // The five prices add up to 4100, so 900 of the 5000 gold is left when the upgrade is full.
    const int expected[] = {100, 400, 1200, 1200, 1200};
    int gold = 5000;
    for (int price : expected) {
        // Checked before the tap, because each purchase moves the text on to the next level's
        // price, or empties it after the last one.
        EXPECT_EQ(menu->upgradePriceText->text, std::to_string(price));
        EXPECT_EQ(menu->upgradePriceInfo->lineId, "49");
        Tap(buy);
        gold -= price;
        EXPECT_EQ(store().Get(saved::Gold), gold);
    }
    EXPECT_EQ(store().Get(saved::HasBracersOfPower.key), 5);
    // The gem controllers count from 0, so entry 2 belongs to upgrade 3.
    EXPECT_EQ(LitGems(*menu->gemControllers[2]), 5);
    EXPECT_TRUE(menu->upgradeIsFull);
    EXPECT_FALSE(ButtonAt(buy).interactable);
    EXPECT_EQ(menu->upgradePriceText->text, "");
    EXPECT_EQ(menu->upgradePriceInfo->lineId, "50");
    EXPECT_FALSE(menu->priceGoldImage->ActiveSelf());
    // Called directly, past the disabled button, so purchaseUpgrade itself has to refuse a full
    // upgrade.
    menu->purchaseUpgrade();
    EXPECT_EQ(store().Get(saved::Gold), gold) << "a full upgrade sells nothing, even when called";
    EXPECT_EQ(store().Get(saved::HasBracersOfPower.key), 5);
}

TEST_F(MainMenu, UpgradeGoldIsCheckedAndStoredLevelsLightTheirGems) {
    // One short of 120, the first price of upgrade 8, so the purchase below must leave both gold
    // and level alone.
    store().Set(saved::Gold, 119);
    store().Set(saved::HasBootsOfSpeed.key, 2);
    // Upgrade 9 has two levels. A stored 40 must light its two gems without running past them, and
    // must count as full.
    store().Set(saved::HasMagnet.key, 40);  // more than the marks: a hand-edited store
    OpenMenu();
    EXPECT_EQ(LitGems(*menu->gemControllers[1]), 2);
    EXPECT_EQ(LitGems(*menu->gemControllers[8]), 2);
    Tap("Top/TopBar/UpgradesTab");
    Tap(UpgradeButton(8));
    EXPECT_EQ(menu->upgradePriceText->text, "120");
    Tap(std::string(kUpgradePanel) + "/BuyButton");
    EXPECT_EQ(store().Get(saved::Gold), 119);
    EXPECT_EQ(store().Get(saved::HasPuchOfGreed.key), 0);
    Tap(UpgradeButton(9));
    EXPECT_TRUE(menu->upgradeIsFull);
}

TEST_F(MainMenu, TheCompletedBadgeShowsOnLevelsAlreadyWon) {
    // With 2 stored, levels 1 and 2 can be played and level 3 is locked. Level 1 counts as won and
    // level 2 does not, so only the first shows the badge.
    store().Set(saved::OpenedLevels, 2);
    OpenMenu();
    EXPECT_TRUE(menu->Level2Button->interactable);
    EXPECT_FALSE(menu->Level3Button->interactable);
    // A hero has to be chosen first, because the continue button that leads to the levels is
    // disabled until then.
    Tap(HeroButton(1));
    Tap(std::string(kHeroPanel) + "/ContinueButton");
    ASSERT_TRUE(Shown("Pages/LevelPage"));
    Tap(LevelButton(1));
    EXPECT_TRUE(Shown(std::string(kLevelPanel) + "/Details/Completed"));
    EXPECT_EQ(menu->levelCompletedLabel->lineId, "17");
    // Map lines are ten times the level's number and boss lines one more, so level 1 uses 10 and
    // 11.
    EXPECT_EQ(menu->mapInfo->lineId, "10");
    EXPECT_EQ(menu->bossInfo->lineId, "11");
    EXPECT_EQ(menu->bossHeadImage->sprite, "enemy/l1/boss/walk");
    EXPECT_TRUE(menu->LoadSceneButton->interactable);
    Tap(LevelButton(2));
    EXPECT_FALSE(Shown(std::string(kLevelPanel) + "/Details/Completed"));
    EXPECT_EQ(menu->goToScene, 2);
    // The choice of level 2 made just above must survive this tap.
    Tap(LevelButton(3));
    EXPECT_EQ(menu->goToScene, 2) << "a locked level takes no press";
}

TEST_F(MainMenu, StartingFadesTheMusicAndShowsAHint) {
    OpenMenu();
    AudioSource* music = menu->music.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->id, "menu");
    EXPECT_TRUE(music->IsPlaying());
    // The fade falls in a straight line by 0.5 a second: 30 frames of 1/60 s take the volume from
    // 1 to 0.75. Another 120 frames bring the total to 2.5 s, past the two seconds it needs, so
    // stopping at 0 is checked too.
    menu->lowerMusicVolume = true;
    Step(30, 1 / 60.0f);
    EXPECT_NEAR(music->volume, 0.75f, 0.01f);
    Step(120, 1 / 60.0f);
    EXPECT_EQ(music->volume, 0) << "silent after two seconds, never below";

    // The hint can differ from call to call, so many starts are sampled. A missing line shows its
    // own id, which is why a text equal to its lineId means the table lacks that hint.
    for (int i = 0; i < 40; ++i) {
        menu->goToScene = 1;
        menu->play();
        int line = std::stoi(menu->hintText->lineId);
        EXPECT_GE(line, 10);
        EXPECT_LE(line, menu->lastLineOfText);
        EXPECT_NE(menu->hintText->Object().Get<Text>()->text, menu->hintText->lineId) << "every hint has a text";
    }
}

}  // namespace
}  // namespace hf
