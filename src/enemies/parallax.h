#pragma once
// A background layer that follows the camera by a share (parallaxEffect) and repeats endlessly by
// jumping one layer width ahead whenever the camera gets far enough.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class SpriteRenderer;

class Parallax : public Component {
public:
    float length = 0;            // width of the layer's sprite, measured at the start
    float startpos = 0;          // the x the layer is anchored to
    Handle<GameObject> cam;
    float parallaxEffect = 0;    // 0 fixed in the world, 1 moves fully with the camera
    Handle<SpriteRenderer> baseSRenderer;
    float temp = 0, dist = 0;

    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
