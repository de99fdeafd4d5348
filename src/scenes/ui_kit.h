#pragma once
// The game's UI pieces and its one palette, for every canvas built in scenes/ (the main menu,
// the HUD, the run's screens): boxes and pictures placed in their parent, framed panels,
// labels, lines bound to a line table, the gold menu button and the screens' text button.
//
//     Image& panel = ui::Panel(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {1100, 640});
//     ui::TextButton(panel.Object(), "Confirm", {0.5f, 0}, {0, 90}, {300, 110}, "upgrades", "2",
//                    [] { ... });
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf {

class Joystick;
class LocalizedText;

namespace ui {

// The palette.
inline constexpr Color kGold = Color::Bytes(255, 214, 110);     // titles, amounts, highlights
inline constexpr Color kText = Color::Bytes(236, 230, 242);     // body text on the dark panels
inline constexpr Color kDim = Color::Bytes(178, 168, 194);      // hints and secondary text
inline constexpr Color kShade = Color::Bytes(8, 6, 14, 190);    // a darkening behind a panel
inline constexpr Color kButtonText = Color::Bytes(52, 30, 12);  // a caption on the gold button
inline constexpr Color kAdvert = Color::Bytes(120, 60, 170);    // the badge of advert controls

// Frame widths of the panel art: the menu's pages, and the run's screens that cover the level.
inline constexpr int kPageFrame = 4, kScreenFrame = 6;

// An empty element placed in its parent (see RectTransform::Place).
GameObject& Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
Image& Picture(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string sprite,
               Color color = Color::White());
Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text,
            float fontSize = 36, TextAlign align = TextAlign::Center);
// A full-screen canvas root.
GameObject& ScreenCanvas(Scene& scene, const char* name, int sortingOrder);

// The ui/panel art, sliced so its frame keeps its width at any size.
Image& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, int framePixels = kPageFrame);
// A full-screen darkening that also keeps presses from reaching the game behind.
GameObject& Backdrop(GameObject& parent, const char* name, float alpha = 0.72f);
// A square slot frame, as the HUD uses for icons.
Image& Slot(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
// The gold coin followed by a number.
Text& GoldAmount(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, float height);

// A text showing line `id` of `table`. Texts whose line is set later start on one of their
// real lines, so nothing ever asks a table for an empty id.
LocalizedText& Line(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                    std::string id, float fontSize, Color color = kText, TextAlign align = TextAlign::Center);
// The same, answering its Text (the menu's captions are styled further).
Text& Caption(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table, const char* id,
              float fontSize = 34, TextAlign align = TextAlign::Center);
// The menu's gold button with a caption from a line table ("menu" unless another is named); no
// caption for an empty line id.
Button& MenuButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* lineId,
                   float fontSize = 44, const char* table = "menu");
// The run screens' button with a one-line localized caption, calling `onClick`.
Button& TextButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                   std::string id, std::function<void()> onClick, Color tint = Color::White());
// The small "AD" badge on controls that play a rewarded advert.
void AdvertBadge(GameObject& control);

// The height of the menu's top bar; the pages lie below it.
inline constexpr float kTopBarHeight = 130;
// A menu page of two panels: side by side at their places on the 1920x1080 reference, the page
// centred in a wider or taller window; on an upright window one above the other, under the
// top bar.
void PageOfTwoPanels(GameObject& page, RectTransform& upper, RectTransform& lower);
// Keeps a HUD control out of a phone's unsafe edges (its notch, its rounded corners).
void KeepSafe(GameObject& control);
// The movement stick filling `zone`: a base that comes to the thumb and its knob.
Joystick& MovementStick(GameObject& zone);

// Calls `f` on `target` from a control, as long as the target still exists.
template <class T, class F>
auto Call(T& target, F f) {
    return [h = Handle<T>(target), f](auto&&... args) {
        if (T* t = h.Get()) f(*t, args...);
    };
}

}  // namespace ui
}  // namespace hf
