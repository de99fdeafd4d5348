#pragma once

namespace hf {

class Engine;

// The pick-ups of assets/data/pickups.toml: the four experience gems, the gold coin and bag, the
// health and swiftness potions, the assassin's cloak and the chest.
void RegisterPickupTemplates(Engine& engine);

}  // namespace hf
