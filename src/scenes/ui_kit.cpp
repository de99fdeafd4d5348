/*
 * Creates the UI elements from which the canvases are assembled. Most helpers go through Box,
 * which makes a child object and places its RectTransform; Picture and Label add an Image or a
 * Text to it, and the richer pieces build on those two. Each helper returns a reference to the
 * object or component it made, so callers can style it further or hang children on it. The last
 * functions adjust controls for upright windows and safe areas and put together the movement
 * stick.
 */
#include "scenes/ui_kit.h"

#include "platform/i18n/localized_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"

namespace hf::ui {

GameObject& Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.Add<RectTransform>().Place(anchor, pos, size);
    return o;
}

Image& Picture(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string sprite,
               Color color) {
    return Box(parent, name, anchor, pos, size).Add<Image>(std::move(sprite), color);
}

Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text, float fontSize,
            TextAlign align) {
    // Outline and bold are set on every label here; a caller that wants plain text has to undo
    // them afterwards, as MenuButton does with the outline.
    Text& t = Box(parent, name, anchor, pos, size).Add<Text>(std::move(text), fontSize);
    t.alignment = align;
    t.outlineWidth = 3;
    t.bold = true;
    return t;
}

GameObject& ScreenCanvas(Scene& scene, const char* name, int sortingOrder) {
    // Created without a parent, so the canvas is a root of the scene.
    GameObject& o = scene.CreateObject(name);
    o.Add<Canvas>().sortingOrder = sortingOrder;
    return o;
}

Image& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, int framePixels) {
    Image& panel = Picture(parent, name, anchor, pos, size, "ui/panel");
    panel.sliceBorder = 6;
    panel.slicePixelSize = float(framePixels);
    return panel;
}

GameObject& Backdrop(GameObject& parent, const char* name, float alpha) {
    GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.Add<RectTransform>().Stretch();
    o.Add<Image>("", Color(0.03f, 0.02f, 0.06f, alpha));
    return o;
}

Image& Slot(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Image& slot = Picture(parent, name, anchor, pos, size, "ui/slot_frame");
    slot.sliceBorder = 3;
    slot.slicePixelSize = 5;
    return slot;
}

Text& GoldAmount(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, float height) {
    // All measures follow from the height: 50 gives a 250x50 row, a 40x40 coin at x 25 and an
    // amount 200 wide at x 155, in letters of size 40. The amount reads "0" until the caller sets
    // it.
    GameObject& row = Box(parent, name, anchor, pos, {height * 5, height});
    Picture(row, "Coin", {0, 0.5f}, {height * 0.5f, 0}, {height * 0.8f, height * 0.8f}, "ui/coin_icon");
    Text& amount =
        Label(row, "Amount", {0, 0.5f}, {height * 3.1f, 0}, {height * 4, height}, "0", height * 0.8f, TextAlign::Left);
    amount.color = kGold;
    return amount;
}

LocalizedText& Line(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                    std::string id, float fontSize, Color color, TextAlign align) {
    Text& t = Label(parent, name, anchor, pos, size, "", fontSize, align);
    t.color = color;
    return t.Object().Add<LocalizedText>(table, std::move(id));
}

Text& Caption(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table, const char* id,
              float fontSize, TextAlign align) {
    // Line answers the LocalizedText, so the Text is fetched back from the same object. It is
    // there for certain, since Line begins with Label, which adds it.
    return *Line(parent, name, anchor, pos, size, table, id, fontSize, kText, align).Object().Get<Text>();
}

Button& MenuButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* lineId,
                   float fontSize, const char* table) {
    GameObject& o = Box(parent, name, anchor, pos, size);
    Image& face = o.Add<Image>("ui/button");
    face.sliceBorder = 4;
    face.slicePixelSize = 5;
    // The null test comes first so that a null id is never read through. With a null or empty id
    // the button has only its face, and `table` goes unused.
    if (lineId && *lineId) {
        // The caption keeps off the face's frame, as the screens' buttons do.
        Text& label = Caption(o, "Label", {0.5f, 0.5f}, {0, 4}, {size.x - 24, size.y}, table, lineId, fontSize);
        // Caption gives light text with an outline, meant for dark panels; the gold face needs
        // dark letters without one.
        label.color = kButtonText;
        label.outlineWidth = 0;
    }
    return o.Add<Button>();
}

Button& TextButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                   std::string id, std::function<void()> onClick, Color tint) {
    Image& bg = Picture(parent, name, anchor, pos, size, "ui/button", tint);
    bg.sliceBorder = 3;
    bg.slicePixelSize = 5;
    Button& b = bg.Object().Add<Button>();
    b.disabledColor = Color(0.45f, 0.42f, 0.42f, 0.75f);
    b.onClick.AddListener(std::move(onClick));
    LocalizedText& label = Line(bg.Object(), "Label", {0.5f, 0.5f}, {0, 2}, {size.x - 24, size.y - 10}, table,
                                std::move(id), size.y < 105 ? 36.f : 40.f, kText);
    label.Object().Get<Text>()->wrap = false;  // a caption stays on one line
    return b;
}

void AdvertBadge(GameObject& control) {
    Image& badge = Picture(control, "AdvertBadge", {1, 1}, {-6, -6}, {84, 44}, "", kAdvert);
    badge.raycastTarget = false;
    Text& t = Label(badge.Object(), "Text", {0.5f, 0.5f}, {0, 0}, {84, 44}, "AD", 26);
    t.color = kText;
}

void PageOfTwoPanels(GameObject& page, RectTransform& upper, RectTransform& lower) {
    RectTransform* rect = page.Get<RectTransform>();
    // The page may come as a bare object, so it gets a RectTransform here if it has none.
    if (!rect) rect = &page.Add<RectTransform>();
    rect->Place({0.5f, 0.5f}, {0, 0}, {kCanvasWidth, kCanvasHeight});
    // On an upright window the page gives up the top bar's height, which makes the centre used
    // below the centre of the remaining space.
    rect->StretchPortrait(0, 0, 0, kTopBarHeight);
    constexpr float kGap = 24;
    // Each panel is shifted by half of the other one's height plus half the gap. With heights 600
    // and 400 the upper goes to (400 + 24) / 2 = 212 and the lower to -(600 + 24) / 2 = -312; the
    // centres are 524 apart, which is 300 + 200 plus the gap of 24.
    const Vec2 a = upper.Size(), b = lower.Size();
    // The pair centred in the space under the bar.
    upper.PlacePortrait({0.5f, 0.5f}, {0, (b.y + kGap) / 2}, a);
    lower.PlacePortrait({0.5f, 0.5f}, {0, -(a.y + kGap) / 2}, b);
}

void KeepSafe(GameObject& control) {
    // An object without a RectTransform is left as it is.
    if (RectTransform* r = control.Get<RectTransform>()) r->insideSafeArea = true;
}

Joystick& MovementStick(GameObject& zone) {
    Joystick& stick = zone.Add<Joystick>();
    // The knob is a child of the base, so it travels along when the base moves and its own
    // position stays relative to the base's centre.
    Image& base = Picture(zone, "Base", {0, 0}, {260, 240}, {260, 260}, "ui/joystick_base", Color(1, 1, 1, 0.55f));
    Image& knob =
        Picture(base.Object(), "Knob", {0.5f, 0.5f}, {0, 0}, {120, 120}, "ui/joystick_knob", Color(1, 1, 1, 0.8f));
    stick.background = base.Object().Get<RectTransform>();
    stick.handle = knob.Object().Get<RectTransform>();
    return stick;
}

}  // namespace hf::ui
