// The passive items on the hero's "Accessories", each with its amount per level from
// assets/data/items.toml.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "progression/items/alchemists_book.h"
#include "progression/items/armor.h"
#include "progression/items/book_of_lore.h"
#include "progression/items/boots_of_speed.h"
#include "progression/items/bracers_of_power.h"
#include "progression/items/curse_rune.h"
#include "progression/items/fire_rune.h"
#include "progression/items/gloves_of_swiftness.h"
#include "progression/items/magnet.h"
#include "progression/items/mana_rune.h"
#include "progression/items/melenir_stone.h"
#include "progression/items/pouch_of_greed.h"
#include "progression/items/strength_rune.h"
#include "progression/items/whetstone.h"
#include "scenes/run/run_screens.h"

namespace hf {

// Adds fourteen passive items to the hero's "Accessories" child and sets how much each gives per
// level. Every item goes the same way: the component is added, then its amount field is passed by
// reference to read, which looks up "perLevel." plus the item's key in the tuning file and writes
// the result straight back into the component.
void AddPassiveItems(GameObject& hero) {
    GameObject* accessories = hero.Child("Accessories");
    // Made only when the hero has no such child, so one that is already there is reused.
    if (!accessories) accessories = &hero.GetScene().CreateObject("Accessories", &hero);
    GameObject& a = *accessories;
    const Tuning& t = Tuning::Load("data/items.toml");
    // Each item's amount per level; the item's own field holds the default.
    auto read = [&t](const char* key, float& amount) {
        // The amount serves as both default and target: if "perLevel.Armor" is absent, the armor
        // keeps the value from its own class. The range of 0 to 100 is shared by all items,
        // whatever their unit.
        amount = t.Float(std::string("perLevel.") + key, amount, {0, 100});
    };

    // The keys are plain strings that must match the file's spelling; a mistyped one would quietly
    // leave the item at its default.
    read("Armor", a.Add<Armor>().armorPercentToIncrease);
    read("Magnet", a.Add<Magnet>().pickUpRangeIncrease);
    read("BracersOfPower", a.Add<BracersOfPower>().damageMultiplierIncrease);
    read("BootsOfSpeed", a.Add<BootsOfSpeed>().movementSpeedToIncrease);
    read("PouchOfGreed", a.Add<PouchOfGreed>().goldIncomeIncrease);
    read("AlchemistsBook", a.Add<AlchemistsBook>().weaponEffectsToIncrease);
    read("CurseRune", a.Add<CurseRune>().slowDownMultiplierToIncrease);
    read("ManaRune", a.Add<ManaRune>().cooldownDecreaseMultiplierToIncrease);
    read("StrengthRune", a.Add<StrengthRune>().damageAreaMultiplierToIncrease);
    read("MelenirStone", a.Add<MelenirStone>().healthUpAmount);
    read("BookOfLore", a.Add<BookOfLore>().experienceMultiplierToIncrease);
    read("GlovesOfSwiftness", a.Add<GlovesOfSwiftness>().projectileSpeedMultiplierToIncrease);
    read("Whetstone", a.Add<Whetstone>().criticalMultiplierToIncrease);
    read("FireRune", a.Add<FireRune>().burnMultiplierToIncrease);
}

}  // namespace hf
