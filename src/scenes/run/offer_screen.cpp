// The level-up offer screen: three cards with icon, level and the offer's line, a gold frame
// on the chosen one, the confirm control and the re-roll for an advert.
#include <string>

#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/image.h"
#include "progression/level_up_upgrade_script.h"
#include "scenes/run/run_screens.h"
#include "scenes/ui_kit.h"

namespace hf {

namespace {

// Builds the level-up screen and fills the LevelUpUpgradeScript record with pointers to the parts
// it updates. Pressing a card calls the record's method for that card and moves the focus to
// Confirm, which calls UpgradeSelectedButton. The cards must be built before the focus group,
// because that reads their buttons back from the record. The record is captured by reference and
// has to outlive the screen.
constexpr float kCardW = 440, kCardH = 560, kCardGap = 480;

void BuildCard(GameObject& panel, LevelUpUpgradeScript& record, int n) {
    // Cards count from 1 and the second is the centre, giving x -480, 0 and 480. kCardGap runs
    // from centre to centre, so 40 units lie between cards 440 wide. The gold frames stick out 14
    // on each side, which still leaves 12 between neighbours.
    const float x = (n - 2) * kCardGap;
    // The record's array counts from 0, hence n - 1.
    LevelUpUpgradeScript::OfferButton& b = record.offerButtons[size_t(n - 1)];
    const std::string name = "Button" + std::to_string(n);

    // The highlight is a gold frame just outside the card, drawn behind it.
    Image& glow = ui::Picture(panel, (name + "Highlight").c_str(), {0.5f, 0.5f}, {x, 10}, {kCardW + 28, kCardH + 28},
                              "", ui::kGold);
    glow.raycastTarget = false;
    b.highlight = &glow.Object();

    Image& card = ui::Picture(panel, name.c_str(), {0.5f, 0.5f}, {x, 10}, {kCardW, kCardH}, "ui/slot_frame");
    card.sliceBorder = 3;
    card.slicePixelSize = 6;
    Button& button = card.Object().Add<Button>();
    button.pressedColor = Color::Bytes(230, 220, 200);
    // n is captured by value, since the loop variable it came from is long gone when the card is
    // pressed.
    button.onClick.AddListener([&record, n] {
        if (n == 1)
            record.Button1();
        else if (n == 2)
            record.Button2();
        else
            record.Button3();
    });
    b.button = &button;

    Image& iconBack = ui::Picture(card.Object(), "IconBack", {0.5f, 1}, {0, -130}, {200, 200}, "ui/slot_frame");
    // Pictures inside the card ignore the pointer, so a press on the icon still reaches the card's
    // button.
    iconBack.raycastTarget = false;
    Image& icon = ui::Picture(iconBack.Object(), "Icon", {0.5f, 0.5f}, {0, 0}, {160, 160}, "icons/weapon/1");
    icon.raycastTarget = false;
    b.image = &icon;
    Text& number = ui::Label(iconBack.Object(), "LevelNumber", {1, 0}, {-10, 22}, {90, 70}, "", 56, TextAlign::Right);
    number.color = ui::kGold;
    b.levelDisplayer = &number;

    LocalizedText& label =
        ui::Line(card.Object(), "LevelLabel", {0.5f, 1}, {0, -262}, {400, 46}, "upgrades", "4", 32, ui::kGold);
    b.levelDisplayerLocalization = &label;

    LocalizedText& line =
        ui::Line(card.Object(), "Text", {0.5f, 0}, {0, 140}, {kCardW - 50, 250}, "upgrades", "11", 32, ui::kText);
    line.Object().Get<Text>()->outlineWidth = 0;  // dark card behind; an outline would only blur it
    // The record gets the same object twice: as the localized line and, just below, as the plain
    // text component.
    b.localization = &line;
    b.text = line.Object().Get<Text>();
}

}  // namespace

void BuildOfferScreen(GameObject& canvas, LevelUpUpgradeScript& record) {
    GameObject& menu = ui::Backdrop(canvas, "UpgradeMenu");
    record.upgradeMenu = &menu;

    GameObject& panel = ui::Panel(menu, "Panel", {0.5f, 0.5f}, {0, -10}, {1560, 960}, ui::kScreenFrame).Object();
    ui::Line(panel, "Title", {0.5f, 1}, {0, -78}, {1200, 90}, "screens", "1", 72, ui::kGold);
    ui::Line(panel, "Hint", {0.5f, 1}, {0, -150}, {1200, 50}, "screens", "2", 34, ui::kDim);
    for (int n = 1; n <= 3; ++n) BuildCard(panel, record, n);

    Button& confirm = ui::TextButton(panel, "Confirm", {0.5f, 0}, {0, 92}, {460, 110}, "screens", "3",
                                     [&record] { record.UpgradeSelectedButton(); });
    // Nothing is chosen when the screen is built, so there is nothing to confirm yet.
    confirm.interactable = false;
    record.lastSelectButton = &confirm;

    Button& reroll = ui::TextButton(
        panel, "Reroll", {1, 0}, {-230, 92}, {340, 96}, "screens", "4", [&record] { record.RerollUpgrades(); },
        Color::Bytes(190, 160, 230));
    ui::AdvertBadge(reroll.Object());
    record.rerollUpgradesButton = &reroll;

    // Keys and pad: 1 to 3 choose a card (as does Enter on it); the focus then goes to Confirm.
    auto& focus = menu.Add<FocusGroup>();
    // Goes through the cards in array order, so key 1 means the left card. Every entry must
    // already have its button, as it is used without a check.
    for (auto& b : record.offerButtons) {
        focus.numbered.push_back(b.button);
        // A second listener beside the one from BuildCard, which tells the record about the
        // choice. The handles are tested at the press, so if the group or Confirm is gone by then,
        // the focus is simply left alone.
        b.button->onClick.AddListener([f = Handle<FocusGroup>(&focus), c = Handle<Button>(&confirm)] {
            if (f && c) f->Focus(*c);
        });
    }
    focus.first = record.offerButtons[0].button;

    menu.SetActive(false);
}

}  // namespace hf
