#pragma once
// A horizontal bar with a maximum and a value: the health bar and the experience bar.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Image;

class StatBar : public Component {
public:
    Handle<Image> slider;  // the fill image; its fill amount shows value / maximum
    float maxValue = 1;
    float value = 0;

    void SetMaxHealth(float max);
    void setHealth(float v);

private:
    void Refresh();
};

}  // namespace hf
