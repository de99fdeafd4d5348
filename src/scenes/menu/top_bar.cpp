// The strip along the top of the menu: the title, the page tabs, the saved gold, the options
// button and the language flag with its chooser.
#include <string>

#include "menus/flag_picture.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_navigator.h"
#include "menus/set_language.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/ui/focus_group.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/ui_kit.h"

namespace hf::menu {

namespace {

constexpr Vec2 kFlag{120, 72};
constexpr int kLobbySceneIndex = 5;  // the multiplayer lobby

void LanguageChooser(GameObject& bar) {
    auto& chooser = bar.Add<SetLanguage>();
    if (Localization* loc = Localization::Get())
        for (const Language& l : loc->Languages()) {
            chooser.languages.push_back(l.code);
            chooser.languageSprites.push_back(l.code);
        }

    Button& current = ui::MenuButton(bar, "LanguageButton", {1, 0.5f}, {-110, 0}, {180, 100}, "");
    GameObject& face = ui::Box(current.Object(), "Flag", {0.5f, 0.5f}, {0, 2}, kFlag);
    chooser.mainImage = &face.Add<FlagPicture>();
    current.onClick.AddListener(ui::Call(chooser, [](SetLanguage& s) { s.OpenLanguageSettings(); }));

    const float rows = float(chooser.languages.size());
    Image& panel = ui::Panel(bar, "Languages", {1, 1}, {-230, -150 - 55 * rows}, {400, 30 + 110 * rows});
    for (size_t i = 0; i < chooser.languages.size(); ++i) {
        std::string name = "Language" + std::to_string(i + 1);
        GameObject& row = ui::Box(panel.Object(), name.c_str(), {0.5f, 1}, {0, -70 - 110 * float(i)}, {360, 100});
        Image& back = row.Add<Image>("", Color(1, 1, 1, 0.06f));
        ui::Box(row, "Flag", {0, 0.5f}, {80, 0}, {100, 60}).Add<FlagPicture>(chooser.languageSprites[i]);
        const Language& lang = Localization::Get()->Languages()[i];
        Text& label = ui::Label(row, "Name", {0, 0.5f}, {245, 0}, {200, 60}, lang.name, 32, TextAlign::Left);
        label.color = ui::kText;
        Button& pick = row.Add<Button>();
        pick.targetGraphic = &back;
        int id = int(i) + 1;
        pick.onClick.AddListener(ui::Call(chooser, [id](SetLanguage& s) { s.ChangeLanguage(id); }));
    }
    Handle<GameObject> languages = &panel.Object();
    panel.Object().Add<FocusGroup>().onBack = [languages] {
        if (languages) languages->SetActive(false);
    };
    panel.Object().SetActive(false);
    chooser.languageParent = &panel.Object();
}

}  // namespace

void BuildTopBar(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator, GameObject& optionsPanel) {
    // Across the whole window: the title and tabs keep to its left edge, the rest to its right.
    GameObject& bar = ui::Box(canvas, "TopBar", {0.5f, 1}, {0, -ui::kTopBarHeight / 2}, {1920, ui::kTopBarHeight});
    RectTransform& barRect = *bar.Get<RectTransform>();
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.offsetMin = {0, -ui::kTopBarHeight};
    barRect.offsetMax = {0, 0};
    bar.Add<Image>("", ui::kShade);

    Text& title = ui::Label(bar, "Title", {0, 0.5f}, {210, 0}, {360, 120}, "HORDEFALL", 60);
    title.color = ui::kGold;
    title.outlineWidth = 5;
    // An upright window is narrower: everything moves closer and the title shrinks to fit.
    title.Object().Get<RectTransform>()->PlacePortrait({0, 0.5f}, {190, 0}, {340, 120});

    Button& heroes = ui::MenuButton(bar, "HeroesTab", {0, 0.5f}, {520, 0}, {230, 96}, "2", 40);
    heroes.onClick.AddListener(ui::Call(navigator, [](MenuNavigator& n) { n.ShowPage(MenuNavigator::Heroes); }));
    Button& upgrades = ui::MenuButton(bar, "UpgradesTab", {0, 0.5f}, {790, 0}, {280, 96}, "3", 40);
    heroes.Object().Get<RectTransform>()->PlacePortrait({0, 0.5f}, {510, 0}, {280, 96});
    upgrades.Object().Get<RectTransform>()->PlacePortrait({0, 0.5f}, {815, 0}, {300, 96});
    upgrades.onClick.AddListener(ui::Call(navigator, [](MenuNavigator& n) { n.ShowPage(MenuNavigator::Upgrades); }));
    navigator.tabs[MenuNavigator::Heroes] = heroes.Object().Get<Image>();
    navigator.tabs[MenuNavigator::Upgrades] = upgrades.Object().Get<Image>();

    Image& pouch = ui::Picture(bar, "Gold", {1, 0.5f}, {-555, 0}, {290, 96}, "", Color(0, 0, 0, 0.45f));
    pouch.Object().Get<RectTransform>()->PlacePortrait({1, 0.5f}, {-480, 0}, {240, 96});
    menu.goldAmountText = &ui::GoldAmount(pouch.Object(), "Amount", {0.5f, 0.5f}, {0, 0}, 64);

    Button& options = ui::MenuButton(bar, "OptionsButton", {1, 0.5f}, {-305, 0}, {110, 100}, "");
    Text& gear = ui::Label(options.Object(), "Gear", {0.5f, 0.5f}, {0, 4}, {110, 100}, "⚙", 68);
    gear.color = Color::Bytes(52, 30, 12);
    gear.outlineWidth = 0;
    Handle<GameObject> panel = &optionsPanel;
    options.onClick.AddListener([panel] {
        if (panel) panel->SetActive(true);
    });

    LanguageChooser(bar);

    // The team match: its lobby is a scene of its own. Its button follows the tabs in the bar; an
    // upright window has no room there and keeps it in the free corner under the pages.
    Button& multiplayer = ui::MenuButton(canvas, "MultiplayerButton", {0, 1}, {1065, -ui::kTopBarHeight / 2}, {240, 96},
                                         "4", 36, "lobby");
    multiplayer.Object().Get<RectTransform>()->PlacePortrait({1, 0}, {-150, 62}, {236, 76});
    multiplayer.onClick.AddListener([] { Engine::Get().LoadScene(kLobbySceneIndex); });
}

}  // namespace hf::menu
