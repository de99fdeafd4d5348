#pragma once
// The hits of a chakram (on its "DamageCollider" child): every enemy and prop it touches, as
// often as they come into it again.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class ChakramDamageColliderScript : public Component {
public:
    float damage = 0;
    Handle<GameObject> player;
    float force = 3;  // knock-back
    float critPercent = 1;
    float slowPercent = 0;
    float slowTime = 3;   // seconds
    int damageRange = 4;  // an enemy also takes a random whole 0 to this

    void OnStart() override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
