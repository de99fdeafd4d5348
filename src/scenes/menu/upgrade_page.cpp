// The upgrade page: nine permanent upgrades with their gem marks, and the chosen one's price.
#include <string>

#include "menus/gem_controller_main_menu.h"
#include "menus/main_menu_controller.h"
#include "menus/price_tag.h"
#include "menus/selection_marks.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/i18n/localized_text.h"
#include "save/saved_keys.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/ui_kit.h"

namespace hf::menu {

namespace {

// Columns are 340 apart for cells 320 wide, and rows 245 apart for cells 228 high, leaving gaps of
// 20 and 17. Rows count down from the panel's top edge, and the lowest one ends at -816, inside
// the 890-high panel.
constexpr Vec2 kCell{320, 228};
constexpr float kColumns[3] = {-340, 0, 340};
constexpr float kRows[3] = {-212, -457, -702};
constexpr float kGemStep = 46;

// A row of gem sockets, one per level the upgrade can have; a bought level lights its gem.
GemControllerMainMenu& GemRow(GameObject& cell, int maxLevel, const std::string& gemSprite) {
    // The row is exactly as wide as its sockets need, so it stays centred in the cell whatever the
    // highest level is.
    GameObject& row = ui::Box(cell, "Gems", {0.5f, 0}, {0, 34}, {kGemStep * float(maxLevel), 44});
    auto& gems = row.Add<GemControllerMainMenu>();
    for (int i = 0; i < maxLevel; ++i) {
        // The half step puts each gem in the middle of its share of the row: with three levels the
        // row is 138 wide and the centres fall at 23, 69 and 115.
        Vec2 at{kGemStep * (float(i) + 0.5f), 0};
        ui::Picture(row, "Socket", {0, 0.5f}, at, {33, 39}, gemSprite, Color(0, 0, 0, 0.55f));
        // The socket is the same sprite tinted dark. The lit gem lies exactly over it and starts
        // hidden, and the gems are stored in level order, so index 0 stands for level one.
        Image& gem = ui::Picture(row, "Gem", {0, 0.5f}, at, {33, 39}, gemSprite);
        gem.Object().SetActive(false);
        gems.gems.push_back(&gem.Object());
    }
    return gems;
}

// Upgrades are numbered from 1 here and in the text keys, while the sprite, gem and mark lists
// count from 0, hence the repeated subtraction.
void UpgradeButton(GameObject& grid, MainMenuController& menu, SelectionMarks& marks, int upgrade,
                   const std::string& gemSprite, Handle<GameObject> details, Handle<GameObject> prompt) {
    // The remainder picks the column and the quotient the row: upgrade 6 gives 5 % 3 = 2 and 5 / 3
    // = 1, so it lands at (340, -457).
    const Vec2 at{kColumns[(upgrade - 1) % 3], kRows[(upgrade - 1) / 3]};
    std::string name = "Upgrade" + std::to_string(upgrade);
    GameObject& button = ui::Box(grid, name.c_str(), {0.5f, 1}, at, kCell);
    // The mark is 24 units larger than the cell and is made before the frame, so only a 12-unit
    // gold rim shows around the frame.
    Image& mark = ui::Picture(button, "SelectionMark", {0.5f, 0.5f}, {0, 0}, kCell + Vec2{24, 24}, "", ui::kGold);
    mark.Object().SetActive(false);
    // Select is later given upgrade - 1, so the marks have to be added in ascending upgrade order.
    marks.marks.push_back(&mark.Object());
    Image& frame = ui::Slot(button, "Frame", {0.5f, 0.5f}, {0, 0}, kCell);
    ui::Picture(button, "Icon", {0.5f, 1}, {0, -66}, {100, 100}, menu.upgradeSprites[size_t(upgrade - 1)]);
    std::string line = std::to_string(upgrade);
    Text& label = ui::Caption(button, "Name", {0.5f, 0}, {0, 80}, {306, 40}, "upgradeName", line.c_str(), 26);
    label.color = ui::kGold;
    // The number of sockets comes from the saved upgrade table, so a change of maxLevel there
    // changes the row without any edit here.
    menu.gemControllers[size_t(upgrade - 1)] =
        &GemRow(button, saved::Upgrades[size_t(upgrade - 1)].maxLevel, gemSprite);

    Button& b = button.Add<Button>();
    b.targetGraphic = &frame;
    // The first press swaps the prompt for the details. Later presses repeat this with no further
    // effect, as nothing on this page brings the prompt back.
    b.onClick.AddListener([details, prompt] {
        if (details) details->SetActive(true);
        if (prompt) prompt->SetActive(false);
    });
    b.onClick.AddListener(ui::Call(marks, [upgrade](SelectionMarks& m) { m.Select(upgrade - 1); }));
    b.onClick.AddListener(ui::Call(menu, [upgrade](MainMenuController& m) { m.selectedUpgrade(upgrade); }));
}

// The picture and lines of upgrade 1 are only starting content. The menu keeps pointers to the
// parts so it can change them when another upgrade is chosen; captions are kept as LocalizedText
// because their words come from the language tables.
void UpgradeDetails(GameObject& details, MainMenuController& menu) {
    ui::Slot(details, "ImageFrame", {0.5f, 1}, {0, -165}, {210, 210});
    menu.upgradeImage = &ui::Picture(details, "Image", {0.5f, 1}, {0, -165}, {160, 160}, menu.upgradeSprites[0]);
    Text& name = ui::Caption(details, "Name", {0.5f, 1}, {0, -320}, {680, 70}, "upgradeName", "1", 50);
    name.color = ui::kGold;
    menu.upgradeName = name.Object().Get<LocalizedText>();
    Text& info = ui::Caption(details, "Info", {0.5f, 1}, {0, -440}, {660, 150}, "upgradeInfo", "21", 32);
    info.bold = false;
    info.outlineWidth = 0;
    menu.upgradeInfo = info.Object().Get<LocalizedText>();
    Text& caption = ui::Caption(details, "PriceInfo", {0.5f, 1}, {0, -570}, {640, 50}, "upgradePriceInfo", "49", 32);
    caption.color = ui::kDim;
    menu.upgradePriceInfo = caption.Object().Get<LocalizedText>();
    menu.priceGoldImage = &ui::Picture(details, "PriceCoin", {0.5f, 1}, {-80, -640}, {60, 60}, "ui/coin_icon").Object();
    Text& price = ui::Label(details, "Price", {0.5f, 1}, {50, -640}, {200, 70}, "", 56, TextAlign::Left);
    price.color = ui::kGold;
    price.Object().Add<PriceTag>();
    menu.upgradePriceText = &price;
}

}  // namespace

GameObject& BuildUpgradePage(GameObject& canvas, MainMenuController& menu) {
    const Tuning& data = Tuning::Load("data/menu.toml");
    std::vector<std::string> pictures = data.Strings("pictures.upgrades");
    // The loop stops at the shorter list: spare pictures are ignored, and slots without a picture
    // keep what they held. It has to run before the details and buttons are built, since both read
    // these sprites.
    for (size_t i = 0; i < menu.upgradeSprites.size() && i < pictures.size(); ++i) menu.upgradeSprites[i] = pictures[i];
    const std::string gemSprite = data.String("pictures.gem", "pickup/gem_3");

    GameObject& page = canvas.GetScene().CreateObject("UpgradePage", &canvas);
    page.Add<RectTransform>().Stretch();

    Image& choice = ui::Panel(page, "UpgradeChoice", {0, 0}, {570, 485}, {1060, 890});
    ui::Caption(choice.Object(), "Title", {0.5f, 1}, {0, -52}, {1000, 64}, "menu", "16", 44).color = ui::kGold;

    Image& panel = ui::Panel(page, "UpgradePanel", {0, 0}, {1510, 485}, {740, 890});
    ui::PageOfTwoPanels(page, *choice.Object().Get<RectTransform>(), *panel.Object().Get<RectTransform>());
    Text& prompt = ui::Caption(panel.Object(), "Prompt", {0.5f, 0.5f}, {0, 60}, {620, 320}, "menu", "17", 36);
    prompt.color = ui::kDim;
    GameObject& details = ui::Box(panel.Object(), "Details", {0.5f, 0.5f}, {0, 0}, {740, 890});
    UpgradeDetails(details, menu);
    // The prompt and the details share one panel, so the details stay hidden until an upgrade is
    // pressed.
    details.SetActive(false);

    auto& marks = choice.Object().Add<SelectionMarks>();
    for (int upgrade = 1; upgrade <= 9; ++upgrade)
        UpgradeButton(choice.Object(), menu, marks, upgrade, gemSprite, &details, &prompt.Object());

    Button& buy = ui::MenuButton(panel.Object(), "BuyButton", {0.5f, 0}, {0, 100}, {420, 120}, "5", 48);
    // The button belongs to the panel and not to the details, so it is visible while the prompt
    // still shows and has to start disabled.
    buy.interactable = false;  // until an upgrade with a price is chosen
    buy.onClick.AddListener(ui::Call(menu, [](MainMenuController& m) { m.purchaseUpgrade(); }));
    menu.upgradeButton = &buy;
    return page;
}

}  // namespace hf::menu
