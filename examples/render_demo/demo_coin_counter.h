#pragma once
// Demo: counts the coin animation's "CoinTurned" events and shows the count.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Text;

class DemoCoinCounter : public Component {
public:
    ~DemoCoinCounter() override;
    Handle<Text> label;
    int turns = 0;

    void CoinTurned();
};

}  // namespace hf
