/*
 * Each late tick copies the animator's current state and frame to the image. References left empty
 * are looked up at start, and the image keeps its last picture while anything needed is missing.
 */
#include "platform/ui/animated_image.h"

#include "platform/core/game_object.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"

namespace hf {

void AnimatedImage::OnStart() {
    if (!animator) animator = Object().Get<Animator>();
    if (!image) image = Object().Get<Image>();
}

void AnimatedImage::LateTick(float) {
    if (!animator || !image || !animator->Controller()) return;
    const AnimatorController& c = *animator->Controller();
    int state = c.FindState(animator->CurrentState());
    if (state < 0) return;
    const AnimationState& s = c.states[size_t(state)];
    if (s.sprite.empty()) return;
    const int index = animator->CurrentFrame();
    image->sprite = s.sprite;
    // The index wraps over the state's own list: with frames {4, 5, 6} and index 7, 7 % 3 = 1
    // shows frame 5.
    image->frame = s.frames.empty() ? index : s.frames[size_t(index) % s.frames.size()];
}

}  // namespace hf
