#pragma once

namespace hf {

class Engine;
class GameObject;

// The knives "ThrowingKnife" and "DeathKnife".
void RegisterThrowingKnivesTemplates(Engine& engine);
// Puts the knives' controller on the hero, with its numbers from assets/data/throwing_knives.toml.
void AddThrowingKnives(GameObject& hero);

}  // namespace hf
