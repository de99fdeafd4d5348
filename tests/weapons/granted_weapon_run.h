#pragma once
// For weapons no hero starts with: a level run with the weapon granted by its offer id at the
// start, played by the autoplayer (headless) or drawn in a real window for a picture. Both are
// for a person to read or look at and run only when asked through an environment variable.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/enemy_movement.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "support/bot_game.h"
#include "weapons/sword/sword_controller.h"

namespace hf::test {

// The folder named by `variable`, or empty.
inline std::string AskedFolder(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v ? std::string(v) : std::string();
}

struct GrantedRun {
    int kills = 0, heroLevel = 0, weaponLevel = 0;
    float heroHealth = 0;
    std::string outcome;
};

// Dovizaz on level 1 with his sword put away and `weaponId` granted, played by the autoplayer
// for `seconds` (or until the run ends).
inline GrantedRun PlayWithWeapon(int weaponId, uint64_t seed, float seconds) {
    BotGame game(seed, 1);
    Engine& engine = game.engine;
    engine.Frame(1.0f / 60);
    GrantedRun run;
    LevelUpUpgradeScript* record = LevelUpUpgradeScript::Instance;
    if (!record) return run;
    if (auto* sword = record->Hero()->Object().Get<SwordController>()) sword->activateSword = false;
    record->Upgrade(weaponId);
    for (long f = 0; f < long(seconds * 60); ++f) {
        engine.Frame(1.0f / 60);
        if (engine.ActiveSceneIndex() != 1 || !LevelUpUpgradeScript::Instance) break;
        record = LevelUpUpgradeScript::Instance;
        run.kills = record->enemiesKilled;
        run.heroLevel = record->Hero()->level;
        run.heroHealth = record->Hero()->Health;
        if (const WeaponController* w = record->Weapon(weaponId)) run.weaponLevel = w->currentLevel;
        const std::string outcome = engine.report.Get("outcome");
        if (outcome == "\"defeat\"" || outcome == "\"victory\"") break;
    }
    run.outcome = engine.report.Get("outcome");
    if (run.outcome.empty() || run.outcome == "\"running\"") run.outcome = "timeout";
    return run;
}

// A windowed level 1 with Dovizaz and a ring of still, sturdy goblins around him.
class WindowedLevel {
public:
    explicit WindowedLevel(std::string folder) : folder_(std::move(folder)) {
        Options options;
        std::string error;
        ok_ = InstallDesktop(engine, options, &error);
        EXPECT_TRUE(ok_) << error;
        if (!ok_) return;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
        engine.LoadSceneNow(1);
        Step(2);
        const Vec2 at[] = {{7, 1}, {6, -3}, {-7, 2}, {-5, -4}, {3, 5}, {9, -1}};
        for (Vec2 p : at)
            if (GameObject* e = engine.ActiveScene().Instantiate("l1_goblin", {p.x, p.y, 0})) {
                auto* m = e->Get<EnemyMovement>();
                m->MaxHealth = m->Health = 1e6f;
                m->speed = 0;
            }
    }
    bool Ok() const { return ok_; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    }
    LevelUpUpgradeScript& Record() { return *LevelUpUpgradeScript::Instance; }
    GameObject& Hero() { return *engine.ActiveScene().FindWithTag("Player"); }
    void Shot(const std::string& name) { EXPECT_TRUE(Renderer::Get()->SavePng(folder_ + "/" + name + ".png")) << name; }

    Engine engine;

private:
    std::string folder_;
    bool ok_ = false;
};

}  // namespace hf::test
