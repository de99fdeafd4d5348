#pragma once
// The gem marks under one permanent upgrade of the menu's shop: each bought level lights one.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class GemControllerMainMenu : public Component {
public:
    std::vector<Handle<GameObject>> gems;  // the marks, hidden in the scene; at least the maximum
    int nextGemToOpen = 0;

    // Shows the next mark. Past the last one (a store holding more levels than marks) it only counts.
    void OpenGem();
};

}  // namespace hf
