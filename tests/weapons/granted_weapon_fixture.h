#pragma once
// For the weapons no hero starts with: a quiet level (no waves, a hero without a weapon) where
// a test grants the weapon by its offer id and places still enemies and props where it wants;
// a bot run in which only the granted weapon fights; and pictures for a person to look at.
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "app/game_app.h"
#include "app/presentation.h"
#include "enemies/breakables.h"
#include "enemies/enemy_fixture.h"
#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/weapon_controller.h"
#include "support/bot_game.h"

namespace hf::test {

class GrantedWeaponTest : public EnemyTest {
protected:
    // Takes offer `id` `times` times, as the level-up and chest screens do.
    template <class Controller>
    Controller& Grant(int id, int times = 1) {
        for (int i = 0; i < times; ++i) LevelUpUpgradeScript::Instance->Upgrade(id);
        Controller* c = hero->Get<Controller>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // An enemy that stands where it is put, with plenty of health.
    EnemyMovement& StillEnemy(Vec2 at, float maxHealth = 100000, std::string_view kind = "l1_ogre") {
        EnemyMovement& e = Enemy(kind, at, maxHealth);
        e.Health = maxHealth;
        e.speed = e.baseSpeed = 0;
        return e;
    }
    Breakables& Prop(Vec2 at, float health = 100000) {
        Breakables& p = *Place("Crate", at).Get<Breakables>();
        p.health = health;
        return p;
    }
    void Seconds(float s) { Step(int(s / 0.02f + 0.5f)); }
};

// How a bot run with one weapon ended.
struct BotRunResult {
    int kills = 0;
    int heroLevel = 0;
    int weaponLevel = 0;
    std::string outcome;  // "victory", "defeat" or "timeout"
};

// Plays `seconds` of a level with the autoplayer, the hero (Dovizaz) carrying only weapon
// `weaponId`: it is granted at the start and every other weapon controller is switched off, so
// the kills are the granted weapon's. The bot still takes offers as it likes.
inline BotRunResult BotRunWith(int weaponId, uint64_t seed, int level, float seconds) {
    BotGame game(seed, level);
    Engine& engine = game.engine;
    const float dt = 1.0f / 60;
    engine.Frame(dt);
    BotRunResult result;
    GameObject* hero = engine.ActiveScene().FindWithTag("Player");
    if (!hero || !LevelUpUpgradeScript::Instance) return result;
    for (WeaponController* w : hero->GetAll<WeaponController>())
        if (w->weaponId != weaponId) w->SetEnabled(false);
    LevelUpUpgradeScript::Instance->Upgrade(weaponId);
    const long frames = long(seconds / dt);
    for (long f = 0; f < frames && engine.ActiveSceneIndex() == level; ++f) {
        engine.Frame(dt);
        if (LevelUpUpgradeScript::Instance) {
            result.kills = LevelUpUpgradeScript::Instance->enemiesKilled;
            result.weaponLevel = LevelUpUpgradeScript::Instance->GetLevelOfItem(weaponId);
        }
        if (GameObject* h = engine.ActiveScene().FindWithTag("Player"))
            if (auto* health = h->Get<CharHealth>()) result.heroLevel = health->level;
    }
    std::string outcome = engine.report.Get("outcome");
    if (outcome.size() >= 2 && outcome.front() == '"') outcome = outcome.substr(1, outcome.size() - 2);
    result.outcome = outcome.empty() || outcome == "running" ? "timeout" : outcome;
    return result;
}

// Pictures of a weapon in a real window, written only when HF_WEAPON_SHOTS names a folder (run
// under xvfb-run). The hero stands on level 1 with the horde coming and cannot fall.
class WeaponShots {
public:
    static const char* Folder() {
        const char* dir = std::getenv("HF_WEAPON_SHOTS");
        return dir && *dir ? dir : nullptr;
    }
    explicit WeaponShots(int level = 1, uint64_t seed = 5) : engine(Config(seed)) {
        Options options;
        std::string error;
        ok = InstallDesktop(engine, options, &error);
        EXPECT_TRUE(ok) << error;
        if (!ok) return;
        SetUpGame(engine, options);
        engine.Settings().SetInt("SelectedHero", 1);
        engine.LoadSceneNow(level);
        Step(1);
        hero = engine.ActiveScene().FindWithTag("Player");
        if (!hero) return;
        for (WeaponController* w : hero->GetAll<WeaponController>()) w->SetEnabled(false);
        if (auto* health = hero->Get<CharHealth>()) health->MaxHealth = health->Health = 1e9f;
    }
    // Switches on weapon `weaponId` and raises it to `level`.
    void Grant(int weaponId, int level) {
        for (WeaponController* w : hero->GetAll<WeaponController>())
            if (w->weaponId == weaponId) w->SetEnabled(true);
        for (int i = 0; i < level; ++i) LevelUpUpgradeScript::Instance->Upgrade(weaponId);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    }
    void Shot(const std::string& name) {
        Step(1);
        EXPECT_TRUE(Renderer::Get()->SavePng(std::string(Folder()) + "/" + name + ".png")) << name;
    }

    Engine engine;
    GameObject* hero = nullptr;
    bool ok = false;

private:
    static EngineConfig Config(uint64_t seed) {
        EngineConfig c;
        c.seed = seed;
        return c;
    }
};

}  // namespace hf::test
