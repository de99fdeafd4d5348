#pragma once
// Mira's arrow, on every client: flies straight along its turn and is gone after six seconds;
// a hero of another team that it meets takes its damage, and it ends there.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class GameObject;

class ArrowScript : public Component {
public:
    int team = 0;
    Handle<GameObject> targetPoint;
    float speed = 16;
    float damage = 15;
    float lifetime = 6;  // seconds

    void OnStart() override;
    void PhysicsTick(float dt) override;
    void OnContactEnter(Collider& other) override;

private:
    bool spent_ = false;
};

}  // namespace hf
