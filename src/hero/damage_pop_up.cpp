#include "hero/damage_pop_up.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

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

}  // namespace hf
