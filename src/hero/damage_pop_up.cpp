#include "hero/damage_pop_up.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_element.h"

namespace hf {

void DamagePopUp::OnStart() {
    if (GameObject* label = Object().Child("DamagePoints")) label_ = Handle<Text>(label->Get<Text>());
}

void DamagePopUp::Tick(float dt) {
    age_ += dt;
    GetTransform().Translate({0, riseSpeed * dt, 0});
    if (Text* text = label_.Get()) text->color.a = 1 - Clamp01((age_ - lifetime * 0.5f) / (lifetime * 0.5f));
    if (age_ >= lifetime) GetScene().Destroy(Object());
}

void DamagePopUp::Emit(DrawList& list) {
    const Text* text = label_.Get();
    if (!text || !text->IsLive()) return;
    const Rect box{-labelSize.x / 2, -labelSize.y / 2, labelSize.x, labelSize.y};
    const Affine& place = text->GetTransform().World();
    const auto at = [&](float x, float y) { return place.Apply(Vec3(Vec2{x, y} * labelScale)).XY(); };
    const Vec2 corners[4] = {at(box.x, box.y), at(box.x + box.w, box.y), at(box.x + box.w, box.y + box.h),
                             at(box.x, box.y + box.h)};
    if (!list.Visible(corners)) return;  // before the text is copied: most of a horde is off screen
    TextDraw draw = text->ToDraw();
    if (draw.text.empty() || draw.style.color.a <= 0) return;
    SettleTextStyle(draw.style, labelScale);
    DrawItem& it = list.AddText(DrawSpace::World, box, std::move(draw), sortingOrder, corners[0].y);
    for (int i = 0; i < 4; ++i) it.corners[i] = corners[i];
}

}  // namespace hf
