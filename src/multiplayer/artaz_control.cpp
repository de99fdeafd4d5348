/*
 * Runs the hook throw on the client that owns the hero, from aiming to the end of the throw. Tick
 * turns the pull into animation flags; the animation event CanThrowAxe permits a throw, and
 * letting go after a full pull starts it. A second event creates the networked hook. ThrowHookEnd,
 * called by the hook or after a failed creation, resets the flags and returns control to the
 * player.
 */
#include "multiplayer/artaz_control.h"

#include <cmath>

#include "multiplayer/aim_input.h"
#include "multiplayer/artaz_axe.h"
#include "multiplayer/mp_char_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/net/net_service.h"
#include "platform/net/network_view.h"
#include "platform/render/animation_events.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

namespace hf {

namespace {
// Animation events find these two methods by name, so the strings must match those in the
// animations.
const bool registered = AnimationEvents::Register("CanThrowAxe", &ArtazControl::CanThrowAxe) &&
                        AnimationEvents::Register("InstantiateThrowingAxe", &ArtazControl::InstantiateThrowingAxe);
}

bool ArtazControl::IsMine() const {
    MpCharMovement* m = mpCharMove.Get();
    // A hero without a movement component counts as the player's own.
    return m ? m->IsMine() : true;
}

void ArtazControl::OnCreate() {
    (void)registered;
    mpCharMove = Object().Get<MpCharMovement>();
}

void ArtazControl::OnStart() {
    if (IsMine())
        if (GameObject* stick = GetScene().Find(kAimStickName)) {
            hookJoystick = stick->Get<Joystick>();
            stick->SetActive(false);  // the screen toggle shows it; a desktop aims without it
        }
    anim = Object().Get<Animator>();
    if (GameObject* a = arms.Get()) armAnim = a->Get<Animator>();
    if (MpCharMovement* m = mpCharMove.Get()) team = m->team;
}

Vec2 ArtazControl::AimValue() const {
    return ReadAim(hookJoystick.Get(), Object());
}

void ArtazControl::Tick(float) {
    if (!IsMine()) return;
    MpCharMovement* move = mpCharMove.Get();
    if (!move) return;
    team = move->team;
    const AimPull aim = PullOf(AimValue());
    const float h = aim.aim.x;
    Animator* a = anim.Get();
    Animator* armA = armAnim.Get();
    if (aim.Aiming()) {
        move->canControl = false;
        angle = aim.angle;
        if (a) a->SetBool("IsRunning", false), a->SetBool("HookshotPrep", true);
        // A pull at 150 degrees turns the arms to -30; one at 30 degrees flips them over x and
        // turns them to 150.
        if (GameObject* arm = arms.Get())
            arm->transform.SetLocalEulerAngles(std::abs(angle) >= 90 ? Vec3{0, 0, angle - 180}
                                                                     : Vec3{180, 0, 180 - angle});
        if (armA) armA->SetBool("HookshotPrep", true);
        if (aim.Full()) {
            canSpinHook = true;
            // The hook flies opposite to the pull: a pull to the left, at 180 degrees, gives a
            // turn of 0.
            hookAngle = angle - 180;
        } else {
            // Easing back below a full pull withdraws the throw. It starts only when the aim drops
            // from full to under kAimPull between two ticks, after CanThrowAxe has come.
            canThrowHook = false;
            canSpinHook = false;
        }
    } else if (canSpinHook && canThrowHook) {
        // Both flags stay set until ThrowHookEnd or a new aim, so this repeats during the throw
        // with the same values.
        ThrowHook();
    } else {
        if (a) a->SetBool("HookshotPrep", false);
        if (armA) armA->SetBool("HookshotPrep", false);
        // Aiming again during a throw clears the flags and can lead here; control then still waits
        // for ThrowHookEnd.
        if (!(a && a->GetBool("ThrowHook"))) move->canControl = true;
        canThrowHook = false;
    }
    // The hero faces away from the stick, toward the throw.
    move->FaceToward(-h);
}

void ArtazControl::CanThrowAxe() {
    canThrowHook = true;
}

void ArtazControl::ThrowHook() {
    if (MpCharMovement* m = mpCharMove.Get()) m->canControl = false;
    if (Animator* a = anim.Get()) a->SetBool("ThrowHook", true);
    if (Animator* a = armAnim.Get()) a->SetBool("ThrowHook", true);
}

void ArtazControl::InstantiateThrowingAxe() {
    // Only the owner creates the hook; otherwise each client that plays the animation would add
    // one.
    if (!IsMine()) return;
    // A team other than 1 or 2 has no hook name and ends in the failure branch below.
    const std::string* name = team == 1 ? &hookTeam1 : team == 2 ? &hookTeam2 : nullptr;
    GameObject* point = spawnPoint.Get();
    GameObject* hook = nullptr;
    if (name && point) hook = Net().Instantiate(*name, point->transform.Position(), Quat::Euler(0, 0, hookAngle));
    ArtazAxe* axe = hook ? hook->Get<ArtazAxe>() : nullptr;
    if (!axe) {
        // Without a hook nothing would ever end the throw.
        if (hook) GetScene().Destroy(*hook);
        ThrowHookEnd();
        return;
    }
    hookClone = hook;
    axe->artazControl = this;
    // The hook's Release calls ThrowHookEnd only where this is set, so without it the hero would
    // stay without control.
    axe->isMine = true;
    if (NetworkView* view = hook->Get<NetworkView>()) Net().RequestOwnership(*view);
}

void ArtazControl::ThrowHookEnd() {
    for (Animator* a : {anim.Get(), armAnim.Get()})
        if (a) a->SetBool("HookshotPrep", false), a->SetBool("ThrowHook", false);
    canThrowHook = false;
    canSpinHook = false;
    if (MpCharMovement* m = mpCharMove.Get()) m->canControl = true;
}

void ArtazControllerScript::ChangeButtonMode() {
    GameObject* b = button.Get();
    if (!b) return;
    // Read before the button is switched, because the stick and the indicator take the button's
    // old state: a visible button hides and both appear.
    bool showStick = b->ActiveSelf();
    b->SetActive(!showStick);
    if (GameObject* j = joystick.Get()) j->SetActive(showStick);
    if (GameObject* i = indicator.Get()) i->SetActive(showStick);
}

}  // namespace hf
