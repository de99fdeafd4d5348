#pragma once

namespace hf {

class Engine;
class GameObject;

// "Raven": one bird of the flock (the phoenix is the same bird with the phoenix animations).
void RegisterRavensTemplates(Engine& engine);
// Puts the ravens' controller and the flock's posts on the hero, with the numbers from
// assets/data/ravens.toml.
void AddRavens(GameObject& hero);

}  // namespace hf
