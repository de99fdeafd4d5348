#pragma once
// The stats panel: the hero's bonuses in whole percent, refreshed each time it is shown.
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;
class Text;

class GeneralStatsController : public Component {
public:
    Handle<CharHealth> charHealth;
    std::array<Handle<Text>, 12> statTMPs;

    void OnCreate() override;
    void OnEnable() override;

    // The twelve values in panel order, before rounding down.
    static std::array<float, 12> Values(const CharHealth& hero);
};

}  // namespace hf
