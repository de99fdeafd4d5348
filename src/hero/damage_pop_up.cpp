/*
 * Lifts a new number for one frame, then copies its text, place and age into the scene's
 * DamageNumbers.
 */
#include "hero/damage_pop_up.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_element.h"

namespace hf {

void DamagePopUp::OnStart() {
    if (GameObject* label = Object().Child("DamagePoints")) label_ = Handle<Text>(label->Get<Text>());
}

void DamagePopUp::Tick(float dt) {
    if (Object().IsDestroying()) return;  // removed before its first frame: it shows nothing
    // Requested before the early return, so the pop-up goes even without a text or when dt already
    // covers its lifetime.
    GetScene().Destroy(Object());
    Text* text = label_.Get();
    if (!text || dt >= lifetime) return;
    GetTransform().Translate({0, riseSpeed * dt, 0});
    text->color.a = 1;  // from here the fade sets it
    DamageNumbers::Number n;
    n.place = text->GetTransform().World();
    n.text = text->ToDraw();
    SettleTextStyle(n.text.style, box.scale);
    n.age = dt;
    n.lifetime = lifetime;
    n.riseSpeed = riseSpeed;
    n.box = box;
    // Marks this frame's rise as done, so DamageNumbers::Tick does not lift the number twice.
    n.roseIn = Time().frameCount;
    DamageNumbers::In(GetScene()).Add(n);
}

}  // namespace hf
