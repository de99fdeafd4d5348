/*
 * Looks up the main camera and the hero once, at creation; Tick does nothing while the hero or the
 * element is missing.
 */
#include "menus/camera_setter_for_canvas.h"

#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace hf {

void CameraSetterForCanvas::OnCreate() {
    if (canvas)
        if (GameObject* cam = GetScene().FindWithTag("MainCamera")) canvas->worldCamera = cam->Get<Camera>();
    player = FindHeroObject(GetScene());
}

void CameraSetterForCanvas::Tick(float) {
    if (!rectTransform || !player) return;
    // Runs every frame because the position is copied, not linked.
    rectTransform->GetTransform().SetLocalPosition(player->transform.Position());
}

}  // namespace hf
