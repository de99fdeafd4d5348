#include "app/autoplayer.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "hero/char_health.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"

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

// Prefers raising owned weapons toward their evolution, then new weapons, then items.
int Autoplayer::OfferScore(int id) const {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    auto* health = hero_ ? hero_->Get<CharHealth>() : nullptr;
    if (id == LevelUpUpgradeScript::kHealthPotionOffer) return health && health->Health < health->MaxHealth * 0.5f ? 40 : 5;
    if (id == LevelUpUpgradeScript::kGoldOffer) return 4;
    int level = run ? run->GetLevelOfItem(id) : 0;
    if (id >= 1 && id <= 13) return level > 0 ? 100 + level : 60;
    if (id >= 14 && id <= 26) return level > 0 ? 45 + level : 35;
    return 0;
}

void Autoplayer::PickOffer() {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    const int ids[3] = {run->button1ID, run->button2ID, run->button3ID};
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (OfferScore(ids[i]) > OfferScore(ids[best])) best = i;
    if (best == 0) run->Button1();
    else if (best == 1) run->Button2();
    else run->Button3();
    run->UpgradeSelectedButton();
}

bool Autoplayer::AnswerScreens() {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    EndGameController* end = EndGameController::Instance;
    bool offers = run && run->OfferScreenOpen(), chest = run && run->ChestScreenOpen();
    bool ending = end && end->endGameScreen && end->endGameScreen->ActiveSelf();
    if (!offers && !chest && !ending) {
        screenFrames_ = 0;
        return false;
    }
    // A player takes a moment: let the rolls and reveals finish first.
    if (++screenFrames_ < 12) return true;
    if (offers) {
        PickOffer();
    } else if (chest) {
        if (run->acceptButton && run->acceptButton->interactable) run->AcceptRandomedItem();
    } else if (end->reviveScreen && end->reviveScreen->ActiveInHierarchy()) {
        end->ReviveButton();
    } else if (end->finishScreen && end->finishScreen->ActiveInHierarchy() && !end->Leaving()) {
        end->TurnToMenuButton(1);
    }
    screenFrames_ = 0;
    return true;
}

void Autoplayer::Tick(float dt) {
    InputSystem* input = InputSystem::Get();
    if (!input || !hero_) return;
    if (AnswerScreens()) {
        input->SetGamepadStick({});
        return;
    }
    wander_ += dt * 0.35f;
    input->SetGamepadStick(ChooseDirection());
}

}  // namespace hf

namespace hf {

void AutoplayerModule::SceneLoaded(Scene& scene) {
    if (scene.FindWithTag("Player")) scene.CreateObject("Autoplayer").Add<Autoplayer>();
}

}  // namespace hf
