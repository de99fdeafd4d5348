#pragma once
// Places four invisible walls along the edges of what the camera shows.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CameraColliderController : public Component {
public:
    struct Limits {
        float Left = 0, Right = 0, Top = 0, Bottom = 0;  // world coordinates of the view's edges
    };

    Handle<GameObject> leftWall, rightWall, upperWall, lowerWall;

    // The visible area through the main camera, built anew at each call.
    static Limits GetLimits();
    void OnStart() override;
};

}  // namespace hf
