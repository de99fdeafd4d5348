/*
 * Runs the level from one clock and three countdowns. Tick advances the clock first, so a minute
 * change raises the tier and loads its table row before that frame's waves are considered. Each
 * countdown that runs out spawns its group and starts again from its set value. Every spawn picks
 * a template name, finds a point relative to the hero by the scene's layout, and instantiates
 * there; without a hero or a known layout nothing is placed.
 */
#include "enemies/spawner.h"

#include <cmath>

#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace hf {

namespace {
// Pads to at least two digits: 7 gives "07", 12 gives "12", and 100 stays "100".
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    return value <= 9 ? "0" + digits : digits;
}

// The result points into the list, so it holds only while that list is unchanged. An empty list
// gives null and one warning for each kind of list.
const std::string* PickFrom(const std::vector<std::string>& list, const char* what) {
    if (list.empty()) {
        Log::WarnOnce(std::string("spawner-empty-") + what, "the spawner has no templates for ", what);
        return nullptr;
    }
    return &list[size_t(Rng().Range(0, int(list.size()) - 1))];
}
}  // namespace

void Spawner::OnCreate() {
    Instance = this;
}

void Spawner::OnDestroy() {
    // The check keeps a spawner that is destroyed after another took over from clearing the newer
    // one's pointer.
    if (Instance == this) Instance = nullptr;
}

void Spawner::OnStart() {
    enemySpawnTime = enemySpawnTimeSet;  // the first wave keeps the scene's wait, before the table applies
    player = FindHeroObject(GetScene());
    UpdateSpawnRates();
    breakableSpawnerTimer = breakableSpawnerTimerSet;
    sceneNumber = GetScene().BuildIndex();
    // Comes last because passing minute 20 here spawns the boss, which needs the player and
    // sceneNumber. It also runs after the first rates are applied, so the skipped minutes' rows
    // replace them.
    for (; skipMinutesAtStart > 0; --skipMinutesAtStart) MinutePassed();
}

void Spawner::Tick(float dt) {
    // Time is added until the total exceeds 60, and the following frame turns the minute instead.
    if (seconds <= 60)
        seconds += dt;
    else
        MinutePassed();
    ShowTime();

    if (enemySpawnTime > 0)
        enemySpawnTime -= dt;
    else
        SpawnEnemies();

    if (canSpawnMiniBoss) {
        if (miniBossTimer > 0) {
            miniBossTimer -= dt;
        } else {
            SpawnMiniBoss(miniBossTier);
            miniBossTimer = miniBossTimerSet;
        }
    }

    if (breakableSpawnerTimer > 0)
        breakableSpawnerTimer -= dt;
    else
        SpawnBreakable();
}

void Spawner::MinutePassed() {
    minutes += 1;
    if (currentTier <= 18) currentTier += tierUpPerMinute;  // 1 to 19 by minute 18, then it stays
    // Listeners see the new minute and tier, but still the previous wave rates and seconds.
    minutePassed.Invoke();
    UpdateSpawnRates();
    seconds = 0;  // this frame's time is not added
    // Clearing the flag keeps the boss to one spawn even if the minutes are set back and reach 20
    // again.
    if (minutes == kBossMinute && canSpawnBoss) {
        SpawnBoss();
        canSpawnBoss = false;
    }
}

void Spawner::ShowTime() {
    // For the one frame past 60 seconds the seconds read "60".
    if (minuteTmp) minuteTmp->SetText(TwoDigits(minutes));
    if (secondsTmp) secondsTmp->SetText(TwoDigits(int(std::floor(seconds))));
}

void Spawner::UpdateSpawnRates() {
    if (currentTier < 1 || currentTier > kTiers) return;
    // Tiers count from 1 and the array from 0, so tier 1 reads entry 0.
    const SpawnRates& row = tierTable[size_t(currentTier - 1)];
    spawnCount = row.spawnCount;
    enemySpawnTimeSet = row.enemySpawnTimeSet;  // the running countdown finishes first
    // A row marked Same leaves the mini-boss settings and their running countdown alone.
    if (row.miniBosses == SpawnRates::MiniBosses::On) {
        canSpawnMiniBoss = true;
        // The row is applied at each minute change, even when the tier no longer rises, so an On
        // row restarts the wait. With 25 seconds, groups come about 25 and 50 seconds into the
        // minute, and the next minute begins a fresh 25.
        miniBossTimer = miniBossTimerSet = row.miniBossTimerSet;
        miniBossSpawnCount = row.miniBossSpawnCount;
        miniBossTier = row.miniBossTier;
    } else if (row.miniBosses == SpawnRates::MiniBosses::Off) {
        canSpawnMiniBoss = false;
    }
}

// ---- waves ------------------------------------------------------------------------------------

void Spawner::SpawnEnemies() {
    if (currentTier >= 1 && currentTier <= kTiers) {
        const std::vector<std::string>& kinds = tierEnemies[size_t(currentTier - 1)];
        // Kind and position are drawn anew for each enemy, so one wave can mix kinds and come from
        // several sides.
        for (int i = 0; i < spawnCount; ++i)
            if (const std::string* kind = PickFrom(kinds, "a tier")) SpawnEnemy(*kind);
    }
    // Restarts even if nothing could be spawned, otherwise Tick would try again every frame.
    enemySpawnTime = enemySpawnTimeSet;
}

GameObject* Spawner::SpawnEnemy(const std::string& enemy) {
    Vec2 at;
    return PlaceAroundHero(at) ? PlaceAt(enemy, at) : nullptr;
}

void Spawner::SpawnMiniBoss(int tier) {
    if (tier < 1 || tier > kMiniBossTiers) return;
    const std::vector<std::string>& kinds = miniBossesTier[size_t(tier - 1)];
    for (int i = 0; i < miniBossSpawnCount; ++i)
        if (const std::string* kind = PickFrom(kinds, "a mini-boss tier")) SpawnMiniBossLast(*kind);
}

GameObject* Spawner::SpawnMiniBossLast(const std::string& miniBoss) {
    Vec2 at;
    return PlaceAroundHero(at) ? PlaceAt(miniBoss, at) : nullptr;
}

void Spawner::SpawnBoss() {
    Vec2 at;
    // On the strip the boss comes from the right only. The point is filled in only when placement
    // succeeds, hence the test before it is used.
    bool placed = IsStrip() ? PlaceOnStrip(at, true) : IsOpen() && PlaceInSectors(at);
    if (placed) PlaceAt(boss, at);
}

void Spawner::SpawnBreakable() {
    Vec2 at;
    if (IsStrip()) {
        if (const std::string* prop = PickFrom(breakables, "breakables"); prop && PlaceOnStrip(at, false))
            PlaceAt(*prop, at);
    } else if (IsOpen()) {
        if (const std::string* prop = PickFrom(breakables, "breakables"); prop && PlaceInSectors(at))
            PlaceAt(*prop, at);
        // The limit is on trees planted over the run: the count rises with each planting and
        // nothing here lowers it.
        if (treeNumber < maxTreeNumber)
            if (const std::string* tree = PickFrom(trees, "trees"); tree && PlaceInSectors(at)) {
                PlaceAt(*tree, at);
                treeNumber += 1;
            }
    }
    breakableSpawnerTimer = breakableSpawnerTimerSet;
}

// ---- placement --------------------------------------------------------------------------------

bool Spawner::PlaceAroundHero(Vec2& out) {
    if (IsStrip()) return PlaceOnStrip(out, false);
    if (IsOpen()) return PlaceInSectors(out);
    return false;
}

bool Spawner::PlaceOnStrip(Vec2& out, bool rightOnly) {
    if (!player) return false;
    Vec2 p = player->Position2D();
    // rightOnly settles the side without a random draw.
    bool right = rightOnly || Rng().Range(0, 1) == 1;
    // With the default band and the hero at x 100, the right side gives 115 to 120 and the left 80
    // to 85.
    out.x = right ? Rng().Range(p.x + minX, p.x + maxX) : Rng().Range(p.x - maxX, p.x - minX);
    out.y = Rng().Range(-maxY, maxY);  // across the strip, not around the hero
    return true;
}

bool Spawner::PlaceInSectors(Vec2& out) {
    if (!player) return false;
    Vec2 p = player->Position2D();
    // A cross around the inner rectangle; its corners never get anything.
    switch (Rng().Range(1, 4)) {
        // Each arm has the same chance whatever its area. With the default band and the hero at
        // (0, 0), left spans x -20 to -15 and y -9 to 9, while above spans x -15 to 15 and y 9 to
        // 13.
        case 1:  // left
            out = {Rng().Range(p.x - maxX, p.x - minX), Rng().Range(p.y - minY, p.y + minY)};
            break;
        case 2:  // right
            out = {Rng().Range(p.x + minX, p.x + maxX), Rng().Range(p.y - minY, p.y + minY)};
            break;
        case 3:  // above
            out = {Rng().Range(p.x - minX, p.x + minX), Rng().Range(p.y + minY, p.y + maxY)};
            break;
        default:  // below
            out = {Rng().Range(p.x - minX, p.x + minX), Rng().Range(p.y - maxY, p.y - minY)};
            break;
    }
    return true;
}

GameObject* Spawner::PlaceAt(const std::string& templateName, Vec2 at) {
    return GetScene().Instantiate(templateName, {at.x, at.y, 0});
}

}  // namespace hf
