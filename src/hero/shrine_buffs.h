#pragma once
// What shrines do to the hero while it stands in them. Each colour trades one bonus for one
// penalty; this component on the hero makes the changes, holds the regeneration and puts the
// buff lines up. The shrine itself (hero/shrine_buffer.h) only tells when the hero enters and
// leaves.
//
// Every colour of every shrine keeps its own record of what it added and which buff lines it
// holds (ShrineVisit), so a shrine of two colours, or two shrines that overlap, give back
// exactly what each took, and each frees only its own lines:
//
//     ShrineVisit visit;
//     buffs.RedShrineBuff(0.2f, 0.2f, visit);   // +20 % of the speed, -0.2 damage
//     ...
//     buffs.RedShrineBuffEnd(visit);            // the same speed back, the same damage back
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;
class CharMovement;

// One change to one number, taken back exactly when nothing else touched the number since
// (so a visit leaves no rounding behind), and by the same amount when something did.
struct StatChange {
    float before = 0, after = 0, delta = 0;

    void Apply(float& stat, float amount) {
        before = stat;
        stat += amount;
        after = stat;
        delta = amount;
    }
    void Undo(float& stat) const { stat = stat == after ? before : stat - delta; }
};

// What one colour of one shrine gave the hero during the current visit.
struct ShrineVisit {
    bool active = false;
    StatChange bonus, penalty;
    float regen = 0;                     // health per tick (purple)
    int bonusLine = 0, penaltyLine = 0;  // 1-based buff lines held; 0: none was free
};

class ShrineBuffs : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    // Regeneration of the purple shrines the hero stands in: `regenAmount` health every second
    // while `shrineRegenBool` holds. Overlapping purple shrines add up.
    bool shrineRegenBool = false;
    float regenAmount = 0;
    float regenTime = 1;  // seconds to the next heal
    int regenSources = 0;
    Handle<CharHealth> charHealth;
    Handle<CharMovement> charMovement;

    void OnStart() override;
    void Tick(float dt) override;

    // Damage up, experience down.
    void BlueShrineBuff(float damage, float xp, ShrineVisit& visit);
    void BlueShrineBuffEnd(ShrineVisit& visit);
    // Speed up by a share of the current speed, damage down.
    void RedShrineBuff(float speed, float damage, ShrineVisit& visit);
    void RedShrineBuffEnd(ShrineVisit& visit);
    // Experience up, armour down (it may go below 0: hits then do more than their amount).
    void YellowShrineBuff(float xp, float armor, ShrineVisit& visit);
    void YellowShrineBuffEnd(ShrineVisit& visit);
    // Regeneration, speed down by a share of the current speed.
    void PurpleShrineBuff(float regen, float speed, ShrineVisit& visit);
    void PurpleShrineBuffEnd(ShrineVisit& visit);

private:
    // Takes the bonus line and then the penalty line; frees both.
    static void ShowLines(ShrineVisit& visit, const char* bonusLine, const char* penaltyLine);
    static void FreeLines(ShrineVisit& visit);
    // The hero's numbers, found on the hero when not set.
    void Find();
};

}  // namespace hf
