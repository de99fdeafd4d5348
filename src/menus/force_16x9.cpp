/*
 * Remembers the screen size last fitted, so LateTick sets the viewport again when the size
 * differs.
 */
#include "menus/force_16x9.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace hf {

Rect Force16x9::ViewportFor(float w, float h) {
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    // The screen's shape relative to 16:9: 1024x768 gives 0.75, so the view is 0.75 high and
    // starts at 0.125.
    float a = (w / h) / (16.0f / 9.0f);
    if (a < 1) return {0, (1 - a) / 2, 1, a};
    return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void Force16x9::OnCreate() {
    Fit();
}

void Force16x9::LateTick(float) {
    if (Screen::Size() != fittedTo_) Fit();
}

void Force16x9::Fit() {
    fittedTo_ = Screen::Size();
    if (Camera* cam = Object().Get<Camera>()) cam->rect = ViewportFor(fittedTo_.x, fittedTo_.y);
}

}  // namespace hf
