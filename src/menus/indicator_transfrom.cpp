/*
 * Clears the target's vertical offsets and sets its left and right sides to 0, whether called
 * directly or through an animation event.
 */
#include "menus/indicator_transfrom.h"

#include "platform/core/game_object.h"
#include "platform/render/animation_events.h"

namespace hf {

namespace {
// Initialised at program start, which ties the event name to the method without any call from
// elsewhere.
const bool registered = AnimationEvents::Register("SetRectTransform", &IndicatorTransfrom::SetRectTransform);
}

IndicatorTransfrom::~IndicatorTransfrom() = default;

void IndicatorTransfrom::SetRectTransform() {
    RectTransform* target = rectTransform.Get();
    if (!target) return;
    const RectTransform* own = Object().Get<RectTransform>();
    float left = own ? own->offsetMin.x : 0, right = own ? own->offsetMax.x : 0;
    target->offsetMin = {left, 0};
    target->offsetMax = {right, 0};
    SetRight(*target, 0);
    SetLeft(*target, 0);
}

}  // namespace hf
