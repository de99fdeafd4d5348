/*
 * Reads the local player's chosen hero and team from the player properties and builds that hero as
 * the scene object is created. The canvas comes before the team check, so a player without a valid
 * team gets controls but no hero.
 */
#include "multiplayer/hero_spawner.h"

#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/net_service.h"
#include "platform/net/network_view.h"
#include "platform/render/camera.h"

namespace hf {

void HeroSpawner::OnCreate() {
    const NetPlayer& me = Net().LocalPlayer();
    if (!me.Has(mp::kSelectedHero)) return;
    heroId = me.Get(mp::kSelectedHero);
    // Hero numbers start at 1 and index both lists at n - 1, so number 3 needs three entries in
    // each.
    if (heroId < 1 || size_t(heroId) > heroes.size() || size_t(heroId) > heroCanvases.size()) {
        Log::Warn("no networked hero ", heroId, "; nothing to spawn");
        return;
    }
    Vec3 at = GetTransform().Position();
    GetScene().Instantiate(heroCanvases[size_t(heroId - 1)], at);

    int team = me.Get(mp::kSelectedTeam);
    GameObject* point = team == 1 ? leftTeamSpawnPoint.Get() : team == 2 ? rightTeamSpawnPoint.Get() : nullptr;
    if (!point) return;  // no team, no hero
    GameObject* hero = Net().Instantiate(heroes[size_t(heroId - 1)], point->transform.Position());
    if (!hero) return;
    spawnedHero = hero;
    if (NetworkView* view = hero->Get<NetworkView>()) Net().RequestOwnership(*view);
    if (MpCharMovement* move = hero->Get<MpCharMovement>()) {
        // MpCharMovement::OnStart publishes these two values, so they must be in place before it
        // runs.
        move->team = team;
        move->selectedHeroId = heroId;
    }
    if (FollowCamera* follow = cam.Get()) {
        follow->follow = hero;
        follow->lookAt = hero;
    }
}

}  // namespace hf
