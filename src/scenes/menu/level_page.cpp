// The level page: three level cards with their bosses, the chosen level's map and boss, and Start.
#include <string>

#include "menus/lock_badge.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_navigator.h"
#include "menus/selection_marks.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/i18n/localized_text.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/ui_kit.h"

namespace hf::menu {

namespace {

// With columns 345 apart, cards of 320 leave a gap of 25. A selection mark takes 12 of it on each
// side, so two neighbouring marks would still not meet.
constexpr Vec2 kCard{320, 620};
constexpr float kColumns[3] = {-345, 0, 345};

// Builds one card for a level from 1 to 3 and returns its button, which the caller stores in the
// controller. Cards must be built in ascending order, because each appends its mark to the shared
// list.
Button& LevelCard(GameObject& choice, MainMenuController& menu, SelectionMarks& marks, int level,
                  Handle<GameObject> prompt) {
    std::string name = "Level" + std::to_string(level);
    GameObject& card = ui::Box(choice, name.c_str(), {0.5f, 1}, {kColumns[level - 1], -430}, kCard);
    Image& mark = ui::Picture(card, "SelectionMark", {0.5f, 0.5f}, {0, 0}, kCard + Vec2{24, 24}, "", ui::kGold);
    mark.Object().SetActive(false);
    // The mark's place in this list is its index for Select: level 1 must be at 0, level 2 at 1
    // and level 3 at 2, or a click would light another card.
    marks.marks.push_back(&mark.Object());
    Image& frame = ui::Slot(card, "Frame", {0.5f, 0.5f}, {0, 0}, kCard);

    std::string number = std::to_string(30 + level), map = std::to_string(20 + level);
    ui::Caption(card, "Number", {0.5f, 1}, {0, -56}, {300, 60}, "menu", number.c_str(), 40).color = ui::kGold;
    ui::Picture(card, "Boss", {0.5f, 0.5f}, {0, 50}, {234, 252}, menu.bossHeads[size_t(level - 1)]);
    Text& mapName = ui::Caption(card, "Map", {0.5f, 0}, {0, 100}, {300, 100}, "menu", map.c_str(), 32);
    mapName.color = ui::kText;

    // A locked level is veiled, with a padlock and what opens it.
    Image& veil = ui::Picture(card, "Locked", {0.5f, 0.5f}, {0, 0}, kCard, "", Color(0.03f, 0.02f, 0.06f, 0.78f));
    // The padlock and the text below are children of the veil, so switching the veil's object
    // shows or hides all three together.
    ui::Picture(veil.Object(), "Padlock", {0.5f, 0.5f}, {0, 60}, {130, 130}, "ui/slot_locked");
    ui::Caption(veil.Object(), "Why", {0.5f, 0.5f}, {0, -100}, {290, 120}, "menu", "20", 28).color = ui::kText;

    Button& b = card.Add<Button>();
    b.targetGraphic = &frame;
    auto& badge = card.Add<LockBadge>();
    badge.badge = &veil.Object();
    badge.button = &b;
    // Only the prompt is handled here. Unlike the hero buttons, this click does not show the
    // details; their object goes to the controller as mapInfoParent.
    b.onClick.AddListener([prompt] {
        if (prompt) prompt->SetActive(false);
    });
    // The marks count from 0 and the controller from 1: a click on level 3 calls Select(2) and
    // LevelSelected(3).
    b.onClick.AddListener(ui::Call(marks, [level](SelectionMarks& m) { m.Select(level - 1); }));
    b.onClick.AddListener(ui::Call(menu, [level](MainMenuController& m) { m.LevelSelected(level); }));
    return b;
}

// Takes its first line as an argument because the two tables start on different ones, 10 for the
// map and 11 for the boss.
Text& Description(GameObject& parent, const char* name, Vec2 pos, const char* table, const char* firstLine) {
    Text& t = ui::Caption(parent, name, {0.5f, 1}, pos, {660, 150}, table, firstLine, 30);
    t.verticalAlignment = TextVAlign::Top;
    t.bold = false;
    t.outlineWidth = 0;
    return t;
}

// Fills the right panel with the first boss as a starting picture, and hands the parts that change
// with the level to the controller.
void LevelDetails(GameObject& details, MainMenuController& menu) {
    ui::Slot(details, "BossFrame", {0.5f, 1}, {0, -180}, {280, 290});
    menu.bossHeadImage = &ui::Picture(details, "BossHead", {0.5f, 1}, {0, -180}, {216, 233}, menu.bossHeads[0]);

    Image& badge = ui::Picture(details, "Completed", {0.5f, 1}, {210, -62}, {250, 64}, "", Color::Bytes(56, 150, 72));
    // The tick is a plain label with no line table, as it reads the same in every language.
    Text& check = ui::Label(badge.Object(), "Check", {0, 0.5f}, {34, 0}, {50, 60}, "✓", 40);
    check.outlineWidth = 2;
    Text& label = ui::Caption(badge.Object(), "Label", {0.5f, 0.5f}, {22, 0}, {190, 60}, "levelCompleted", "17", 30);
    badge.Object().SetActive(false);
    // Holds the whole badge rather than its text, so one switch covers the background, the tick
    // and the label. The label's line is reached separately through levelCompletedLabel.
    menu.levelCompletedText = &badge.Object();
    menu.levelCompletedLabel = label.Object().Get<LocalizedText>();

    menu.mapInfo = Description(details, "MapInfo", {0, -420}, "mapInfo", "10").Object().Get<LocalizedText>();
    Text& boss = Description(details, "BossInfo", {0, -580}, "bossInfo", "11");
    boss.color = Color::Bytes(255, 182, 160);
    menu.bossInfo = boss.Object().Get<LocalizedText>();
}

}  // namespace

GameObject& BuildLevelPage(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator,
                           GameObject& loadingPanel) {
    // Runs before the cards and details are built, since both read menu.bossHeads at that time.
    std::vector<std::string> bosses = Tuning::Load("data/menu.toml").Strings("pictures.bossHeads");
    // Stops at the shorter list: with two names for three slots, the third slot keeps what it had,
    // and surplus names are ignored.
    for (size_t i = 0; i < menu.bossHeads.size() && i < bosses.size(); ++i) menu.bossHeads[i] = bosses[i];

    GameObject& page = canvas.GetScene().CreateObject("LevelPage", &canvas);
    page.Add<RectTransform>().Stretch();

    Image& choice = ui::Panel(page, "LevelChoice", {0, 0}, {570, 485}, {1060, 890});
    ui::Caption(choice.Object(), "Title", {0.5f, 1}, {0, -52}, {1000, 64}, "menu", "6", 44).color = ui::kGold;
    Image& panel = ui::Panel(page, "LevelPanel", {0, 0}, {1510, 485}, {740, 890});
    ui::PageOfTwoPanels(page, *choice.Object().Get<RectTransform>(), *panel.Object().Get<RectTransform>());
    Text& prompt = ui::Caption(panel.Object(), "Prompt", {0.5f, 0.5f}, {0, 60}, {620, 320}, "menu", "18", 36);
    prompt.color = ui::kDim;

    // One SelectionMarks serves all the cards, so it has to exist before the first LevelCard call.
    auto& marks = choice.Object().Add<SelectionMarks>();
    menu.Level1Button = &LevelCard(choice.Object(), menu, marks, 1, &prompt.Object());
    menu.Level2Button = &LevelCard(choice.Object(), menu, marks, 2, &prompt.Object());
    menu.Level3Button = &LevelCard(choice.Object(), menu, marks, 3, &prompt.Object());
    // Level 1 is always open; the menu opens the others from the stored progress.
    menu.Level2Button->interactable = false;
    Button& back = ui::MenuButton(choice.Object(), "BackButton", {0.5f, 0}, {0, 70}, {300, 96}, "8", 40);
    back.onClick.AddListener(ui::Call(navigator, [](MenuNavigator& n) { n.ShowPage(MenuNavigator::Heroes); }));
    GameObject& details = ui::Box(panel.Object(), "Details", {0.5f, 0.5f}, {0, 0}, {740, 890});
    LevelDetails(details, menu);
    details.SetActive(false);
    menu.mapInfoParent = &details;

    Button& start = ui::MenuButton(panel.Object(), "StartButton", {0.5f, 0}, {0, 100}, {420, 120}, "7", 52);
    // The cover belongs to another canvas, so the listener holds a handle and tests it instead of
    // relying on the reference staying valid.
    Handle<GameObject> loading = &loadingPanel;
    // Registered ahead of the listener that calls play(). Keep this order, so that the cover is
    // not requested after the level has begun to load.
    start.onClick.AddListener([loading] {
        if (loading) loading->SetActive(true);
    });
    start.onClick.AddListener(ui::Call(menu, [](MainMenuController& m) { m.play(); }));
    menu.LoadSceneButton = &start;
    return page;
}

}  // namespace hf::menu
