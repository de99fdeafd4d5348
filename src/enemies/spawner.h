#pragma once
// The level's clock and what comes for the hero: waves of the current tier's enemies, groups of
// mini-bosses, the boss at minute 20 and breakable props, all placed in a band just outside the
// view. The tier rises every minute; its row of the tier table sets the wave size and rate and
// switches mini-bosses on or off. Shows the run time on the HUD and counts the minutes.
//
// Placement: level 1 is a horizontal strip (left or right of the hero, y within +-maxY of the
// strip's middle); levels 2 and 3 are open, with four sectors around the hero.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hf {

class Text;

// One row of the tier table (assets/data/spawner.toml).
struct SpawnRates {
    enum class MiniBosses { Same, On, Off };
    int spawnCount = 2;
    float enemySpawnTimeSet = 1;
    MiniBosses miniBosses = MiniBosses::Same;
    float miniBossTimerSet = 25;  // when On: seconds to the first group and between groups
    int miniBossSpawnCount = 1;
    int miniBossTier = 1;
};

class Spawner : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    static inline Spawner* Instance = nullptr;
    static constexpr int kTiers = 20, kMiniBossTiers = 5, kBossMinute = 20;

    Handle<Text> minuteTmp;
    Handle<Text> secondsTmp;
    int minutes = 0;
    float seconds = 0;
    int tierUpPerMinute = 1;
    int currentTier = 1;
    int spawnCount = 3;
    float enemySpawnTimeSet = 5;
    float enemySpawnTime = 0;
    bool canSpawnBoss = true;
    // tierEnemies[0] holds tier 1's templates, up to tier 20; likewise the mini-boss tiers 1 to 5.
    std::array<std::vector<std::string>, kTiers> tierEnemies;
    std::array<std::vector<std::string>, kMiniBossTiers> miniBossesTier;
    std::array<SpawnRates, kTiers> tierTable;
    std::vector<std::string> breakables;
    float breakableSpawnerTimerSet = 6;
    float breakableSpawnerTimer = 0;
    float miniBossTimer = 0;
    float miniBossTimerSet = 0;
    bool canSpawnMiniBoss = false;
    int miniBossSpawnCount = 0;
    int miniBossTier = 0;
    std::string boss;
    // The spawn band, as distances from the hero (world units).
    float minX = 15, maxX = 20, minY = 9, maxY = 13;
    Handle<GameObject> player;
    int sceneNumber = 0;
    int maxTreeNumber = 0;
    int treeNumber = 0;
    std::vector<std::string> trees;

    // Development: minutes passed at once after the first frame (the clock as it would stand).
    int skipMinutesAtStart = 0;

    // What the horde tells the end of the run; the level scene wires both.
    Event<> minutePassed;  // one more whole minute survived
    Event<> bossDied;      // the boss fell (the boss's EnemyMovement tells it here)

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Tick(float dt) override;

    void UpdateSpawnRates();
    void SpawnEnemies();
    GameObject* SpawnEnemy(const std::string& enemy);
    void SpawnMiniBoss(int tier);
    GameObject* SpawnMiniBossLast(const std::string& miniBoss);
    void SpawnBreakable();
    // What a minute change does; the clock calls it, and development tools jump the clock with it.
    void MinutePassed();

private:
    void ShowTime();
    bool PlaceAroundHero(Vec2& out);
    bool PlaceOnStrip(Vec2& out, bool rightOnly);
    bool PlaceInSectors(Vec2& out);
    GameObject* PlaceAt(const std::string& templateName, Vec2 at);
    void SpawnBoss();
    bool IsStrip() const { return sceneNumber == 1; }
    // Level 3 takes level 2's open placement, with its own tiers and boss.
    bool IsOpen() const { return sceneNumber == 2 || sceneNumber == 3; }
};

}  // namespace hf
