#include "scenes/ui_kit.h"

#include "platform/ui/canvas.h"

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

Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, std::string text,
            float fontSize, TextAlign align) {
    Text& t = Box(parent, name, anchor, pos, size).Add<Text>(std::move(text), fontSize);
    t.alignment = align;
    t.outlineWidth = 3;
    t.bold = true;
    return t;
}

GameObject& ScreenCanvas(Scene& scene, const char* name, int sortingOrder) {
    GameObject& o = scene.CreateObject(name);
    o.Add<Canvas>().sortingOrder = sortingOrder;
    return o;
}

}  // namespace hf::ui
