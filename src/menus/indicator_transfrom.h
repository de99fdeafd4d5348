#pragma once
// Resets an indicator's rectangle to fill its anchors (bound to a control or an animation).
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/rect_transform.h"

namespace hf {

class IndicatorTransfrom : public Component {
public:
    ~IndicatorTransfrom() override;
    Handle<RectTransform> rectTransform;  // the element whose offsets are reset

    void SetRectTransform();
};

}  // namespace hf
