// The hero page: nine hero buttons on the left, the chosen hero's panel (or its price) on the right.
#include <string>

#include "hero/hero_roster.h"
#include "menus/lock_badge.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_navigator.h"
#include "menus/price_tag.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/ui_kit.h"

namespace hf::menu {

namespace {

// Positions are cell centres measured from the grid's top centre. Columns 270 apart leave 38 units
// between cells of 232, and rows 245 apart leave 17 between cells of 228. The selection mark
// reaches 14 past each side of a cell, so a larger mark or cell would soon touch the next row.
constexpr Vec2 kCell{232, 228};
constexpr float kColumns[3] = {-270, 0, 270};
constexpr float kRows[3] = {-212, -457, -702};

// Heroes count from 1 and kHeroes from 0, so hero 1 reads kHeroes[0]. Zero must not be passed: the
// cast to size_t would turn -1 into a huge index.
std::string Idle(int hero) {
    return "hero/" + std::string(kHeroes[size_t(hero - 1)].key) + "/idle";
}

// One hero button over a "?" slot that shows while the hero is not offered yet.
void HeroButton(GameObject& grid, MainMenuController& menu, int hero, Handle<Image> bigPortrait,
                Handle<GameObject> details, Handle<GameObject> prompt) {
    // Fills the grid row by row: hero 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, the centre cell
    // at (0, -457).
    const Vec2 at{kColumns[(hero - 1) % 3], kRows[(hero - 1) / 3]};
    // A child of the grid, not of the button, so it stays visible when the button's object is
    // switched off.
    Image& unknown = ui::Slot(grid, "Unknown", {0.5f, 1}, at, kCell);
    unknown.color = Color::Bytes(120, 110, 130);
    Text& question = ui::Label(unknown.Object(), "Mark", {0.5f, 0.5f}, {0, 0}, kCell, "?", 110);
    question.color = Color::Bytes(90, 80, 104);

    std::string name = "Hero" + std::to_string(hero);
    GameObject& button = ui::Box(grid, name.c_str(), {0.5f, 1}, at, kCell);
    Image& mark = ui::Picture(button, "SelectionMark", {0.5f, 0.5f}, {0, 0}, kCell + Vec2{28, 28}, "", ui::kGold);
    mark.Object().SetActive(false);
    Image& frame = ui::Slot(button, "Frame", {0.5f, 0.5f}, {0, 0}, kCell);
    // Inside the frame with room above: hats and raised blades stay on the card.
    Image& portrait = ui::Picture(button, "Portrait", {0.5f, 0.5f}, {0, 22}, {120, 144}, Idle(hero));
    std::string nameLine = std::to_string(hero + 20);
    Text& label = ui::Caption(button, "Name", {0.5f, 0.5f}, {0, -84}, {224, 52}, "charNames", nameLine.c_str(), 23);
    label.color = ui::kGold;
    Image& lock = ui::Picture(button, "Lock", {1, 1}, {-38, -38}, {56, 56}, "ui/slot_locked");
    auto& badge = button.Add<LockBadge>();
    badge.badge = &lock.Object();
    badge.silhouette = &portrait;

    Button& b = button.Add<Button>();
    b.targetGraphic = &frame;
    // The click may come long after this function has returned, so the objects are held by handle
    // and tested at that moment. The sprite name is worked out once, here, and stored in the
    // listener.
    b.onClick.AddListener([details, prompt, bigPortrait, sprite = Idle(hero)] {
        if (details) details->SetActive(true);
        if (prompt) prompt->SetActive(false);
        if (bigPortrait) bigPortrait->sprite = sprite;
    });
    // The hero's number is captured by value, so each button keeps its own.
    b.onClick.AddListener(ui::Call(menu, [hero](MainMenuController& m) { m.selectedHero(hero); }));

    // The three lists share one index, hero - 1, and are written without growing them, so each
    // needs room for indices 0 to 8 beforehand.
    menu.MarkList[size_t(hero - 1)] = &mark.Object();
    menu.CharButtonImagesList[size_t(hero - 1)] = &portrait;
    menu.CharButtonObjectsList[size_t(hero - 1)] = &button;
}

Text& Description(GameObject& parent, const char* name, Vec2 pos, Vec2 size, const char* table) {
    Text& t = ui::Caption(parent, name, {0, 1}, pos, size, table, "1", 30, TextAlign::Left);
    t.verticalAlignment = TextVAlign::Top;
    t.bold = false;
    t.outlineWidth = 0;
    return t;
}

// The owned hero's weapon, or the price of a hero for sale.
void HeroDetails(GameObject& details, MainMenuController& menu) {
    ui::Slot(details, "PortraitFrame", {0, 1}, {180, -220}, {250, 290});
    // BuildHeroPage finds this picture by the name "Portrait" to give it to the hero buttons, so a
    // new name must be changed there too. Hero 1 is just the starting picture; a click replaces
    // it.
    ui::Picture(details, "Portrait", {0, 1}, {180, -220}, {200, 240}, Idle(1));

    Text& name = ui::Caption(details, "Name", {0, 1}, {610, -90}, {560, 80}, "charNames", "21", 54, TextAlign::Left);
    name.color = ui::kGold;
    // The controller gets the LocalizedText rather than the Text, so it can switch the line shown.
    menu.charNamesText = name.Object().Get<LocalizedText>();
    menu.charStatsText =
        Description(details, "Stats", {610, -250}, {560, 200}, "charStats").Object().Get<LocalizedText>();

    ui::Picture(details, "Divider", {0.5f, 1}, {0, -410}, {860, 4}, "", ui::kDim.WithAlpha(0.4f));
    ui::Slot(details, "ItemFrame", {0, 1}, {180, -570}, {180, 180});
    // Reads menu.Sword while building, so the picture names must be in the controller before this
    // page is made.
    menu.itemsImage = &ui::Picture(details, "ItemImage", {0, 1}, {180, -570}, {136, 136}, menu.Sword);

    // Info and Purchase are boxes of the same size on the same spot, with their titles at the same
    // place. They are meant to show one at a time, and Purchase starts hidden.
    GameObject& info = ui::Box(details, "Info", {0.5f, 0.5f}, {0, 0}, {940, 890});
    ui::Caption(info, "Title", {0, 1}, {610, -460}, {560, 50}, "menu", "11", 30, TextAlign::Left).color = ui::kDim;
    menu.weaponStatsText =
        Description(info, "Weapon", {610, -560}, {560, 150}, "weaponStats").Object().Get<LocalizedText>();
    menu.infoParent = &info;

    GameObject& sale = ui::Box(details, "Purchase", {0.5f, 0.5f}, {0, 0}, {940, 890});
    ui::Caption(sale, "Title", {0, 1}, {610, -460}, {560, 50}, "menu", "13", 30, TextAlign::Left).color = ui::kDim;
    menu.charPriceText = &ui::GoldAmount(sale, "Price", {0, 1}, {505, -530}, 70);
    menu.charPriceText->Object().Add<PriceTag>();
    // Its left edge is 445 - 115 = 330, in line with the title's 610 - 280 = 330. Keep both sums
    // equal when a width changes.
    ui::Caption(sale, "YourGold", {0, 1}, {445, -620}, {230, 46}, "menu", "14", 28, TextAlign::Left).color = ui::kDim;
    menu.goldAmountText2 = &ui::GoldAmount(sale, "Gold", {0, 1}, {675, -620}, 46);
    sale.SetActive(false);
    menu.purchaseInfoParent = &sale;
}

}  // namespace

GameObject& BuildHeroPage(GameObject& canvas, MainMenuController& menu, MenuNavigator& navigator) {
    GameObject& page = canvas.GetScene().CreateObject("HeroPage", &canvas);
    page.Add<RectTransform>().Stretch();

    Image& choice = ui::Panel(page, "HeroChoice", {0, 0}, {470, 485}, {860, 890});
    ui::Caption(choice.Object(), "Title", {0.5f, 1}, {0, -52}, {800, 64}, "menu", "1", 44).color = ui::kGold;
    ui::Caption(choice.Object(), "Unlocks", {0.5f, 0}, {0, 34}, {820, 40}, "menu", "25", 24).color = ui::kDim;

    Image& panel = ui::Panel(page, "HeroPanel", {0, 0}, {1410, 485}, {940, 890});
    Text& prompt = ui::Caption(panel.Object(), "Prompt", {0.5f, 0.5f}, {0, 60}, {700, 300}, "menu", "15", 38);
    prompt.color = ui::kDim;
    GameObject& details = ui::Box(panel.Object(), "Details", {0.5f, 0.5f}, {0, 0}, {940, 890});
    HeroDetails(details, menu);
    details.SetActive(false);

    // Must follow HeroDetails, which creates the picture. The result of Find is used without a
    // null check.
    Handle<Image> bigPortrait = details.Find("Portrait")->Get<Image>();
    for (int hero = 1; hero <= 9; ++hero)
        HeroButton(choice.Object(), menu, hero, bigPortrait, &details, &prompt.Object());

    // Continue and Purchase share one position and size. Purchase starts hidden, and the
    // controller receives both objects so that it can swap them.
    Button& next = ui::MenuButton(panel.Object(), "ContinueButton", {0.5f, 0}, {0, 100}, {460, 120}, "4", 48);
    next.onClick.AddListener(ui::Call(navigator, [](MenuNavigator& n) { n.ShowPage(MenuNavigator::Levels); }));
    menu.continueButton = &next.Object();
    Button& buy = ui::MenuButton(panel.Object(), "PurchaseButton", {0.5f, 0}, {0, 100}, {460, 120}, "5", 48);
    buy.onClick.AddListener(ui::Call(menu, [](MainMenuController& m) { m.purchase(); }));
    buy.Object().SetActive(false);
    menu.purchaseButton = &buy.Object();
    return page;
}

}  // namespace hf::menu
