#pragma once
// Shared by the controls: an interactable flag and the looks for normal, pressed and disabled,
// applied as a tint to the control's picture (its own Image unless another is given).
#include "platform/core/event.h"
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/image.h"

namespace hf {

class Selectable : public UiElement {
public:
    Selectable() { raycastTarget = false; }

    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
    Handle<Image> targetGraphic;  // empty: the Image on the same object

    bool Interactive() const override { return true; }
    bool IsInteractable() const { return interactable && IsLive(); }
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const UiPointer& p) override;
    void OnPointerUp(const UiPointer& p, bool inside) override;
    void OnDisable() override;
    void LateTick(float dt) override;

protected:
    bool pressed_ = false;
};

// Listeners of a control's change.
template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace hf
