#pragma once
// What a level-up offer button holds, decided without any screen: a coin toss picks whether a
// weapon or an item is tried first; with a free slot any weapon below level 6 (item below 5)
// the hero carries may come, with full slots only the owned ones; nothing is shown twice on one
// screen; once neither kind can improve, the first button gives gold and the others a potion.
// The screen rolls one button per frame, so the state carries over between calls.
//
//     offers::Pool pool = ...;           // levels and owned ids as the run stands
//     offers::RollState state;           // fresh for every screen
//     int id = offers::Roll(pool, state, button, Rng());
#include <array>
#include <vector>

#include "hero/game_ids.h"

namespace hf {

class Random;

namespace offers {

inline constexpr int kNotBuilt = -1;  // a level that marks a weapon or item the hero lacks

struct Pool {
    std::array<int, ids::kWeaponCount> weaponLevel{};  // by offer id - 1; kNotBuilt: not on the hero
    std::array<int, ids::kItemCount> itemLevel{};      // by item id - 1
    std::vector<int> ownedWeapons;                     // offer ids, in slot order
    std::vector<int> ownedItems;                       // item ids, in slot order
    int slots = 5;                                     // the hero's slots for each kind
};

struct RollState {
    std::vector<int> weaponsShown;  // offer ids
    std::vector<int> itemsShown;    // item ids
    bool canRollForWeapon = true, canRollForItem = true;
};

// The offer id for button `button` (1 to 3): a weapon's, an item's (item id + 13), gold or a
// health potion. Draws from `random` exactly as the game always has.
int Roll(const Pool& pool, RollState& state, int button, Random& random);

}  // namespace offers
}  // namespace hf
