/*
 * Tracks whether a control is held and tints its picture to match; derived controls read pressed_
 * to tell whether a press was accepted.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"

namespace hf {

void Selectable::OnPointerDown(const UiPointer&) {
    pressed_ = IsInteractable();
}
void Selectable::OnPointerUp(const UiPointer&, bool) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    // The tint is stored in the Image, which may sit on another object, so it is reset here.
    if (Image* img = targetGraphic ? targetGraphic.Get() : Object().Get<Image>()) img->SetStateTint(Color::White());
}

void Selectable::LateTick(float) {
    Image* img = targetGraphic ? targetGraphic.Get() : Object().Get<Image>();
    if (!img) return;
    img->SetStateTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace hf
