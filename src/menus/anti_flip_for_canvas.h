#pragma once
// Keeps an element's world rotation, so a text under a hero who turns around never mirrors.
#include "platform/core/component.h"

namespace hf {

class AntiFlipForCanvas : public Component {
public:
    Quat textPos;  // the world rotation kept

    void OnStart() override;
    void LateTick(float dt) override;
};

}  // namespace hf
