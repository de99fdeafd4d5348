/*
 * Gives the hero the buffs of the shrine's colours on contact and takes them back when contact
 * ends or the shrine is disabled. Each colour has its own ShrineVisit, handed to the buff call on
 * entry and to the matching end call on exit, so the two must use the same index.
 */
#include "hero/shrine_buffer.h"

#include "hero/char_health.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace hf {

void ShrineBuffer::OnStart() {
    player = GetScene().FindWithTag("Player");
    if (player) charHealth = player->Get<CharHealth>();
}

bool ShrineBuffer::HeroInside() const {
    for (const ShrineVisit& v : visits)
        if (v.active) return true;
    return false;
}

void ShrineBuffer::OnContactEnter(Collider& other) {
    if (!other.Object().HasTag("Player")) return;
    if (auto* buffs = other.Object().Get<ShrineBuffs>()) Enter(*buffs);
}

void ShrineBuffer::OnContactExit(Collider& other) {
    if (!other.Object().HasTag("Player")) return;
    if (auto* buffs = other.Object().Get<ShrineBuffs>()) Leave(*buffs);
}

void ShrineBuffer::OnDisable() {
    // visitor_ is set only between entry and exit, so a shrine disabled with the hero inside still
    // ends its buffs, and one already left does nothing.
    if (ShrineBuffs* buffs = visitor_.Get()) Leave(*buffs);
}

// Colours in the order blue, red, yellow, purple, on entry and on exit alike.
void ShrineBuffer::Enter(ShrineBuffs& buffs) {
    visitor_ = &buffs;
    if (blueShrine) buffs.BlueShrineBuff(damageBoost, xpBoost, visits[kBlue]);
    if (redShrine) buffs.RedShrineBuff(speedBoost, damageBoost, visits[kRed]);
    if (yellowShrine) buffs.YellowShrineBuff(xpBoost, armorBoost, visits[kYellow]);
    if (purpleShrine) buffs.PurpleShrineBuff(regenBoost, speedBoost, visits[kPurple]);
}

// Ends every running visit, whichever flags are set now.
void ShrineBuffer::Leave(ShrineBuffs& buffs) {
    // All four end calls are made, including those for colours that were not started on entry.
    buffs.BlueShrineBuffEnd(visits[kBlue]);
    buffs.RedShrineBuffEnd(visits[kRed]);
    buffs.YellowShrineBuffEnd(visits[kYellow]);
    buffs.PurpleShrineBuffEnd(visits[kPurple]);
    visitor_ = {};
}

}  // namespace hf
