#pragma once
// Keeps a world canvas at the hero: it renders through the main camera and its element moves to
// the hero every frame.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace hf {

class CameraSetterForCanvas : public Component {
public:
    Handle<Canvas> canvas;
    Handle<RectTransform> rectTransform;  // the element moved
    Handle<GameObject> player;            // the hero (hero/find_hero.h)

    void OnCreate() override;
    void Tick(float dt) override;
};

}  // namespace hf
