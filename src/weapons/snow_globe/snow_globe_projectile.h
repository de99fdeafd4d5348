#pragma once
// A falling snow globe. Its landing point is chosen as it is made (Aim): 4 to 10 units to the
// left or right of where it starts, at a height that depends on the level. It falls straight
// there, its shadow on the ground growing, and leaves a freezing field where it lands.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class HeroStats;

class SnowGlobeProjectile : public Component {
public:
    static constexpr float kLanded = 0.1f;  // closer than this to the landing point, it lands

    Handle<HeroStats> charHealth;
    Handle<GameObject> player;
    std::string FreezingField = "FreezingField";  // the field's template
    Handle<GameObject> FreezingFieldClone;
    float damage = 0;  // the field's, set at launch
    float scale = 1;   // the field's, set at launch
    Vec2 startPoint;
    float globeSpeed = 25;  // units per second
    Vec2 targetX;           // the landing point's horizontal part
    Vec2 targetY;           // its vertical part (the template's, unless the level sets it)
    Vec2 targetXY;          // the landing point
    int x = 0;              // the side: 0 left, 1 right
    int sceneNumber = 0;
    bool aimed = false;
    Handle<GameObject> shadow;  // drawn on the landing point

    // Picks the landing point. Levels 1 to 3 are endless maps: on level 1 (a strip around
    // y = 0) the height is a world height, on levels 2 and 3 it is taken from the hero's.
    void Aim(Vec2 heroPosition, int scene);

    void OnStart() override;
    void Tick(float dt) override;

private:
    void Land();
};

}  // namespace hf
