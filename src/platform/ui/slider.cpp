/*
 * Keeps a number within its range and shows it by moving the anchors of the fill and handle.
 * Pointer input becomes a value in FromPointer() and goes through SetValue(), so it is cleaned and
 * announced like a value set from code.
 */
#include "platform/ui/slider.h"

#include <cmath>

namespace hf {

float Slider::Clean(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float clean = Clean(v);
    bool changed = clean != value_;
    value_ = clean;
    UpdateVisuals();
    // Listeners run last, when the value and the visuals already agree.
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::OnStart() {
    value_ = Clean(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* f = fillRect.Get()) f->anchorMin = {0, 0}, f->anchorMax = {t, 1};
    if (RectTransform* h = handleRect.Get()) h->anchorMin = {t, 0}, h->anchorMax = {t, 1};
}

void Slider::FromPointer(Vec2 p) {
    Rect r = CanvasRect();
    if (r.w <= 0) return;
    SetValue(minValue + (maxValue - minValue) * Clamp01((p.x - r.x) / r.w));
}

void Slider::OnPointerDown(const UiPointer& p) {
    // The base sets pressed_, without which later drags are ignored.
    Selectable::OnPointerDown(p);
    if (IsInteractable()) FromPointer(p.position);
}

void Slider::OnPointerDrag(const UiPointer& p) {
    if (pressed_ && IsInteractable()) FromPointer(p.position);
}

}  // namespace hf
