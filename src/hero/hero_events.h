#pragma once
// What the hero tells the floors above it. The hero knows nothing of the offer screen, the end
// of the run, the music or the weapons; the level scene connects each event to its listener
// (scenes/level/run_wiring.cpp), so a test scene without them simply has no listeners.
//
//     health.events.leveledUp.AddListener([&record] { record.LevelUpUpgrade(); });
#include "platform/core/event.h"

namespace hf {

struct HeroEvents {
    Event<> leveledUp;          // the level rose; the offers open
    Event<bool> died;           // the hero fell; true when Artaz's free revive is still there
    Event<> reviving;           // a revive began: the music comes back
    Event<> revived;            // the revive is over and the hero stands again
    Event<int> startingWeapon;  // at the start: the hero's table grants this weapon (offer id)
    Event<int> itemSlots;       // at the start: 5 or 6 slots for weapons and for items
    Event<float> slowShare;     // Mira's accumulated slow share, for the bow
};

}  // namespace hf
