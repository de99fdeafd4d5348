/*
 * Builds the menu's shared controls from the ui helpers: each function creates a picture, label or
 * box, applies the menu's borders and colours, and returns the component that callers go on to
 * adjust. MenuButton gets its label from Caption, so button texts are bound to line tables as
 * well.
 */
#include "scenes/menu/menu_style.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "scenes/ui_kit.h"

namespace hf::menu {

Image& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Image& panel = ui::Picture(parent, name, anchor, pos, size, "ui/panel");
    panel.sliceBorder = 6;
    panel.slicePixelSize = 4;
    return panel;
}

Text& Caption(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
              const char* id, float fontSize, TextAlign align) {
    Text& text = ui::Label(parent, name, anchor, pos, size, "", fontSize, align);
    text.color = kBody;
    // The label starts with empty text; this component ties it to its table and line.
    text.Object().Add<LocalizedText>(table, id);
    return text;
}

Button& MenuButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* lineId,
                   float fontSize, const char* table) {
    GameObject& o = ui::Box(parent, name, anchor, pos, size);
    Image& face = o.Add<Image>("ui/button");
    face.sliceBorder = 4;
    face.slicePixelSize = 5;
    // A null id is tested before it is read, so null and empty both give a button without a label.
    if (lineId && *lineId) {
        Text& label = Caption(o, "Label", {0.5f, 0.5f}, {0, 4}, size, table, lineId, fontSize);
        label.color = Color::Bytes(52, 30, 12);
        label.outlineWidth = 0;
    }
    return o.Add<Button>();
}

Image& Slot(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Image& slot = ui::Picture(parent, name, anchor, pos, size, "ui/slot_frame");
    slot.sliceBorder = 3;
    slot.slicePixelSize = 5;
    return slot;
}

Text& GoldAmount(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, float height) {
    // All measures scale with the height. At 70 the row is 350 wide, the coin is 56 across and
    // centred at 35, and the number's box is 280 wide from 77 to 357. The returned Text is the
    // number, so its Object() is not the row.
    GameObject& row = ui::Box(parent, name, anchor, pos, {height * 5, height});
    ui::Picture(row, "Coin", {0, 0.5f}, {height * 0.5f, 0}, {height * 0.8f, height * 0.8f}, "ui/coin_icon");
    Text& amount = ui::Label(row, "Amount", {0, 0.5f}, {height * 3.1f, 0}, {height * 4, height}, "0", height * 0.8f,
                             TextAlign::Left);
    amount.color = kGold;
    return amount;
}

}  // namespace hf::menu
