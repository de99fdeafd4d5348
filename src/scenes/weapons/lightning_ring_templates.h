#pragma once

namespace hf {

class Engine;
class GameObject;

// "LightningRing": one ring with its hit area, its art and the point ahead it travels toward.
void RegisterLightningRingTemplates(Engine& engine);
// Puts the lightning ring's controller on the hero, numbers from assets/data/lightning_ring.toml.
void AddLightningRing(GameObject& hero);

}  // namespace hf
