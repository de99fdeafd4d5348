#include "hero/shrine_buffs.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"

namespace hf {

void ShrineBuffs::OnStart() {
    if (!charHealth) charHealth = Object().Get<CharHealth>();
}

void ShrineBuffs::Tick(float dt) {
    if (!shrineRegenBool) return;
    if (regenTime > 0) regenTime -= dt;
    if (regenTime <= 0) {
        if (charHealth) charHealth->HealthUp(regenAmount);
        regenTime = 1;
    }
}

}  // namespace hf
