/*
 * Turns a press and drag into a direction and mirrors it with a knob. OnPointerDown may move the
 * base under the finger, OnPointerDrag stores the pointer's distance from the base's centre in
 * touch_ as a share of the radius, and OnPointerUp clears it and puts the base back. Callers and
 * LateTick both read Value(), so the knob shows the direction the game gets.
 */
#include "platform/ui/joystick.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/input_system.h"

namespace hf {

void Joystick::OnStart() {
    if (RectTransform* b = background.Get()) {
        restAnchorMin_ = b->anchorMin, restAnchorMax_ = b->anchorMax;
        restMin_ = b->offsetMin, restMax_ = b->offsetMax, haveRest_ = true;
    }
    PlaceKnob({});
}

float Joystick::Radius() const {
    // The floor of 1 keeps OnPointerDrag from dividing by zero when the rectangle has no width.
    if (const RectTransform* b = background.Get()) return std::max(1.0f, b->CanvasRect().w / 2);
    return std::max(1.0f, CanvasRect().w / 4);
}

Vec2 Joystick::Value() const {
    Vec2 v = held_ ? touch_ : Vec2{};
    if (!held_ && acceptDesktopInput)
        if (InputSystem* in = InputSystem::Get()) v = in->MoveAxis();
    // The dead zone acts on each axis alone: at 0.2, {0.9, 0.1} reads as {0.9, 0}.
    if (std::abs(v.x) < deadZone) v.x = 0;
    if (std::abs(v.y) < deadZone) v.y = 0;
    return {Clamp(v.x, -1, 1), Clamp(v.y, -1, 1)};
}

void Joystick::OnPointerDown(const UiPointer& p) {
    held_ = true;
    touch_ = {};
    RectTransform* b = background.Get();
    if (b && floating) {
        // Centre the base on the press, keeping its size.
        Rect now = b->CanvasRect(), parent = b->ParentRect();
        Vec2 size{now.w, now.h};
        Vec2 anchorPoint{parent.x + parent.w * b->anchorMin.x, parent.y + parent.h * b->anchorMin.y};
        // With both anchors at one point the offsets alone give place and size. For an anchor
        // point at x 200, a press at 300 and a width of 100, they become 50 and 150, so the base
        // spans 250 to 350.
        b->anchorMax = b->anchorMin;
        b->offsetMin = p.position - anchorPoint - size * 0.5f;
        b->offsetMax = b->offsetMin + size;
    }
    OnPointerDrag(p);
}

void Joystick::OnPointerDrag(const UiPointer& p) {
    if (!held_) return;
    Vec2 centre = background ? background->CanvasRect().Center() : p.pressPosition;
    Vec2 v = (p.position - centre) / Radius();
    // Past the radius only the direction counts, which keeps the knob on the rim.
    if (v.Length() > 1) v = v.Normalized();
    touch_ = v;
}

void Joystick::OnPointerUp(const UiPointer&, bool) {
    held_ = false;
    touch_ = {};
    if (RectTransform* b = background.Get(); b && haveRest_) {
        b->anchorMin = restAnchorMin_, b->anchorMax = restAnchorMax_;
        b->offsetMin = restMin_, b->offsetMax = restMax_;
    }
}

void Joystick::OnDisable() {
    held_ = false;
    touch_ = {};
}

void Joystick::PlaceKnob(Vec2 v) {
    RectTransform* h = handle.Get();
    if (!h) return;
    Vec2 size = h->offsetMax - h->offsetMin;
    Vec2 at = v * Radius();
    h->anchorMin = h->anchorMax = {0.5f, 0.5f};
    h->offsetMin = at - size * 0.5f;
    h->offsetMax = at + size * 0.5f;
}

void Joystick::LateTick(float) {
    PlaceKnob(Value());
}

}  // namespace hf
