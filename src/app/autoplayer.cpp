#include "app/autoplayer.h"

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "hero/game_ids.h"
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
}

// Prefers raising owned weapons toward their evolution, then new weapons, then the items that
// keep a fighter alive and hitting (in this order), then the rest.
int Autoplayer::OfferScore(int id) const {
    using namespace ids;
    static constexpr int kItemOrder[] = {
        kMelenirStone, kArmor,      kBracersOfPower, kManaRune,       kStrengthRune,      kCurseRune,   kWhetstone,
        kBootsOfSpeed, kBookOfLore, kMagnet,         kAlchemistsBook, kGlovesOfSwiftness, kPouchOfGreed};
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    auto* health = hero_ ? hero_->Get<CharHealth>() : nullptr;
    if (id == LevelUpUpgradeScript::kHealthPotionOffer)
        return health && health->Health < health->MaxHealth * 0.5f ? 40 : 5;
    if (id == LevelUpUpgradeScript::kGoldOffer) return 4;
    int level = run ? run->GetLevelOfItem(id) : 0;
    if (IsWeapon(id)) return level > 0 ? 100 + level : 60;
    for (int rank = 0; rank < kItemCount; ++rank)
        if (ItemOffer(kItemOrder[rank]) == id) return (level > 0 ? 50 + level : 35) - rank;
    return 0;
}

void Autoplayer::PickOffer() {
    LevelUpUpgradeScript* run = LevelUpUpgradeScript::Instance;
    const int ids[3] = {run->ButtonId(1), run->ButtonId(2), run->ButtonId(3)};
    int best = 0;
    if (!careless)
        for (int i = 1; i < 3; ++i)
            if (OfferScore(ids[i]) > OfferScore(ids[best])) best = i;
    if (best == 0)
        run->Button1();
    else if (best == 1)
        run->Button2();
    else
        run->Button3();
    run->UpgradeSelectedButton();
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
    if (firstSceneLoaded_) return;
    firstSceneLoaded_ = true;
    if (FindHeroObject(scene)) scene.CreateObject("Autoplayer").Add<Autoplayer>().careless = careless_;
}

}  // namespace hf
