/*
 * Converts the screen's corners to world coordinates and sets the walls by them once, at the
 * start, so later camera changes don't move them.
 */
#include "enemies/camera_collider_controller.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace hf {

CameraColliderController::Limits CameraColliderController::GetLimits() {
    Limits l;
    Camera* cam = Camera::Main();
    // With no main camera the limits stay zero, and the walls gather around their parent's origin.
    if (!cam) return l;
    View view = cam->MakeView();
    Vec2 bottomLeft = cam->ScreenToWorldPoint({0, 0});
    Vec2 topRight = cam->ScreenToWorldPoint(view.screenSize);
    l.Left = bottomLeft.x;
    l.Bottom = bottomLeft.y;
    l.Right = topRight.x;
    l.Top = topRight.y;
    return l;
}

void CameraColliderController::OnStart() {
    Limits l = GetLimits();
    // Every wall sits one unit before its edge, as the level layout expects.
    if (rightWall) rightWall->transform.SetLocalPosition({l.Right - 1, 0, 0});
    // Subtracting 1 shifts towards lower coordinates on both sides: edges at 10 and -10 put the
    // walls at 9 and -11.
    if (leftWall) leftWall->transform.SetLocalPosition({l.Left - 1, 0, 0});
    if (upperWall) upperWall->transform.SetLocalPosition({0, l.Top - 1, 0});
    if (lowerWall) lowerWall->transform.SetLocalPosition({0, l.Bottom - 1, 0});
}

}  // namespace hf
