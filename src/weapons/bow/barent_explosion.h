#pragma once
// The blast Barent's arrow leaves where it is used up: everything it touches in its first
// moment is hurt once. Its animation ends it (DestroyObject at the last frame); a safety
// lifetime ends it too if the animation never plays.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class BarentExplosion : public Component {
public:
    ~BarentExplosion() override;  // in the source file, so that using it links its event

    float damage = 20;
    Handle<GameObject> player;
    float force = 5;
    float critPercent = 1;
    int damageRange = 4;
    float lifetime = 1.5f;  // seconds; the animation usually ends it sooner

    void OnStart() override;
    void OnContactEnter(Collider& other) override;
    void DestroyObject();
};

}  // namespace hf
