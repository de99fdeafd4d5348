#pragma once

namespace hf {

class Engine;
class GameObject;

// "LightningStrike": one strike of the heart of lightning, its hit area and its flash.
void RegisterHeartOfLightningTemplates(Engine& engine);
// Puts the heart of lightning's controller on the hero, numbers from
// assets/data/heart_of_lightning.toml.
void AddHeartOfLightning(GameObject& hero);

}  // namespace hf
