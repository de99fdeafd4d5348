#pragma once

namespace hf {

class Engine;
class GameObject;

// "SwordMother" and the blades "SwordBlade", "KingSlayerBlade" and "FellcryBlade".
void RegisterSwordTemplates(Engine& engine);
// Puts the sword's controller on the hero, with its numbers from assets/data/sword.toml.
void AddSword(GameObject& hero);

}  // namespace hf
