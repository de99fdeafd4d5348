#pragma once
// Opens the game's outside link in the system browser (bound to a button).
#include <string>

#include "platform/core/component.h"

namespace hf {

class LinkOpener : public Component {
public:
    ~LinkOpener() override;
    std::string url;  // set by the scene

    void OpenURL();
    // Only plain http and https addresses are handed to the platform.
    static bool IsSafeWebAddress(const std::string& url);
};

}  // namespace hf
