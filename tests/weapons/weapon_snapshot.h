#pragma once
// Pictures of a weapon in play for a person to look at, drawn in a real window: written only
// when HF_WEAPON_SHOTS names a folder (run under xvfb-run); the test is skipped otherwise.
//
//     WeaponSnapshot shot(7);                  // Ravenlord on level 1
//     if (!shot.ready) GTEST_SKIP() << shot.why;
//     shot.Grant(ids::kFireCloak, 1);          // through the offer dispatch
//     shot.Play(8);                            // seconds of the horde, offers dismissed
//     shot.Save("fire_cloak_1");
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"

namespace hf::test {

class WeaponSnapshot {
public:
    explicit WeaponSnapshot(int heroNumber) {
        const char* dir = std::getenv("HF_WEAPON_SHOTS");
        if (!dir || !*dir) {
            why = "set HF_WEAPON_SHOTS (and a display) to write the pictures";
            return;
        }
        folder = dir;
        Options options;
        if (!InstallDesktop(engine, options, &why)) return;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", heroNumber);
        engine.LoadSceneNow(1);
        Step(2);
        record = LevelUpUpgradeScript::Instance;
        hero = engine.ActiveScene().FindWithTag("Player");
        if (!record || !hero) return;
        // The pictures are of the weapon, not of the hero's end.
        if (auto* h = hero->Get<CharHealth>()) h->MaxHealth = h->Health = 1e6f;
        ready = true;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    }
    void Grant(int offerId, int times) {
        for (int i = 0; i < times; ++i) record->Upgrade(offerId);
    }
    // Plays on with the hero standing still; level-up offers and chests are closed unanswered.
    void Play(float seconds) {
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            if (record->OfferScreenOpen() || record->ChestScreenOpen()) record->Upgrade(0);
            Step(1);
        }
    }
    void Save(const std::string& name) {
        Step(2);
        EXPECT_TRUE(Renderer::Get()->SavePng(folder + "/" + name + ".png")) << name;
    }

    Engine engine;
    bool ready = false;
    std::string why;
    std::string folder;
    LevelUpUpgradeScript* record = nullptr;
    GameObject* hero = nullptr;
};

}  // namespace hf::test
