#pragma once

namespace hf {

class Engine;
class GameObject;

// "Wisp": the wisp with its two tethers (a line and an animated band).
void RegisterWispsTemplates(Engine& engine);
// Puts the wisps' controller on the hero, with its numbers from assets/data/wisps.toml.
void AddWisps(GameObject& hero);

}  // namespace hf
