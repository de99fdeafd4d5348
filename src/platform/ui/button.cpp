/*
 * Turns a completed press into onClick and keeps the target picture's sprite in step with the
 * control's state. Pointer releases and the pause key both go through Click, so both obey its
 * interactable check.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/input/input_system.h"

namespace hf {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(const UiPointer& p, bool inside) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(p, inside);
    if (wasPressed && inside) Click();
}

void Button::Tick(float) {
    if (!pressOnPauseKey) return;
    InputSystem* input = InputSystem::Get();
    // Consuming comes last, so a button that cannot act leaves the press for others.
    if (input && IsInteractable() && input->PausePressed() && input->ConsumePausePress()) Click();
}

void Button::LateTick(float dt) {
    Selectable::LateTick(dt);
    if (pressedSprite.empty() && disabledSprite.empty()) return;
    Image* img = targetGraphic ? targetGraphic.Get() : Object().Get<Image>();
    if (!img) return;
    // Captured once, before the first swap, so a later pass cannot take the pressed sprite for the
    // normal one.
    if (!haveNormalSprite_) normalSprite_ = img->sprite, haveNormalSprite_ = true;
    if (!interactable && !disabledSprite.empty())
        img->sprite = disabledSprite;
    else if (pressed_ && !pressedSprite.empty())
        img->sprite = pressedSprite;
    else
        img->sprite = normalSprite_;
}

}  // namespace hf
