#include "hero/stat_bar.h"

#include "platform/ui/image.h"

namespace hf {

void StatBar::SetMaxHealth(float max) {
    maxValue = max;
    Refresh();
}

void StatBar::setHealth(float v) {
    value = v;
    Refresh();
}

void StatBar::Refresh() {
    // Like a slider, the bar shows the value clamped into [0, maximum].
    if (slider) slider->fillAmount = maxValue > 0 ? Clamp01(value / maxValue) : 0;
}

}  // namespace hf
