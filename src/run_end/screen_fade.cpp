/*
 * Moves the picture's alpha toward a target of 0 or 1: SetTrigger picks the target and Tick steps
 * toward it.
 */
#include "run_end/screen_fade.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace hf {

void ScreenFade::OnStart() {
    Apply();
}

void ScreenFade::SetTrigger(std::string_view trigger) {
    if (trigger == "goBlack")
        target_ = 1;
    else if (trigger == "goTransparent")
        target_ = 0;
    Apply();
}

void ScreenFade::Tick(float) {
    if (alpha_ == target_) return;
    // At 1.5 seconds, a 0.03 second frame moves alpha by 0.02; a duration of 0 or less finishes in
    // one step.
    const float step = seconds > 0 ? Time().unscaledDeltaTime / seconds : 1;
    alpha_ = target_ > alpha_ ? std::min(target_, alpha_ + step) : std::max(target_, alpha_ - step);
    Apply();
}

void ScreenFade::Apply() {
    if (!image) return;
    image->color.a = alpha_;
    image->raycastTarget = alpha_ > 0 || target_ > 0;
    image->Object().SetActive(alpha_ > 0 || target_ > 0);
}

}  // namespace hf
