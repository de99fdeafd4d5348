#pragma once
// What an Animator plays on: the picture of a SpriteRenderer in the world or of a UI Image.
#include <string_view>

namespace hf {

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual void ShowFrame(std::string_view sprite, int frame) = 0;
    // The picture's opacity, for states that fade (full-screen fades, pop-ups).
    virtual void SetOpacity(float alpha) = 0;
};

}  // namespace hf
