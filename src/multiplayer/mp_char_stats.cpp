/*
 * Keeps one health value the same on every client by sending it as a player property. The owner's
 * copy publishes in OnStart and after a hit; the other copies read the property once in OnStart
 * and then from updates. LateTick redraws bar and colour from the current fields, so code that
 * changes health need not touch the UI.
 */
#include "multiplayer/mp_char_stats.h"

#include <algorithm>
#include <cmath>

#include "hero/stat_bar.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "multiplayer/team_colors.h"
#include "platform/core/game_object.h"
#include "platform/net/net_service.h"
#include "platform/render/sprite_flash_script.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

MpCharMovement* MpCharStats::Movement() const {
    return Object().Get<MpCharMovement>();
}

void MpCharStats::OnEnable() {
    Net().AddCallbacks(this);
}

void MpCharStats::OnDisable() {
    Net().RemoveCallbacks(this);
}

void MpCharStats::OnStart() {
    MpCharMovement* move = Movement();
    if (move && move->IsMine()) {
        Publish();
    } else if (const RoomState* room = Net().CurrentRoom(); room && move) {
        // The owner may not have published yet; without the key the default health stays.
        if (const NetPlayer* owner = room->Find(move->Owner()); owner && owner->Has(mp::kHeroHealth))
            health = float(owner->Get(mp::kHeroHealth)) / 10;
    }
    if (StatBar* bar = healthBar.Get()) bar->SetMaxHealth(maxHealth);
    if (Text* label = nameLabel.Get(); label && move)
        if (const RoomState* room = Net().CurrentRoom())
            if (const NetPlayer* owner = room->Find(move->Owner())) label->SetText(owner->nickname);
}

void MpCharStats::Publish() {
    // Health travels as whole tenths: 87.25 goes out as 873 and is read back as 87.3. The clamp
    // sends a health below 0 as 0.
    int32_t tenths = int32_t(std::lround(std::clamp(health, 0.0f, 10000.0f) * 10));
    Net().SetLocalPlayerProperties({{mp::kHeroHealth, tenths}});
}

void MpCharStats::TakeDamage(float damage) {
    if (SpriteFlashScript* flash = srFlash.Get()) flash->Flash();
    MpCharMovement* move = Movement();
    // Without a movement component the hit is still subtracted here.
    if (move && !move->IsMine()) return;  // its own client says what is left
    health -= damage;
    Publish();
}

void MpCharStats::OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) {
    auto it = changed.find(mp::kHeroHealth);
    MpCharMovement* move = Movement();
    // The owner ignores its own reports; an older one arriving after a newer hit would give the
    // lost health back.
    if (it == changed.end() || !move || move->IsMine() || target.id != move->Owner()) return;
    health = float(it->second) / 10;
}

void MpCharStats::LateTick(float) {
    if (StatBar* bar = healthBar.Get()) {
        bar->SetMaxHealth(maxHealth);
        bar->setHealth(std::max(0.0f, health));
    }
    Image* fill = healthFill.Get();
    MpCharMovement* move = Movement();
    if (!fill || !move) return;
    Relation r = Relation::Unknown;
    int localTeam = Net().LocalPlayer().Get(mp::kJoinedTeam);
    // Own is decided before the teams, so it holds even while no team is set.
    if (move->IsMine())
        r = Relation::Own;
    else if (mp::ValidTeam(move->team) && mp::ValidTeam(localTeam))
        r = move->team == localTeam ? Relation::Friend : Relation::Foe;
    fill->color = HealthBarColor(r);
}

}  // namespace hf
