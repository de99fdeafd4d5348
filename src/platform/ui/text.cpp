#include "platform/ui/text.h"

namespace hf {

void Text::Paint(UiPainter& painter) {
    TextDraw t;
    t.text = text;
    t.style.size = fontSize;
    t.style.color = color * stateTint_;
    t.style.align = alignment;
    t.style.valign = verticalAlignment;
    t.style.bold = bold;
    t.style.wrap = wrap;
    t.style.shrinkToFit = shrinkToFit;
    t.style.minSize = minFontSize;
    t.style.outlineWidth = outlineWidth;
    t.style.outlineColor = outlineColor;
    painter.Text(CanvasRect(), std::move(t));
}

}  // namespace hf
