#pragma once
// The menu's look, shared by its pages and by the options panel (which the pause screen also
// uses): framed panels, gold buttons with a localized label, captions bound to line tables.
#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf::menu {

inline constexpr Color kGold = Color::Bytes(255, 214, 110);
inline constexpr Color kBody = Color::Bytes(236, 230, 242);
inline constexpr Color kDim = Color::Bytes(178, 168, 194);
inline constexpr Color kShade = Color::Bytes(8, 6, 14, 190);

// A framed dark panel.
Image& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
// A line of text bound to `table`, showing line `id`. Texts whose line the menu sets start on
// one of their real lines, so nothing ever asks a table for an empty id.
Text& Caption(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
              const char* id, float fontSize = 34, TextAlign align = TextAlign::Center);
// A gold button with a caption from a line table ("menu" unless another is named); no caption
// for an empty line id.
Button& MenuButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* lineId,
                   float fontSize = 44, const char* table = "menu");
// Calls `f` on `target` from a control, as long as the target still exists.
template <class T, class F>
auto Call(T& target, F f) {
    return [h = Handle<T>(target), f](auto&&... args) {
        if (T* t = h.Get()) f(*t, args...);
    };
}
// A square slot frame, as the HUD uses for icons.
Image& Slot(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
// The gold coin followed by a number.
Text& GoldAmount(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, float height);

}  // namespace hf::menu
