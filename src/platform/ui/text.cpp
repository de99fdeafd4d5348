/*
 * Gathers the text and its look into a TextDraw, which Paint hands to the painter with the
 * element's rectangle.
 */
#include "platform/ui/text.h"

namespace hf {

void Text::Paint(UiPainter& painter) {
    painter.Text(CanvasRect(), ToDraw());
}

TextDraw Text::ToDraw() const {
    TextDraw t;
    t.text = text;
    t.style.size = fontSize;
    // The tint multiplies a copy, so color keeps its own value.
    t.style.color = color * stateTint_;
    t.style.align = alignment;
    t.style.valign = verticalAlignment;
    t.style.bold = bold;
    t.style.wrap = wrap;
    t.style.shrinkToFit = shrinkToFit;
    t.style.minSize = minFontSize;
    t.style.outlineWidth = outlineWidth;
    t.style.outlineColor = outlineColor;
    return t;
}

}  // namespace hf
