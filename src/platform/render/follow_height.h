#pragma once
// Keeps an object at a fixed height relative to a target (background layers and the camera:
// Parallax moves them in x only, and the grid levels go up and down too).
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class FollowHeight : public Component {
public:
    Handle<GameObject> target;
    float offset = 0;
    void LateTick(float dt) override;
};

}  // namespace hf
