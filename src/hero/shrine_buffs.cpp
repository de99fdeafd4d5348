/*
 * Changes the hero's numbers in place when a shrine is entered and reverses that on exit. A start
 * method finds the hero's components, turns down a visit it cannot carry out, clears the caller's
 * ShrineVisit, applies a bonus and a penalty, then takes two buff lines. The matching end method
 * needs that same ShrineVisit, since the amounts and line numbers are kept there. Purple visits
 * also share one healing total and one countdown, which Tick turns into heals.
 */
#include "hero/shrine_buffs.h"

#include "hero/buff_text_controller.h"
#include "hero/char_health.h"
#include "hero/char_movement.h"
#include "platform/core/game_object.h"

namespace hf {

void ShrineBuffs::OnStart() {
    Find();
}

void ShrineBuffs::Find() {
    if (!charHealth) charHealth = Object().Get<CharHealth>();
    if (!charMovement) charMovement = Object().Get<CharMovement>();
}

void ShrineBuffs::Tick(float dt) {
    if (!shrineRegenBool) return;
    // Time past zero is dropped, not carried over: with dt 0.4 the countdown runs 0.6, 0.2, -0.2,
    // heals once and starts again at 1.
    if (regenTime > 0) regenTime -= dt;
    if (regenTime <= 0) {
        if (charHealth) charHealth->HealthUp(regenAmount);
        regenTime = 1;
    }
}

void ShrineBuffs::ShowLines(ShrineVisit& visit, const char* bonusLine, const char* penaltyLine) {
    BuffTextController* lines = BuffTextController::Instance;
    if (!lines) return;
    // The slot number has to be read before SetBuffText, because the visit needs it later to free
    // this line.
    visit.bonusLine = lines->availableSlot;
    lines->SetBuffText(true, bonusLine);
    visit.penaltyLine = lines->availableSlot;
    lines->SetBuffText(false, penaltyLine);
}

void ShrineBuffs::FreeLines(ShrineVisit& visit) {
    if (BuffTextController* lines = BuffTextController::Instance) {
        lines->ResetBuffText(visit.bonusLine);
        lines->ResetBuffText(visit.penaltyLine);
    }
    // Back to 0, the value for holding no line, so the record no longer names slots that another
    // visit may take.
    visit.bonusLine = visit.penaltyLine = 0;
}

// A visit already running is left as it is, so a second enter without an exit takes nothing
// twice; an end without a visit gives nothing back.

void ShrineBuffs::BlueShrineBuff(float damage, float xp, ShrineVisit& visit) {
    Find();
    if (visit.active || !charHealth) return;
    visit = {};
    visit.active = true;
    // Overlapping visits can end in either order: 1.0 goes to 1.2 and then 1.4 with two boosts of
    // 0.2; the first to leave finds 1.4 instead of its own 1.2 and subtracts 0.2, and so does the
    // second.
    visit.bonus.Apply(charHealth->damageMultiplier, damage);
    visit.penalty.Apply(charHealth->experienceMultiplier, -xp);
    ShowLines(visit, "6", "9");
}

void ShrineBuffs::BlueShrineBuffEnd(ShrineVisit& visit) {
    if (!visit.active) return;
    visit.active = false;
    // Without the health component there is nothing to restore, but the buff lines are still freed
    // below.
    if (charHealth) {
        visit.bonus.Undo(charHealth->damageMultiplier);
        visit.penalty.Undo(charHealth->experienceMultiplier);
    }
    FreeLines(visit);
}

void ShrineBuffs::RedShrineBuff(float speed, float damage, ShrineVisit& visit) {
    Find();
    // Both components are required up front, so a visit never starts with the bonus but no
    // penalty.
    if (visit.active || !charHealth || !charMovement) return;
    visit = {};
    visit.active = true;
    // Measured on the speed at entry; leaving gives back the same amount.
    visit.bonus.Apply(charMovement->currentSpeed, charMovement->currentSpeed * speed);
    visit.penalty.Apply(charHealth->damageMultiplier, -damage);
    ShowLines(visit, "4", "7");
}

void ShrineBuffs::RedShrineBuffEnd(ShrineVisit& visit) {
    if (!visit.active) return;
    visit.active = false;
    if (charMovement) visit.bonus.Undo(charMovement->currentSpeed);
    if (charHealth) visit.penalty.Undo(charHealth->damageMultiplier);
    FreeLines(visit);
}

void ShrineBuffs::YellowShrineBuff(float xp, float armor, ShrineVisit& visit) {
    Find();
    if (visit.active || !charHealth) return;
    visit = {};
    visit.active = true;
    visit.bonus.Apply(charHealth->experienceMultiplier, xp);
    visit.penalty.Apply(charHealth->armorPercent, -armor);
    ShowLines(visit, "8", "11");
}

void ShrineBuffs::YellowShrineBuffEnd(ShrineVisit& visit) {
    if (!visit.active) return;
    visit.active = false;
    if (charHealth) {
        visit.bonus.Undo(charHealth->experienceMultiplier);
        visit.penalty.Undo(charHealth->armorPercent);
    }
    FreeLines(visit);
}

void ShrineBuffs::PurpleShrineBuff(float regen, float speed, ShrineVisit& visit) {
    Find();
    if (visit.active || !charMovement) return;
    visit = {};
    visit.active = true;
    visit.regen = regen;
    // Two shrines of 0.5 make one heal of 1 per second; the count tells the end method when the
    // last one is left.
    regenAmount += regen;
    ++regenSources;
    shrineRegenBool = true;
    regenTime = 1;  // the first heal comes a second after entry
    visit.penalty.Apply(charMovement->currentSpeed, -charMovement->currentSpeed * speed);
    ShowLines(visit, "12", "5");
}

void ShrineBuffs::PurpleShrineBuffEnd(ShrineVisit& visit) {
    if (!visit.active) return;
    visit.active = false;
    if (charMovement) visit.penalty.Undo(charMovement->currentSpeed);
    // Another purple shrine the hero still stands in keeps healing.
    if (--regenSources <= 0) {
        // The last exit sets the total to exactly 0 instead of subtracting, so no float remainder
        // stays for the next visit.
        regenSources = 0;
        regenAmount = 0;
        shrineRegenBool = false;
    } else {
        regenAmount -= visit.regen;
    }
    FreeLines(visit);
}

}  // namespace hf
