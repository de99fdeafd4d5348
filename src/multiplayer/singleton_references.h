#pragma once
// Holds the master settings asset in the lobby scene, so that it is loaded (and found) there.
#include "platform/core/component.h"

namespace hf {

class MasterManager;

class SingletonReferences : public Component {
public:
    MasterManager* masterManager = nullptr;  // the asset lives for the whole game
};

}  // namespace hf
