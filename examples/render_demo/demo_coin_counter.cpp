/*
 * Counts turns of the coin: the handler is registered by name during static initialization, and
 * each event raises the count and rewrites the label if one is set.
 */
#include "render_demo/demo_coin_counter.h"

#include <string>

#include "platform/render/animation_events.h"
#include "platform/ui/text.h"

namespace hf {

namespace {
const bool registered = AnimationEvents::Register("CoinTurned", &DemoCoinCounter::CoinTurned);
}

DemoCoinCounter::~DemoCoinCounter() = default;

void DemoCoinCounter::CoinTurned() {
    ++turns;
    if (label) label->text = "Coin turns: " + std::to_string(turns);
}

}  // namespace hf
