#pragma once
// A real level scene headless, with the spawner's waves held back so that each test places the
// enemies, pick-ups and props it needs (from the game's own templates) and counts what it sees.
#include <string>
#include <string_view>

#include "enemies/enemy_movement.h"
#include "enemies/spawner.h"
#include "platform/audio/audio_system.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/level_fixture.h"

namespace hf::test {

class EnemyTest : public LevelTest {
protected:
    // Loads the level and its first frame, then stops the spawner. The hero (number 0) carries
    // no weapon, so only the test's own hits touch the enemies.
    void StartQuiet(int level = 2) {
        Start(level, 0);
        spawner = Spawner::Instance;
        if (spawner) spawner->SetEnabled(false);
    }
    Scene& scene() { return engine.ActiveScene(); }

    GameObject& Place(std::string_view templateName, Vec2 at) {
        GameObject* o = scene().Instantiate(templateName, {at.x, at.y, 0});
        EXPECT_NE(o, nullptr) << templateName;
        return *o;
    }
    // An enemy of the given kind with round numbers of the test's own, started by one frame.
    EnemyMovement& Enemy(std::string_view kind, Vec2 at, float maxHealth = 1000) {
        EnemyMovement& e = *Place(kind, at).Get<EnemyMovement>();
        e.MaxHealth = maxHealth;
        Step();
        return e;
    }
    // Live objects built from a template (a template's root carries its name).
    int Count(std::string_view name) {
        int n = 0;
        for (auto& o : engine.ActiveScene().Objects())
            if (o->name == name && !o->IsDestroying() && o->ActiveInHierarchy()) ++n;
        return n;
    }
    int Sounds(std::string_view clip) {
        AudioSystem* audio = engine.FindModule<AudioSystem>();
        return audio ? audio->PlayCount(clip) : 0;
    }
    // Hits with a plain amount: no critical chance and no push.
    static void Hit(EnemyMovement& e, float amount) { e.TakeDamage(amount, {0, 0}, 0, 0, false, 0); }
    // Moves the engine's random source on until its next two draws from 1 to 100 make `want` true.
    template <class Want>
    void RollUntil(Want want) {
        for (int i = 0; i < 100000; ++i) {
            Random copy = engine.random;
            int first = copy.Range(1, 100), second = copy.Range(1, 100);
            if (want(first, second)) return;
            engine.random.Range(1, 100);
        }
        FAIL() << "no such roll";
    }

    Spawner* spawner = nullptr;
};

}  // namespace hf::test
