#pragma once
// Pieces the run's screens are made of, on the 1920x1080 reference canvas: a dimmed backdrop,
// sliced panels, localized labels and buttons with a localized caption.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/text.h"

namespace hf {

class Button;
class Image;
class LocalizedText;

namespace run_ui {

inline const Color kGold = Color::Bytes(255, 214, 102);
inline const Color kCream = Color::Bytes(246, 236, 214);
inline const Color kMuted = Color::Bytes(196, 186, 170);

// A full-screen darkening that also keeps presses from reaching the game behind.
GameObject& Backdrop(GameObject& parent, const char* name, float alpha = 0.72f);
// The ui/panel art, sliced so its frame keeps its width at any size.
GameObject& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
// A text showing a line of `table`.
LocalizedText& Line(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                    std::string id, float fontSize, Color color = kCream, TextAlign align = TextAlign::Center);
// A ui/button with a localized caption, calling `onClick`.
Button& TextButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* table,
                   std::string id, std::function<void()> onClick, Color tint = Color::White());
// The small "AD" badge on controls that play a rewarded advert.
void AdvertBadge(GameObject& control);

}  // namespace run_ui
}  // namespace hf
