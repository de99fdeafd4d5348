#pragma once
// A chest dropped by a marked enemy: it does not move; the hero walks over it to open it.
#include "platform/core/component.h"

namespace hf {

class ChestProjectile : public Component {
public:
    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
