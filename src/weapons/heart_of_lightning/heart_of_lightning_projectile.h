#pragma once
// One lightning strike: every enemy its area touches is hurt (and may be slowed), every prop
// takes the plain damage. It removes itself once its flash is over.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class HeartOfLightningProjectile : public Component {
public:
    Handle<GameObject> player;
    float speed = 0;   // a strike does not move
    float damage = 0;  // set at the strike
    float force = 2;
    float critPercent = 1;
    float slowPercent = 0;  // set at the strike
    float slowTime = 2;
    float lifetime = 0.45f;  // seconds the strike stays: its flash (template value)

    void OnStart() override;
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
