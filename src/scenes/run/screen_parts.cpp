/*
 * Builds the common pieces of the run's screens by stacking components on one object: a picture
 * gets its slicing, then a Button, then a child label. Line turns a plain label into a localized
 * one, and TextButton uses Line for its caption, so the two share the same text setup.
 */
#include "scenes/run/screen_parts.h"

#include "platform/i18n/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/ui_kit.h"

namespace hf::run_ui {

GameObject& Backdrop(GameObject& parent, const char* name, float alpha) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.Add<RectTransform>().Stretch();
    o.Add<Image>("", Color(0.03f, 0.02f, 0.06f, alpha));
    return o;
}

GameObject& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Image& bg = ui::Picture(parent, name, anchor, pos, size, "ui/panel");
    bg.sliceBorder = 6;
    bg.slicePixelSize = 6;
    return bg.Object();
}

LocalizedText& Line(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                    std::string id, float fontSize, Color color, TextAlign align) {
    // The label starts empty because the LocalizedText added to the same object below names the
    // line to show.
    Text& t = ui::Label(parent, name, anchor, pos, size, "", fontSize, align);
    t.color = color;
    return t.Object().Add<LocalizedText>(table, std::move(id));
}

Button& TextButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                   std::string id, std::function<void()> onClick, Color tint) {
    Image& bg = ui::Picture(parent, name, anchor, pos, size, "ui/button", tint);
    bg.sliceBorder = 3;
    bg.slicePixelSize = 5;
    Button& b = bg.Object().Add<Button>();
    b.disabledColor = Color(0.45f, 0.42f, 0.42f, 0.75f);
    b.onClick.AddListener(std::move(onClick));
    // The caption box is 24 narrower and 10 lower than the button, and low buttons get smaller
    // letters: a 300x110 button has a 276x100 caption at size 40, while one 104 high uses size 36.
    LocalizedText& label = Line(bg.Object(), "Label", {0.5f, 0.5f}, {0, 2}, {size.x - 24, size.y - 10}, table,
                                std::move(id), size.y < 105 ? 36.f : 40.f, kCream);
    label.Object().Get<Text>()->wrap = false;  // a caption stays on one line
    return b;
}

void AdvertBadge(GameObject& control) {
    Image& badge = ui::Picture(control, "AdvertBadge", {1, 1}, {-6, -6}, {84, 44}, "", Color::Bytes(120, 60, 170));
    // The badge lies over its control, so it must not be a press target itself, or it could take
    // presses meant for the control.
    badge.raycastTarget = false;
    Text& t = ui::Label(badge.Object(), "Text", {0.5f, 0.5f}, {0, 0}, {84, 44}, "AD", 26);
    t.color = kCream;
}

}  // namespace hf::run_ui
