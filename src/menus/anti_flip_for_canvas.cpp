#include "menus/anti_flip_for_canvas.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace hf {

void AntiFlipForCanvas::OnStart() {
    if (GameObject* parent = Object().transform.Parent()) {
        // The angle comes back through a quaternion, so "exactly 180" allows float noise.
        if (std::abs(parent->transform.EulerAngles().y - 180.0f) < 1e-3f)
            GetTransform().SetLocalRotation(Quat::Euler(0, 180, 0));
    }
    textPos = GetTransform().Rotation();
}

void AntiFlipForCanvas::LateTick(float) {
    GetTransform().SetRotation(textPos);
}

}  // namespace hf
