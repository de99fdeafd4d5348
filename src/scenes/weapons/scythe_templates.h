#pragma once

namespace hf {

class Engine;
class GameObject;

// The scythes "Scythe" and "DeathsScythe".
void RegisterScytheTemplates(Engine& engine);
// Puts the scythe's controller on the hero, with its numbers from assets/data/scythe.toml.
void AddScythe(GameObject& hero);

}  // namespace hf
