/*
 * Fills one roster row from a player's properties, in full through SetPlayerInfo and then piece by
 * piece as updates arrive. SetPlayerInfo must come first, because it stores the id that updates
 * are matched against. The ready mark is separate: SetReady drives it, not a property.
 */
#include "multiplayer/player_listing.h"

#include "multiplayer/mp_ids.h"
#include "platform/core/game_object.h"
#include "platform/net/net_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

void PlayerListing::OnEnable() {
    Net().AddCallbacks(this);
}

void PlayerListing::OnDisable() {
    Net().RemoveCallbacks(this);
}

void PlayerListing::SetPlayerInfo(const NetPlayer& player) {
    Player = player.id;
    SetPlayerText(player);
    SetPlayerImage(player);
    SetPlayerTeamColor(player);
}

void PlayerListing::SetPlayerText(const NetPlayer& player) {
    if (Text* t = text.Get()) t->SetText(player.nickname);
}

void PlayerListing::SetPlayerImage(const NetPlayer& player) {
    if (!player.Has(mp::kSelectedHero)) return;
    // The number is used as the index itself, so 0 is allowed: the roster publishes 0 to clear a
    // lock, and element 0 then replaces the old picture.
    int32_t hero = player.Get(mp::kSelectedHero);
    // A value from a peer: only the pictures there are.
    if (hero < 0 || size_t(hero) >= heroSprites.size()) return;
    if (Image* image = heroImage.Get()) image->sprite = heroSprites[size_t(hero)];
}

void PlayerListing::SetPlayerTeamColor(const NetPlayer& player) {
    if (!player.Has(mp::kSelectedTeam)) return;
    Image* back = backgroundImage.Get();
    if (!back) return;
    switch (player.Get(mp::kSelectedTeam)) {
        // 0 is what the roster publishes for a cleared team, which turns the row white again.
        case 0:
            back->color = Color::Bytes(255, 255, 255, 255);
            break;
        case 1:
            back->color = Color::Bytes(180, 0, 0, 255);
            break;
        case 2:
            back->color = Color::Bytes(0, 0, 180, 255);
            break;
        default:
            break;  // any other value leaves it
    }
}

void PlayerListing::SetReady(bool state) {
    ready = state;
    if (GameObject* mark = readyMark.Get()) mark->SetActive(state);
}

void PlayerListing::OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) {
    if (target.id != Player) return;
    // Only the parts named in the change are redrawn, each from the player's current value.
    if (changed.count(mp::kSelectedHero)) SetPlayerImage(target);
    if (changed.count(mp::kSelectedTeam)) SetPlayerTeamColor(target);
}

}  // namespace hf
