#pragma once
// A real level with stand-in weapons on the hero, for the offers, chests and end of run. The
// stand-ins follow the shared upgrade protocol, so they level, take slots and evolve like the
// real weapons will.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/scripted_ad_provider.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "progression/passive_item.h"
#include "progression/weapon_controller.h"
#include "scenes/level/level_scene.h"
#include "support/level_fixture.h"

namespace hf::test {

class TestWeapon : public WeaponController {
public:
    explicit TestWeapon(int id) : WeaponController(id) {}
    std::vector<std::string> told;  // what the runes told it
    void HeroSlowRaised(float amount) override { told.push_back("slow " + std::to_string(amount)); }
    void HeroAreaRaised(float amount, float area) override {
        told.push_back("area " + std::to_string(amount) + " " + std::to_string(area));
    }
};

class RunTest : public LevelTest {
protected:
    static constexpr int kTestLevelScene = 61;

    // Level 1 with a stand-in for each weapon id on the hero.
    void StartWith(int heroNumber, std::initializer_list<int> weaponIds) {
        std::vector<int> ids(weaponIds);
        engine.RegisterScene(kTestLevelScene, "TestLevel", [ids](Scene& s) {
            BuildLevel(s, 1);
            GameObject* h = s.FindWithTag("Player");
            // Only the stand-ins: the real weapons would change what the rolls can offer.
            for (WeaponController* real : h->GetAll<WeaponController>()) h->RemoveComponent(*real);
            for (int id : ids) h->Add<TestWeapon>(id);
        });
        engine.Settings().SetInt("SelectedHero", heroNumber);
        engine.LoadSceneNow(kTestLevelScene);
        Step();
        hero = engine.ActiveScene().FindWithTag("Player");
        health = hero->Get<CharHealth>();
        movement = hero->Get<CharMovement>();
        record = LevelUpUpgradeScript::Instance;
    }
    // Raises an owned or new weapon or item (offer id) to `level` through the dispatch.
    void RaiseTo(int offerId, int level) {
        while (record->GetLevelOfItem(offerId) < level) {
            int before = record->GetLevelOfItem(offerId);
            record->Upgrade(offerId);
            if (record->GetLevelOfItem(offerId) == before) break;  // evolved or maxed
        }
    }
    ScriptedAdProvider& ScriptAdverts() { return AdService::Get()->UseProvider<ScriptedAdProvider>(); }
    // Real seconds pass while the game is paused: frames of 0.02 s.
    void Wait(float realSeconds) { Step(int(realSeconds / 0.02f + 0.5f)); }
    static std::string LineOf(const Handle<LocalizedText>& t) { return t ? t->lineId : "<none>"; }

    LevelUpUpgradeScript* record = nullptr;
};

}  // namespace hf::test
