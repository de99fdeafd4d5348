#pragma once
// The cyclops throws boulders at the spot where the hero stood: a warning marker shows where it
// will land, and two seconds later the impact hurts whoever is still there. It keeps walking.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class EnemyMovement;

class Cyclops : public Component {
public:
    Handle<EnemyMovement> enemyMovement;  // of the same enemy
    float boulderTimerSet = 4;            // seconds between throws
    float boulderTimer = 0;
    std::string boulderArea;  // template of the warning marker
    std::string particle;     // template of the impact (it carries a Damage)
    Handle<GameObject> player;
    Vec2 boulderPosition;

    void OnStart() override;
    void Tick(float dt) override;
    // A throw belongs to the cyclops's object: it still lands after a death, while the body lies.
    Routine SpawnBoulder();
};

}  // namespace hf
