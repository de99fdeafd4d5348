#pragma once
// A value between a minimum and a maximum, shown by a fill (and a handle when there is one);
// dragging along it sets the value. Without interaction it is the horizontal bar of the HUD.
#include "platform/ui/selectable.h"

namespace hf {

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;    // stretched from the left to the value
    Handle<RectTransform> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamps, rounds for whole numbers and calls the listeners when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    void OnStart() override;
    bool FollowsDrag() const override { return true; }
    void OnPointerDown(const UiPointer& p) override;
    void OnPointerDrag(const UiPointer& p) override;

private:
    float Clean(float v) const;
    void UpdateVisuals();
    void FromPointer(Vec2 p);
    float value_ = 0;
};

}  // namespace hf
