/*
 * Sets which layers ignore each other, then creates the Spawner and fills it from
 * data/spawner.toml. The starting values and the rate of each tier are shared by all levels, while
 * the enemies, mini bosses, boss, props and spawn band come from the section of the given level.
 * Most numbers fall back on what the new Spawner or SpawnRates already holds, so a missing entry
 * keeps the type's own default.
 */
#include "scenes/enemies/spawner_assembly.h"

#include <string>

#include "enemies/map_design_controller.h"
#include "enemies/spawner.h"
#include "platform/core/named_layers.h"
#include "platform/core/scene.h"
#include "platform/core/tuning.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"

namespace hf {

namespace {

void ApplyLayers() {
    const Tuning& t = Tuning::Load("data/layers.toml");
    for (size_t i = 0; i < t.Count("ignore"); ++i) {
        std::vector<std::string> pair = t.Strings("ignore." + std::to_string(i));
        // An entry that does not name exactly two layers is skipped.
        if (pair.size() == 2) IgnoreLayerCollision(LayerNamed(pair[0]), LayerNamed(pair[1]));
    }
    // The loop covers every layer, its own included, so objects on such a layer don't collide with
    // one another either.
    for (const std::string& alone : t.Strings("alone"))
        for (int other = 0; other < kLayerCount; ++other) IgnoreLayerCollision(LayerNamed(alone), other);
}

SpawnRates ReadRates(const Tuning& t, size_t tier) {
    const std::string k = "rates.tiers." + std::to_string(tier) + ".";
    // The row starts with the type's defaults, and a tier only has to list what differs.
    SpawnRates row;
    row.spawnCount = t.Int(k + "spawnCount", row.spawnCount, {0, 1000});
    row.enemySpawnTimeSet = t.Float(k + "enemySpawnTimeSet", row.enemySpawnTimeSet, {0.01f, 3600});
    // There are three outcomes: the word "off" stops mini bosses, a timer turns them on with its
    // numbers, and a tier with neither keeps the default state of SpawnRates.
    if (t.String(k + "miniBosses", "") == "off") {
        row.miniBosses = SpawnRates::MiniBosses::Off;
    } else if (t.Has(k + "miniBosses.timer")) {
        row.miniBosses = SpawnRates::MiniBosses::On;
        row.miniBossTimerSet = t.Float(k + "miniBosses.timer", row.miniBossTimerSet, {0.01f, 3600});
        row.miniBossSpawnCount = t.Int(k + "miniBosses.count", row.miniBossSpawnCount, {0, 100});
        row.miniBossTier = t.Int(k + "miniBosses.tier", row.miniBossTier, {1, Spawner::kMiniBossTiers});
    }
    return row;
}

}  // namespace

Spawner& BuildSpawner(Scene& scene, int level) {
    ApplyLayers();
    const Tuning& t = Tuning::Load("data/spawner.toml");
    const std::string lv = "level" + std::to_string(level) + ".";
    GameObject& root = scene.CreateObject("Spawner");
    Spawner& spawner = root.Add<Spawner>();
    spawner.spawnCount = t.Int("start.spawnCount", spawner.spawnCount, {0, 1000});
    spawner.enemySpawnTimeSet = t.Float("start.enemySpawnTimeSet", spawner.enemySpawnTimeSet, {0.01f, 3600});
    spawner.tierUpPerMinute = t.Int("start.tierUpPerMinute", spawner.tierUpPerMinute, {0, Spawner::kTiers});
    spawner.currentTier = t.Int("start.currentTier", spawner.currentTier, {1, Spawner::kTiers});
    // The keys in the data count tiers from 0, whereas currentTier above starts at 1.
    for (size_t i = 0; i < Spawner::kTiers; ++i) {
        spawner.tierTable[i] = ReadRates(t, i);
        spawner.tierEnemies[i] = t.Strings(lv + "tiers." + std::to_string(i));
    }
    for (size_t i = 0; i < Spawner::kMiniBossTiers; ++i)
        spawner.miniBossesTier[i] = t.Strings(lv + "miniBosses." + std::to_string(i));
    spawner.boss = t.String(lv + "boss", "");
    spawner.breakables = t.Strings(lv + "breakables");
    spawner.breakableSpawnerTimerSet =
        t.Float(lv + "breakableSpawnerTimerSet", spawner.breakableSpawnerTimerSet, {0.01f, 3600});
    spawner.trees = t.Strings(lv + "trees");
    spawner.maxTreeNumber = t.Int(lv + "maxTreeNumber", spawner.maxTreeNumber, {0, 1000});
    spawner.minX = t.Float(lv + "band.minX", spawner.minX, {0, 1000});
    spawner.maxX = t.Float(lv + "band.maxX", spawner.maxX, {0, 1000});
    spawner.minY = t.Float(lv + "band.minY", spawner.minY, {0, 1000});
    // Level 1's band spans the whole strip: a hero at its edge still meets the horde from both sides.
    spawner.maxY = level == 1 ? MapDesignController::kChunkSize / 2 : t.Float(lv + "band.maxY", spawner.maxY, {0, 1000});
    // The clock texts are looked up just once, so the HUD has to be in the scene before this runs.
    // If an object is not found, the pointer is left as it was.
    if (GameObject* minutes = scene.Find("HUD/RunClock/Minutes")) spawner.minuteTmp = minutes->Get<Text>();
    if (GameObject* seconds = scene.Find("HUD/RunClock/Seconds")) spawner.secondsTmp = seconds->Get<Text>();
    return spawner;
}

}  // namespace hf
