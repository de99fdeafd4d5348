#include "enemies/xp_projectile.h"

#include "enemies/pickup_motion.h"
#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace hf {

void XpProjectile::OnContactEnter(Collider& other) {
    if (!IsHero(other.Object())) return;
    // Dropped at the hero's feet, it can be touched before its first frame has found the hero.
    CharHealth* hero = charHealth ? charHealth.Get() : other.Object().Get<CharHealth>();
    if (hero) hero->GotXp(xpAmount);
    GetScene().Destroy(Object());
}

}  // namespace hf
