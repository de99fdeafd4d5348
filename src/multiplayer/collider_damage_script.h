#pragma once
// An attack's hit-box: a hero of another team that it touches takes `damage`, once per contact.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class MpCharMovement;

class ColliderDamageScript : public Component {
public:
    float damage = 10;
    Handle<MpCharMovement> mpCharMove;  // the attacking hero

    void OnContactEnter(Collider& other) override;
};

}  // namespace hf
