#pragma once
// On a camera: keeps the world view at 16:9 with black bars, set when the camera is made and
// again in the frame the window changes its size (a resize, fullscreen on or off).
#include "platform/core/component.h"
#include "platform/render/view.h"

namespace hf {

class Force16x9 : public Component {
public:
    void OnCreate() override;
    void LateTick(float dt) override;
    // The viewport for a screen of this size (bars above and below, or left and right).
    static Rect ViewportFor(float screenWidth, float screenHeight);

private:
    void Fit();
    Vec2 fittedTo_;
};

}  // namespace hf
