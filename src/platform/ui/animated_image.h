#pragma once
// Shows an Animator's current frame on a UI Image: the animators of the run's screens play
// sprite states on pictures of a screen canvas rather than on world sprites.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Animator;
class Image;

class AnimatedImage : public Component {
public:
    Handle<Animator> animator;  // empty: the one on this object
    Handle<Image> image;        // empty: the one on this object

    void OnStart() override;
    void LateTick(float dt) override;
};

}  // namespace hf
