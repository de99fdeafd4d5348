#pragma once
// Debug key P (with developer keys on): saves the screen as "screenshot.png" in the data folder.
#include <string>

#include "platform/core/component.h"

namespace hf {

class ScreenshotScript : public Component {
public:
    void Tick(float dt) override;
    // Where the file goes: the data folder, else the working folder.
    static std::string ScreenshotPath();
};

}  // namespace hf
