#include "app/autoplayer.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"

namespace hf {

void Autoplayer::OnStart() { hero_ = GetScene().FindWithTag("Player"); }

Vec2 Autoplayer::ChooseDirection() const {
    Vec2 at = hero_->Position2D();
    std::vector<Vec2> threats;
    for (GameObject* e : GetScene().FindAllWithTag("Enemy"))
        if (Vec2 p = e->Position2D(); (p - at).LengthSquared() < 144) threats.push_back(p);
    Vec2 goal;
    bool haveGoal = false;
    float best = pickupRadius * pickupRadius;
    for (GameObject* p : GetScene().FindAllWithTag("Pickup")) {
        float d = (p->Position2D() - at).LengthSquared();
        if (d < best) best = d, goal = p->Position2D(), haveGoal = true;
    }
    // Try sixteen headings; keep the one that leaves the most room, nudged toward a pick-up and
    // along a slowly turning wander so an empty field still gets walked.
    Vec2 wander{std::cos(wander_), std::sin(wander_)};
    Vec2 choice = wander;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * kPi / 8;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 next = at + dir * lookAhead;
        float danger = 0;
        for (Vec2 t : threats) {
            float d = std::max(0.3f, Distance(t, next));
            if (d < dangerRadius) danger += (dangerRadius - d) * (dangerRadius - d);
        }
        float score = -danger * 4 + Dot(dir, wander) * 0.5f;
        if (haveGoal) score += Dot(dir, (goal - at).Normalized()) * 2;
        if (score > bestScore) bestScore = score, choice = dir;
    }
    return choice;
}

void Autoplayer::Tick(float dt) {
    InputSystem* input = InputSystem::Get();
    if (!input || !hero_) return;
    wander_ += dt * 0.35f;
    input->SetGamepadStick(ChooseDirection());
}

}  // namespace hf

namespace hf {

void AutoplayerModule::SceneLoaded(Scene& scene) {
    if (scene.FindWithTag("Player")) scene.CreateObject("Autoplayer").Add<Autoplayer>();
}

}  // namespace hf
