#pragma once

namespace hf {

class Engine;

// The breakable props of assets/data/props.toml (pots, barrels, crates, trees), each with its
// broken version "<name>Broken" whose four pieces fly apart.
void RegisterPropTemplates(Engine& engine);

}  // namespace hf
