#pragma once
// The anchor of one swing: follows the hero's "SpawnPoint" and carries the points the blades
// hang on, keeping the rotation it was made with.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class SwordMother : public Component {
public:
    Handle<GameObject> player;
    void OnStart() override;
    void Tick(float dt) override;
};

}  // namespace hf
