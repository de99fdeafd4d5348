#pragma once
// An orthographic camera. The one tagged "MainCamera" (else the first found) draws the world.
#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/view.h"

namespace hf {

class Camera : public Component {
public:
    float orthographicSize = 7;  // world units from the centre to the top edge
    Rect rect{0, 0, 1, 1};       // normalized viewport, y from the bottom
    Color backgroundColor = Color::Bytes(24, 24, 32);

    // The camera tagged "MainCamera" in the active scene, else the first camera; may be null.
    static Camera* Main();

    View MakeView() const;
    // Screen points are window pixels, origin bottom-left.
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return MakeView().ScreenToWorld(screen); }
    Vec2 WorldToScreenPoint(Vec2 world) const { return MakeView().WorldToScreen(world); }
};

// Moves its camera with a target each late tick. With a look-at target the view centres on that
// instead (a cut-scene can look at the boss while the camera still belongs to the hero).
class FollowCamera : public Component {
public:
    Handle<GameObject> follow;
    Handle<GameObject> lookAt;
    Vec2 offset;
    float smoothTime = 0;  // seconds to close most of the gap; 0 snaps

    void LateTick(float dt) override;
};

}  // namespace hf
