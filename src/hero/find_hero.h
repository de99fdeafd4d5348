#pragma once
// The level's hero, found by its tag, and its parts: one place for the search that weapons,
// enemies, pick-ups, screens and the autoplayer make at their start.
//
//     hero = FindHeroObject(GetScene());            // Handle<GameObject>; empty in a scene without one
//     if (CharHealth* h = FindHeroHealth(GetScene())) ...
//     if (!IsHero(other.Object())) return;          // a contact with anything else
#include <string_view>

namespace hf {

class CharHealth;
class GameObject;
class HeroStats;
class Scene;

inline constexpr std::string_view kHeroTag = "Player";

GameObject* FindHeroObject(Scene& scene);
CharHealth* FindHeroHealth(Scene& scene);
const HeroStats* FindHeroStats(Scene& scene);
bool IsHero(const GameObject& object);

}  // namespace hf
