#pragma once
// Physics layers of the match: heroes pass through each other (their owners place them), and
// attacks (hit-boxes, hooks, arrows) meet only heroes.
namespace hf {

inline constexpr int kMpHeroLayer = 3;
inline constexpr int kMpAttackLayer = 13;

// The builders of the multiplayer scenes' parts.
class Engine;
void RegisterMpHeroTemplates(Engine& engine);
void RegisterMpAttackTemplates(Engine& engine);
void RegisterMpCanvasTemplates(Engine& engine);
void RegisterLobbyTemplates(Engine& engine);

}  // namespace hf
