#pragma once
// A blade of the sword (plain, dual and two-handed): its moving part slides toward its target,
// and each enemy it touches is damaged once; breakables at every touch.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;
class GhostEffect;

class SwordProjectile : public Component {
public:
    Handle<GameObject> player;
    Handle<GameObject> target;
    float speed = 5;
    Handle<GameObject> sword;  // the moving part
    float damage = 0;
    float force = 5;
    std::vector<uint64_t> enemyCheckList;  // instance ids of the enemies this blade has damaged
    bool canDamage = true;
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 2;
    float additionalCritChance = 0;
    Handle<GhostEffect> ghost;

    void OnStart() override;
    void Tick(float dt) override;
    void OnContactEnter(Collider& other) override;

protected:
    virtual bool DeadByFellcry() const { return false; }
    virtual float MovingPartLifetime() const { return 3; }
};

}  // namespace hf
