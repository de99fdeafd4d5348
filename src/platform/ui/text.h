#pragma once
// A line or paragraph of text in a UI rectangle (SDL2_ttf, DejaVu). It breaks only at spaces
// and, when it does not fit, shrinks to fit its rectangle down to a floor (text_layout.h).
#include <string>

#include "platform/ui/ui_element.h"

namespace hf {

class Text : public UiElement {
public:
    explicit Text(std::string s = {}, float size = 36) : text(std::move(s)), fontSize(size) {}

    std::string text;
    float fontSize = 36;  // canvas units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;         // break at spaces to the rectangle's width
    bool shrinkToFit = true;  // too big for the rectangle: drawn smaller, down to minFontSize
    float minFontSize = 0;    // 0: a share of fontSize (MinTextSize)
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void SetText(std::string s) { text = std::move(s); }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    void Paint(UiPainter& painter) override;
    // The text and its look as Paint hands them on, sizes in canvas units.
    TextDraw ToDraw() const;

private:
    Color stateTint_ = Color::White();
};

}  // namespace hf
