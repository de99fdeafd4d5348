/*
 * Turns the aim stick into a drawn and loosed arrow, with the bow's animation setting the timing.
 * Tick records a full pull in canShoot, and the fullDraw event sets draw; releasing the stick with
 * both set starts the loosing animation. That animation's events come back through Bow to spawn
 * the arrow and then to reset the flags and return control.
 */
#include "multiplayer/mira_control.h"

#include <cmath>

#include "multiplayer/aim_input.h"
#include "multiplayer/artaz_control.h"
#include "multiplayer/mp_char_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/net/net_service.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

namespace hf {

namespace {
const bool registered =
    AnimationEvents::Register("fullDraw", &MiraControl::fullDraw) && AnimationEvents::Register("shoot", &Bow::shoot) &&
    AnimationEvents::Register("attackEnd", &Bow::attackEnd) && AnimationEvents::Register("fullDraw", &Bow::fullDraw);
}

bool MiraControl::IsMine() const {
    MpCharMovement* m = mpCharMove.Get();
    return m ? m->IsMine() : true;
}

void MiraControl::OnCreate() {
    (void)registered;
    mpCharMove = Object().Get<MpCharMovement>();
}

void MiraControl::OnStart() {
    if (IsMine())
        if (GameObject* stick = GetScene().Find(ArtazControl::kAimStickName)) bowJoystick = stick->Get<Joystick>();
    anim = Object().Get<Animator>();
    if (GameObject* b = Object().Child("Bow")) {
        bow = b;
        bowAnim = b->Get<Animator>();
    }
    if (MpCharMovement* m = mpCharMove.Get()) team = m->team;
}

Vec2 MiraControl::AimValue() const {
    return ReadAim(bowJoystick.Get(), Object());
}

void MiraControl::Tick(float) {
    if (!IsMine()) return;
    MpCharMovement* move = mpCharMove.Get();
    if (!move) return;
    // Read again each frame, because the movement component's team can be set or changed after
    // OnStart.
    team = move->team;
    const AimPull aim = PullOf(AimValue());
    const float h = aim.aim.x;
    Animator* a = anim.Get();
    Animator* b = bowAnim.Get();
    if (aim.Aiming()) {
        move->canControl = false;
        angle = aim.angle;
        if (a) a->SetBool("IsRunning", false), a->SetBool("Attacking", true);
        // The shot goes opposite to the pull: an aim angle of 200 turns the bow to 20.
        if (GameObject* bowObject = bow.Get()) bowObject->transform.SetEulerAngles({0, 0, angle - 180});
        if (b) b->SetBool("Attacking", true);
        if (aim.Full()) {
            canShoot = true;
            arrowAngle = angle - 180;
        } else {
            canShoot = false;
            // Slackening the pull discards the full draw, so another fullDraw event is needed
            // before a shot.
            draw = false;
        }
    } else if (canShoot && draw) {
        // Both flags stay set until attackEnd, so this repeats each frame while the stick is
        // released; it only sets the same animator values again.
        ShootArrow();
    } else {
        if (a) a->SetBool("Attacking", false);
        if (b) b->SetBool("Attacking", false);
        // While the bow is loosing, control stays withheld until attackEnd gives it back.
        if (!(b && b->GetBool("Loose"))) move->canControl = true;
        draw = false;
    }
    move->FaceToward(-h);  // away from the stick, toward the shot
}

void MiraControl::fullDraw() {
    draw = true;
}

void MiraControl::ShootArrow() {
    if (Animator* b = bowAnim.Get()) b->SetBool("Loose", true), b->SetBool("Attacking", false);
}

// Reached from the bow's shoot event, which also fires on remote copies; only the owner may create
// the arrow, or each client would add one.
void MiraControl::arrowSpawn() {
    if (!IsMine()) return;
    const std::string* name = team == 1 ? &miraArrowTeam1 : team == 2 ? &miraArrowTeam2 : nullptr;
    GameObject* point = spawnPoint.Get();
    if (!name || !point) return;  // any other team shoots nothing
    // arrowAngle was last written at full pull, so the stick's swing back to centre does not bend
    // the shot.
    arrowClone = Net().Instantiate(*name, point->transform.Position(), Quat::Euler(0, 0, arrowAngle));
}

void MiraControl::attackEnd() {
    if (Animator* a = anim.Get()) a->SetBool("Attacking", false);
    if (Animator* b = bowAnim.Get()) b->SetBool("Loose", false);
    canShoot = false;
    draw = false;
    if (MpCharMovement* m = mpCharMove.Get()) m->canControl = true;
}

void Bow::shoot() {
    if (MiraControl* m = miraControl.Get()) m->arrowSpawn();
}

void Bow::attackEnd() {
    if (MiraControl* m = miraControl.Get()) m->attackEnd();
}

void Bow::fullDraw() {
    if (MiraControl* m = miraControl.Get()) m->fullDraw();
}

}  // namespace hf
