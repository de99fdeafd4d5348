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

void AddPassiveItems(GameObject& hero) {
    GameObject* accessories = hero.Child("Accessories");
    if (!accessories) accessories = &hero.GetScene().CreateObject("Accessories", &hero);
    GameObject& a = *accessories;
    const Tuning& t = Tuning::Load("data/items.toml");
    auto amount = [&t](const char* key, float def) { return t.Float(std::string("perLevel.") + key, def); };

    a.Add<Armor>().armorPercentToIncrease = amount("Armor", 0.05f);
    a.Add<Magnet>().pickUpRangeIncrease = amount("Magnet", 0.2f);
    a.Add<BracersOfPower>().damageMultiplierIncrease = amount("BracersOfPower", 0.1f);
    a.Add<BootsOfSpeed>().movementSpeedToIncrease = amount("BootsOfSpeed", 0.08f);
    a.Add<PouchOfGreed>().goldIncomeIncrease = amount("PouchOfGreed", 0.1f);
    a.Add<AlchemistsBook>().weaponEffectsToIncrease = amount("AlchemistsBook", 0.5f);
    a.Add<CurseRune>().slowDownMultiplierToIncrease = amount("CurseRune", 0.05f);
    a.Add<ManaRune>().cooldownDecreaseMultiplierToIncrease = amount("ManaRune", 0.06f);
    a.Add<StrengthRune>().damageAreaMultiplierToIncrease = amount("StrengthRune", 0.1f);
    a.Add<MelenirStone>().healthUpAmount = amount("MelenirStone", 0.5f);
    a.Add<BookOfLore>().experienceMultiplierToIncrease = amount("BookOfLore", 0.1f);
    a.Add<GlovesOfSwiftness>().projectileSpeedMultiplierToIncrease = amount("GlovesOfSwiftness", 0.1f);
    a.Add<Whetstone>().criticalMultiplierToIncrease = amount("Whetstone", 0.03f);
    a.Add<FireRune>().burnMultiplierToIncrease = amount("FireRune", 0.5f);
}

}  // namespace hf
