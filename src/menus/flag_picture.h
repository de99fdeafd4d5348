#pragma once
// A language's flag, painted from the pixel rows in assets/data/menu.toml ([flags.<code>]:
// a palette of one-letter colours and rows of letters, stretched to the element's rectangle).
#include <string>

#include "platform/ui/ui_element.h"

namespace hf {

class FlagPicture : public UiElement {
public:
    explicit FlagPicture(std::string languageCode = {}) : flag(std::move(languageCode)) {}

    std::string flag;  // language code, e.g. "de"
    float border = 4;  // dark frame around the flag, canvas units

    void Paint(UiPainter& painter) override;
};

}  // namespace hf
