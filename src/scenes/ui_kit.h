#pragma once
// Small helpers for laying out UI while building a scene.
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace hf::ui {

// An empty element placed in its parent (see RectTransform::Place).
GameObject& Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size);
Image& Picture(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string sprite,
               Color color = Color::White());
Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text,
            float fontSize = 36, TextAlign align = TextAlign::Center);
// A full-screen canvas root.
GameObject& ScreenCanvas(Scene& scene, const char* name, int sortingOrder);

}  // namespace hf::ui
