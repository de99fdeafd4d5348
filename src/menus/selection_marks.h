#pragma once
// Lights the mark of the choice last pressed in a group (an upgrade, a level) and dims the rest.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class SelectionMarks : public Component {
public:
    std::vector<Handle<GameObject>> marks;

    void Select(int index);
};

}  // namespace hf
