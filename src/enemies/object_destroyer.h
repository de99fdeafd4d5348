#pragma once
// Lets an animation end its own object: the animation's last frame calls DestroyObject.
#include "platform/core/component.h"

namespace hf {

class ObjectDestroyer : public Component {
public:
    // Defined in the source file so that using the component links its event registration.
    ~ObjectDestroyer() override;
    void DestroyObject();
};

}  // namespace hf
