#pragma once

namespace hf {

class Engine;

// "Hero", "GhostTrail" and "DamagePopUp": the hero with every component it carries, the ghost of
// its trail, and the number that rises over it when it is hit.
void RegisterHeroTemplates(Engine& engine);

}  // namespace hf
