#pragma once
// How a dropped pick-up drifts to the hero: nothing while the hero is beyond its range (scaled by
// the hero's pick-up range bonus), else a bob (for those that bob) and a step towards the point
// one unit above the hero's feet. Shared by the gems, coins, potions and the cloak.
namespace hf {

class CharHealth;
class Component;
class GameObject;

struct PickUpDrift {
    float pickUpRange = 2;  // world units, before the hero's bonus
    float speed = 8;        // world units per second
    bool bobs = true;
    float randomNoise = 0;  // the bob's phase
};

// One frame of drifting for the pick-up `self`; false when the hero is out of range.
bool DriftToHero(Component& self, const GameObject& hero, const CharHealth& stats, const PickUpDrift& drift, float dt);

}  // namespace hf
