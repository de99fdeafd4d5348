#include "app/autoplayer.h"

#include "hero/find_hero.h"
#include "platform/ads/house_advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/ui/button.h"
#include "progression/level_up_upgrade_script.h"
#include "run_end/end_game_controller.h"

namespace hf {

void Autoplayer::OnStart() {
    hero_ = FindHeroObject(GetScene());
    if (auto* body = hero_ ? hero_->Get<CircleCollider2D>() : nullptr) bodyHeight_ = body->offset.y;
    if (hero_) spawnPoint_ = hero_->Child("SpawnPoint");
}

bool Autoplayer::AnswerScreens() {
    // A house advert sits over every other screen: a rewarded one is watched to the end (it
    // pays for the revive), an interstitial is closed at once.
    if (HouseAdvert* advert = GetScene().FindComponent<HouseAdvert>()) {
        if (advert->Format() == AdFormat::Interstitial || advert->Finished()) advert->Close();
        return true;
    }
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
    ReportRun();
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
    const Stance stance = ChooseStance();
    Vec2 stick = ChooseDirection(stance);
    // A volley along the stick is due: point it at the horde for the frames it takes.
    if (Vec2 aim = AimForVolley(); aim.LengthSquared() > 0) stick = aim;
    input->SetGamepadStick(stick);
}

}  // namespace hf

namespace hf {

void AutoplayerModule::SceneLoaded(Scene& scene) {
    if (firstSceneLoaded_) return;
    firstSceneLoaded_ = true;
    if (FindHeroObject(scene)) scene.CreateObject("Autoplayer").Add<Autoplayer>().careless = careless_;
}

}  // namespace hf
