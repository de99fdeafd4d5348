/*
 * Picks the camera that draws the world, turns its settings and position into a View, and eases a
 * following camera toward its target.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace hf {

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    Engine& e = Engine::Get();
    if (e.ActiveSceneIndex() < 0) return nullptr;
    Scene& scene = e.ActiveScene();
    if (GameObject* o = scene.FindWithTag("MainCamera"))
        if (Camera* c = o->Get<Camera>(); c && c->IsLive()) return c;
    return scene.FindComponent<Camera>();
}

View Camera::MakeView() const {
    View v;
    v.screenSize = Screen::Size();
    v.center = GetTransform().Position2D();
    v.orthographicSize = orthographicSize;
    v.viewport = rect;
    return v;
}

void FollowCamera::LateTick(float dt) {
    GameObject* target = lookAt ? lookAt.Get() : follow.Get();
    if (!target) return;
    Vec2 goal = target->Position2D() + offset;
    Vec2 now = Position2D();
    if (smoothTime <= 0 || dt <= 0) {
        SetPosition2D(goal);
        return;
    }
    // The share closed does not depend on the frame rate: after smoothTime seconds e^-3, about 5%,
    // of the gap to a still target is left. With dt 0.1 and smoothTime 0.3, t is 1 - e^-1, about
    // 0.63.
    float t = 1 - std::exp(-dt * 3 / smoothTime);
    SetPosition2D(Lerp(now, goal, t));
}

}  // namespace hf
