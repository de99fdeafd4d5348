/*
 * Counts down to each throw, then starts a routine that places a marker and later the impact at
 * one remembered spot. The first throw waits a full interval, and no new one starts once the enemy
 * is dead.
 */
#include "enemies/cyclops.h"

#include "enemies/enemy_movement.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"

namespace hf {

void Cyclops::OnStart() {
    boulderTimer = boulderTimerSet;
    player = FindHeroObject(GetScene());
    if (!enemyMovement) enemyMovement = Object().Get<EnemyMovement>();
}

void Cyclops::Tick(float dt) {
    if (!enemyMovement || enemyMovement->dead) return;
    if (boulderTimer > 0) {
        boulderTimer -= dt;
    } else {
        StartRoutine(SpawnBoulder());
        boulderTimer = boulderTimerSet;
    }
}

Routine Cyclops::SpawnBoulder() {
    if (!player) co_return;
    // This member is shared by all throws, so boulderTimerSet must stay above the two-second wait
    // or a new throw would move the pending impact.
    boulderPosition = player->Position2D();
    // The arm swing is only for the eye; the marker and the impact are what count.
    if (auto* anim = Object().Get<Animator>()) anim->SetTrigger("Throw");
    GetScene().Instantiate(boulderArea, {boulderPosition.x, boulderPosition.y, 0});
    co_await Seconds(2);
    GetScene().Instantiate(particle, {boulderPosition.x, boulderPosition.y, 0});
}

}  // namespace hf
