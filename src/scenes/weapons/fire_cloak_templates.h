#pragma once

namespace hf {

class Engine;
class GameObject;

// "FireCloak" (the aura with its flames and the hidden cursed form) and "PhoenixFlame" (the
// trail of the evolved ravens).
void RegisterFireCloakTemplates(Engine& engine);
// Puts the fire cloak's controller on the hero, with its numbers from assets/data/fire_cloak.toml.
void AddFireCloak(GameObject& hero);

}  // namespace hf
