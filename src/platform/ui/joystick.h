#pragma once
// The on-screen stick. A press anywhere in its zone (its own rectangle) brings the stick's base
// under the finger; dragging moves the knob up to the base's radius. Horizontal() and
// Vertical() are in [-1, 1]; while no finger holds it, the desktop keys and gamepad stick
// give the values instead.
#include "platform/ui/ui_element.h"

namespace hf {

class Joystick : public UiElement {
public:
    Joystick() { raycastTarget = true; }

    Handle<RectTransform> background;  // the base; its width sets the radius
    Handle<RectTransform> handle;      // the knob, a child of the base
    bool floating = true;              // the base follows the press
    float deadZone = 0;                // values below this read as 0
    bool acceptDesktopInput = true;    // keys and gamepad feed it when untouched

    float Horizontal() const { return Value().x; }
    float Vertical() const { return Value().y; }
    Vec2 Direction() const { return Value(); }
    bool Held() const { return held_; }

    bool Interactive() const override { return true; }
    bool FollowsDrag() const override { return true; }
    void OnStart() override;
    void OnPointerDown(const UiPointer& p) override;
    void OnPointerDrag(const UiPointer& p) override;
    void OnPointerUp(const UiPointer& p, bool inside) override;
    void OnDisable() override;
    void LateTick(float dt) override;

private:
    Vec2 Value() const;
    float Radius() const;
    void PlaceKnob(Vec2 v);
    Vec2 touch_;
    bool held_ = false;
    Vec2 restAnchorMin_, restAnchorMax_, restMin_, restMax_;  // the base's resting place
    bool haveRest_ = false;
};

}  // namespace hf
