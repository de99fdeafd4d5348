// Pictures of every panel of the menu for a look by eye:
//   HF_MENU_SHOTS=/tmp/shots build/hordefall_tests --gtest_filter='MenuScreenshots.*'
#include "menus/menu_fixture.h"
#include "save/saved_keys.h"

namespace hf {
namespace {

class MenuScreenshots : public test::MenuTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running. A variable that is set but empty
        // gets past this check, and Shot() then returns without writing.
        if (!std::getenv("HF_MENU_SHOTS")) GTEST_SKIP() << "set HF_MENU_SHOTS to a folder to write them";
    }
};

// One continuous walk through the menu: each picture depends on the taps before it, so a step
// added or removed changes the later ones.
TEST_F(MenuScreenshots, EveryPanelAtFirstStartAndLater) {
    OpenMenu();
    Shot("01_first_start");
    Tap(test::HeroButton(1));
    Shot("02_hero_owned");
    Tap(test::HeroButton(3));
    Shot("03_hero_for_sale");
    Tap("Top/TopBar/UpgradesTab");
    Shot("04_upgrades");
    Tap(test::UpgradeButton(3));
    Shot("05_upgrade_chosen");
    Tap("Top/TopBar/HeroesTab");
    // Hero 3 was only looked at with its price, so the owned hero 1 is chosen again to bring back
    // the continue button.
    Tap(test::HeroButton(1));
    Tap(std::string(test::kHeroPanel) + "/ContinueButton");
    Shot("06_levels");
    Tap(test::LevelButton(1));
    Shot("07_level_chosen");
    Tap("Top/TopBar/OptionsButton");
    Shot("08_options");
    Tap("Overlays/OptionsPanel/Window/CloseButton");
    Tap("Top/TopBar/LanguageButton");
    Shot("09_languages");
    Tap("Top/TopBar/Languages/Language2");
    Shot("10_spanish");
    Tap("Top/TopBar/LanguageButton");
    Tap("Top/TopBar/Languages/Language1");
    Tap(std::string(test::kLevelPanel) + "/StartButton");
    // The tap's own last frame already drew the loading overlay. One more frame could replace it
    // with the level, so none is stepped.
    Shot("11_loading", false);
}

TEST_F(MenuScreenshots, AVeteransMenuOnAPhoneHeldSideways) {
    // Set before OpenMenu so the first frame already has the phone's size. The fixture's
    // constructor sets 1280 by 720 again for the next test.
    Screen::SetSize({2340, 1080});
    store().Set(saved::Gold, 4321);
    store().Set(saved::OpenedLevels, 3);
    for (const saved::IntKey* key : saved::HeroOfferedFlags)
        if (key) store().Set(*key, 1);
    for (const saved::IntKey* key : {&saved::MiraIsOpen, &saved::ArakinIsOpen, &saved::BarentIsOpen})
        store().Set(*key, 1);
    // Three of five levels here and one of two for the magnet give partly lit rows of gems.
    store().Set(saved::HasBracersOfPower.key, 3);
    store().Set(saved::HasScabbard.key, 1);
    store().Set(saved::HasMagnet.key, 1);
    OpenMenu();
    Shot("12a_phone_first");
    Tap(test::HeroButton(6));
    Shot("12_phone_heroes");
    Tap("Top/TopBar/UpgradesTab");
    Tap(test::UpgradeButton(1));
    Shot("13_phone_upgrade_full");
    Tap("Top/TopBar/HeroesTab");
    Tap(std::string(test::kHeroPanel) + "/ContinueButton");
    // With 3 levels opened, level 2 counts as won, so its panel shows the completed badge.
    Tap(test::LevelButton(2));
    Shot("14_phone_level_completed");
}

}  // namespace
}  // namespace hf
