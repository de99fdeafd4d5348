/*
 * Picks one button's offer by an even draw among the weapons or items that can still be offered.
 * Roll tosses for the kind to try first, and ForWeapon and ForItem fall back on each other when
 * their own list is empty. The RollState remembers what was drawn and which kind ran out, so all
 * buttons of one screen must share it.
 */
#include "progression/offer_roll.h"

#include <algorithm>

#include "platform/core/random.h"

namespace hf::offers {

namespace {

constexpr int kMaxWeaponLevelOffered = 5;  // a weapon at 6 evolves through chests only
// The offer adds a level, so an item at 4 can still reach its top of 5.
constexpr int kMaxItemLevelOffered = 4;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int Empty(int button) {
    return button == 1 ? ids::kGoldOffer : ids::kHealthPotionOffer;
}

// Offer ids (weapons) or item ids that may be drawn now.
std::vector<int> Candidates(const std::vector<int>& owned, const int* levels, int count, int maxLevel,
                            const std::vector<int>& shown, int slots) {
    std::vector<int> ids;
    auto level = [&](int id) { return id >= 1 && id <= count ? levels[id - 1] : 0; };
    // The slot limit applies to each kind by itself: with 5 slots and 5 weapons but 2 items owned,
    // weapons come only from the owned ones while new items may still appear.
    if (int(owned.size()) < slots) {
        // A free slot: anything the hero carries, owned or not. One the game does not have yet
        // is never offered: taking it would grant nothing.
        for (int id = 1; id <= count; ++id)
            if (level(id) != kNotBuilt && level(id) <= maxLevel && !Contains(shown, id)) ids.push_back(id);
    } else {
        for (int id : owned)
            if (level(id) <= maxLevel && !Contains(shown, id)) ids.push_back(id);
    }
    return ids;
}

int ForItem(const Pool& pool, RollState& s, int button, Random& random);

int ForWeapon(const Pool& pool, RollState& s, int button, Random& random) {
    if (!s.canRollForWeapon) return s.canRollForItem ? ForItem(pool, s, button, random) : Empty(button);
    std::vector<int> ids = Candidates(pool.ownedWeapons, pool.weaponLevel.data(), ids::kWeaponCount,
                                      kMaxWeaponLevelOffered, s.weaponsShown, pool.slots);
    if (ids.empty()) {
        // Cleared before handing over, or two empty kinds would call each other forever. With both
        // empty, ForItem clears its own flag, comes back here and ends in Empty.
        s.canRollForWeapon = false;
        return ForItem(pool, s, button, random);
    }
    // Range includes both ends, hence the size minus one.
    const int id = ids[size_t(random.Range(0, int(ids.size()) - 1))];
    s.weaponsShown.push_back(id);
    return id;
}

int ForItem(const Pool& pool, RollState& s, int button, Random& random) {
    if (!s.canRollForItem) return s.canRollForWeapon ? ForWeapon(pool, s, button, random) : Empty(button);
    std::vector<int> ids = Candidates(pool.ownedItems, pool.itemLevel.data(), ids::kItemCount, kMaxItemLevelOffered,
                                      s.itemsShown, pool.slots);
    if (ids.empty()) {
        s.canRollForItem = false;
        return ForWeapon(pool, s, button, random);
    }
    const int id = ids[size_t(random.Range(0, int(ids.size()) - 1))];
    s.itemsShown.push_back(id);
    // The state keeps item ids but the caller gets an offer id: item 3 is remembered as 3 and
    // returned as 16.
    return ids::ItemOffer(id);
}

}  // namespace

int Roll(const Pool& pool, RollState& state, int button, Random& random) {
    // Tested before the toss, so an exhausted screen uses up no random number.
    if (!state.canRollForWeapon && !state.canRollForItem) return Empty(button);
    return random.Range(1, 2) == 1 ? ForWeapon(pool, state, button, random) : ForItem(pool, state, button, random);
}

}  // namespace hf::offers
