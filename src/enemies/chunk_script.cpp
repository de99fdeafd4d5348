/*
 * Reports this chunk to the map controller in each tick the hero is within range.
 */
#include "enemies/chunk_script.h"

#include "enemies/map_design_controller.h"
#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

void ChunkScript::OnStart() {
    player = FindHeroObject(GetScene());
}

void ChunkScript::Tick(float) {
    if (!player || !mapController) return;
    // Where two chunks are both in range, the one ticked last stays current.
    if (Distance(player->Position2D(), Position2D()) < kReportRadius) mapController->currentChunk = &Object();
}

}  // namespace hf
