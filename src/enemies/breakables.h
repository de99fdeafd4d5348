#pragma once
// A pot, wooden prop or tree standing on the map. Weapons hit it like an enemy; every hit plays
// its material's sound; at zero health it gives way to its broken version, whose pieces fly
// apart, and it may drop one pick-up. A broken tree frees a place for the spawner's next tree.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class SpriteFlashScript;

class Breakables : public Component {
public:
    static constexpr float kPiecesLifetime = 3;  // seconds the broken version stays

    std::string destroyedVersion;  // template of the broken prop
    Handle<GameObject> particles;  // the broken instance
    Handle<GameObject> player;
    // Drop chances in percent, tried in this order.
    float potionPercent = 0;
    float assassinsCloakPercent = 0;
    float goldPercent = 0;
    float goldBagPercent = 0;
    float swiftnessPotionPercent = 0;
    std::string potion, assassinsCloak, gold, goldBag, swiftnessPotion;  // pick-up templates
    int randomedNumber = 0;                                              // the last drop roll
    float health = 10;
    Handle<SpriteFlashScript> flashScript;
    bool tree = false;
    bool wooden = false;
    bool pot = false;

    void OnStart() override;
    // A weapon's hit: no critical roll and no push.
    void TakeDamage(float damage);
    bool Broken() const { return broken_; }

private:
    void Break();
    void DropPickUp();
    bool broken_ = false;
};

}  // namespace hf
