#pragma once
// Makes its button take presses only on the picture's visible pixels.
#include "platform/core/component.h"

namespace hf {

class ButtonShaper : public Component {
public:
    float threshold = 0.5f;  // minimum opacity, 0..1, of a pixel that accepts a press

    void OnStart() override;
};

}  // namespace hf
