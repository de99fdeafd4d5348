/*
 * Checks the options panel, the language chooser and the post-processing choice from their
 * controls down to the settings store, the audio mixer and the current language. Volumes reach the
 * mixer at once but are stored when the panel closes, while toggles and the language are stored
 * immediately. Reopening the panel or loading the menu again shows whether the stored values are
 * taken up. One test builds the same panel in a bare pause scene, and the last one checks that
 * each language has the lines the menu asks for.
 */
#include <cmath>

#include "menus/flag_picture.h"
#include "menus/menu_fixture.h"
#include "menus/options_script.h"
#include "menus/set_language.h"
#include "platform/audio/audio_system.h"
#include "platform/i18n/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "save/saved_keys.h"
#include "scenes/menu/options_panel.h"
#include "scenes/ui_kit.h"

namespace hf {
namespace {

using OptionsPanel = test::MenuTest;

constexpr const char* kPanel = "Overlays/OptionsPanel";
constexpr const char* kWindow = "Overlays/OptionsPanel/Window";

float MixerDecibels(const char* parameter) {
    // Starts from a level that no test expects, so a lookup that writes nothing cannot pass for a
    // real reading.
    float db = 123;
    EXPECT_TRUE(Audio()->GetFloat(parameter, db)) << parameter;
    return db;
}

TEST_F(OptionsPanel, AFreshInstallationShowsFullVolumesEffectsOnAndLowQuality) {
    OpenMenu();
    Tap("Top/TopBar/OptionsButton");
    ASSERT_TRUE(Shown(kPanel));
    auto* options = Object(kPanel).Get<OptionsScript>();
    EXPECT_EQ(options->musicVolumeSlider->Value(), 1);
    EXPECT_EQ(options->sfxVolumeSlider->Value(), 1);
    EXPECT_TRUE(options->effectsToggle->IsOn());
    EXPECT_FALSE(options->ppToggle->IsOn());
    EXPECT_GT(options->musicVolumeSlider->minValue, 0) << "the mixer takes 20 log10 of the value";
    // The stored LanguageID counts from 1 while Localization's index counts from 0, so 1 stands
    // for the first language, English.
    EXPECT_EQ(store().Get(saved::LanguageID), 1);
    EXPECT_EQ(Localization::Get()->Current()->code, "en");
}

TEST_F(OptionsPanel, VolumesAreStoredAsGainsAndReachTheMixerInDecibels) {
    OpenMenu();
    Tap("Top/TopBar/OptionsButton");
    auto* options = Object(kPanel).Get<OptionsScript>();
    // Setting the sliders must drive the mixer with no frame in between. A gain of 0.5 becomes 20
    // * log10(0.5), about -6.02 dB, and 0.1 becomes exactly -20 dB.
    options->musicVolumeSlider->SetValue(0.5f);
    options->sfxVolumeSlider->SetValue(0.1f);
    EXPECT_NEAR(MixerDecibels("MusicVolume"), 20 * std::log10(0.5f), 1e-4);
    EXPECT_NEAR(MixerDecibels("SFXVolume"), -20, 1e-4);
    EXPECT_FALSE(store().HasKey(saved::MusicVolume.name)) << "stored when the panel closes";

    Tap(std::string(kWindow) + "/CloseButton");
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_NEAR(store().Get(saved::MusicVolume), 0.5f, 1e-5);
    EXPECT_NEAR(store().Get(saved::SFXVolume), 0.1f, 1e-5);

    // The slider's lowest point is the mixer's silence, never a log of 0.
    Tap("Top/TopBar/OptionsButton");
    EXPECT_NEAR(options->musicVolumeSlider->Value(), 0.5f, 1e-5) << "reopened with the stored gain";
    // The slider lifts 0 to its minimum, so the stored gain stays a finite number, and the mixer
    // treats that minimum as full silence.
    options->musicVolumeSlider->SetValue(0);
    EXPECT_EQ(options->musicVolumeSlider->Value(), OptionsScript::kMinimumVolume);
    EXPECT_EQ(MixerDecibels("MusicVolume"), kSilentDecibels);
    Tap(std::string(kWindow) + "/CloseButton");
    EXPECT_TRUE(std::isfinite(store().Get(saved::MusicVolume)));
}

// The panel stays open throughout, so these values cannot come from the saving done on closing.
// Effects start on and go to 0 and back to 1; quality starts low and goes to 1.
TEST_F(OptionsPanel, TheTogglesStoreAtOnce) {
    OpenMenu();
    Tap("Top/TopBar/OptionsButton");
    Tap(std::string(kWindow) + "/EffectsToggle");
    EXPECT_EQ(store().Get(saved::Effects), 0);
    Tap(std::string(kWindow) + "/QualityToggle");
    EXPECT_EQ(store().Get(saved::HighQualityPP), 1);
    Tap(std::string(kWindow) + "/EffectsToggle");
    EXPECT_EQ(store().Get(saved::Effects), 1);
}

TEST_F(OptionsPanel, PostProcessingFollowsTheStoredQualityAtTheSceneStart) {
    // 0 turns on only the low object and 1 only the high one. Any other number, here 7, matches
    // neither choice and both objects are active.
    struct Case {
        int stored;
        bool high, low;
    } cases[] = {{0, false, true}, {1, true, false}, {7, true, true}};
    for (const Case& c : cases) {
        store().Set(saved::HighQualityPP, c.stored);
        // The stored number is applied when the scene starts, so each case needs the menu loaded
        // anew.
        OpenMenu();
        EXPECT_EQ(Object("Main Camera/PPHigh").ActiveSelf(), c.high) << c.stored;
        EXPECT_EQ(Object("Main Camera/PPLow").ActiveSelf(), c.low) << c.stored;
    }
}

TEST_F(OptionsPanel, ChoosingTheThirdLanguageStoresItAndTheNextStartShowsItsFlag) {
    OpenMenu();
    Tap("Top/TopBar/LanguageButton");
    ASSERT_TRUE(Shown("Top/TopBar/Languages"));
    // The third button stores 3 and selects index 2 of the languages, which is German.
    Tap("Top/TopBar/Languages/Language3");
    EXPECT_EQ(store().Get(saved::LanguageID), 3);
    EXPECT_FALSE(Shown("Top/TopBar/Languages"));
    EXPECT_EQ(Localization::Get()->Current()->code, "de");
    EXPECT_EQ(TextOf("Pages/HeroPage/HeroChoice/Title"), "Wähle deinen Helden") << "texts follow at once";

    // Without this the language would still be German from the tap, and the checks below would
    // pass even if the stored 3 were never read. The store keeps its 3, since only Localization is
    // changed here.
    Localization::Get()->SetLanguage(0);  // as a fresh process would start, before the chooser runs
    OpenMenu();
    EXPECT_EQ(Object("Top/TopBar/LanguageButton/Flag").Get<FlagPicture>()->flag, "de");
    EXPECT_EQ(Localization::Get()->Current()->code, "de");
    EXPECT_FALSE(Object("Top/TopBar").Get<SetLanguage>()->languagesAreOpen);
}

TEST_F(OptionsPanel, AStoredLanguageOutsideTheListFallsBackToTheFirst) {
    // The menu's start has to do two things with a number past the end: fall back to English and
    // write 1 over the stored 9.
    store().Set(saved::LanguageID, 9);
    OpenMenu();
    EXPECT_EQ(Localization::Get()->Current()->code, "en");
    EXPECT_EQ(store().Get(saved::LanguageID), 1);
    // ChangeLanguage takes the number counted from 1, so 0 lies just below the range.
    Object("Top/TopBar").Get<SetLanguage>()->ChangeLanguage(0);
    EXPECT_EQ(store().Get(saved::LanguageID), 1) << "an unknown number changes nothing";
}

TEST_F(OptionsPanel, OpensFromThePauseScreenAndWorksWhileTheGameStandsStill) {
    // A scene made only for this test, with the least the panel needs: a canvas and a pause box.
    // BuildPauseOptions puts the button under the box and the panel under the canvas, as the paths
    // below show.
    engine.RegisterScene(70, "Paused", [](Scene& s) {
        GameObject& canvas = ui::ScreenCanvas(s, "HUD", 10);
        GameObject& pause = ui::Box(canvas, "PauseMenu", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
        BuildPauseOptions(canvas, pause);
    });
    engine.LoadSceneNow(70);
    Step();
    // Frames still run at a time scale of 0 but game time does not advance, so opening, moving the
    // slider and saving on close must not wait for scaled time.
    engine.time.timeScale = 0;
    Tap("HUD/PauseMenu/OptionsButton");
    ASSERT_TRUE(Shown("HUD/OptionsPanel"));
    Object("HUD/OptionsPanel").Get<OptionsScript>()->sfxVolumeSlider->SetValue(0.25f);
    Tap("HUD/OptionsPanel/Window/CloseButton");
    EXPECT_FALSE(Shown("HUD/OptionsPanel"));
    EXPECT_NEAR(store().Get(saved::SFXVolume), 0.25f, 1e-5);
    engine.time.timeScale = 1;
}

TEST_F(OptionsPanel, EveryLanguageHasEveryMenuLine) {
    // The ids the menu and its controller ask for, table by table.
    std::vector<std::pair<std::string, std::string>> lines;
    for (int n = 1; n <= 9; ++n) {
        lines.push_back({"charStats", std::to_string(n)});
        lines.push_back({"weaponStats", std::to_string(n)});
        lines.push_back({"charNames", std::to_string(n + 20)});
        lines.push_back({"upgradeName", std::to_string(n)});
        lines.push_back({"upgradeInfo", std::to_string(n + 20)});
    }
    for (int level = 1; level <= 3; ++level) {
        lines.push_back({"mapInfo", std::to_string(level * 10)});
        lines.push_back({"bossInfo", std::to_string(level * 10 + 1)});
    }
    // 49 goes with a price and 50 with a full upgrade.
    lines.push_back({"upgradePriceInfo", "49"});
    lines.push_back({"upgradePriceInfo", "50"});
    lines.push_back({"levelCompleted", "17"});
    // The menu must be open before the hints are listed, because the number of the last hint is
    // read from its controller.
    OpenMenu();
    for (int hint = 10; hint <= menu->lastLineOfText; ++hint) lines.push_back({"hints", std::to_string(hint)});
    // Kept by hand, with gaps such as 9 and 12. An id newly used by the menu is covered only once
    // it is added here.
    for (const char* id : {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "10", "11", "13", "14",
                           "15", "16", "17", "18", "20", "21", "22", "23", "25", "31", "32", "33"})
        lines.push_back({"menu", id});
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7"}) lines.push_back({"options", id});

    Localization& loc = *Localization::Get();
    for (int lang = 0; lang < int(loc.Languages().size()); ++lang) {
        // Has() looks in the current language, so each one is selected before its lines are
        // checked.
        loc.SetLanguage(lang);
        for (auto& [table, id] : lines)
            EXPECT_TRUE(loc.Has(table, id)) << loc.Current()->code << " " << table << "/" << id;
    }
}

}  // namespace
}  // namespace hf
