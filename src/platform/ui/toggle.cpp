/*
 * Flips an on/off value when a press that began on the control is released inside it, and shows
 * the graphic to match.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"

namespace hf {

void Toggle::SetIsOn(bool on) {
    bool changed = on != isOn_;
    isOn_ = on;
    UpdateVisuals();
    if (changed) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateVisuals();
}

void Toggle::OnStart() {
    UpdateVisuals();
}

void Toggle::UpdateVisuals() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

void Toggle::OnPointerUp(const UiPointer& p, bool inside) {
    // Read before the base call, which clears pressed_.
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(p, inside);
    if (wasPressed && inside && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace hf
