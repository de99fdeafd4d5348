#pragma once
// On a camera: keeps the world view at 16:9 with black bars, set once when the camera is made.
#include "platform/core/component.h"
#include "platform/render/view.h"

namespace hf {

class Force16x9 : public Component {
public:
    void OnCreate() override;
    // The viewport for a screen of this size (bars above and below, or left and right).
    static Rect ViewportFor(float screenWidth, float screenHeight);
};

}  // namespace hf
