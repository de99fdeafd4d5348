#pragma once
// A control that calls its listeners when a press is released over it.
//
//   auto& b = obj.Add<Button>();
//   b.onClick.AddListener([this] { play(); });
#include <string>

#include "platform/ui/selectable.h"

namespace hf {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    // Optional sprites for the looks, swapped on the target picture.
    std::string pressedSprite, disabledSprite;
    // The keyboard's Esc and the gamepad's Start press this button (the in-run pause control).
    bool pressOnPauseKey = false;

    // Presses it as a release over it would (only when interactable).
    void Click();

    void OnPointerUp(const UiPointer& p, bool inside) override;
    void Tick(float dt) override;
    void LateTick(float dt) override;

private:
    std::string normalSprite_;
    bool haveNormalSprite_ = false;
};

}  // namespace hf
