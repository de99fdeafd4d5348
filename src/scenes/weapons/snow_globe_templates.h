#pragma once

namespace hf {

class Engine;
class GameObject;

// "SnowGlobe", a falling globe with its shadow, and "FreezingField", the field it leaves.
void RegisterSnowGlobeTemplates(Engine& engine);
// Puts the snow globe's controller on the hero, numbers from assets/data/snow_globe.toml.
void AddSnowGlobe(GameObject& hero);

}  // namespace hf
