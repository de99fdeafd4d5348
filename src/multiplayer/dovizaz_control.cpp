/*
 * Drives a three-swing melee combo through flags shared by Tick, the animator's state scripts and
 * the room properties. On the owning client, Tick turns an input into isAttacking and publishes 1.
 * The script of the current state sees the flag, plays the next swing and clears the flag on exit.
 * Animation events then switch the hit box, push the body and, through attackEnd, return control
 * and publish 0. Remote copies run the same state scripts, fed by cloneIsAttacking from the
 * owner's property.
 */
#include "multiplayer/dovizaz_control.h"

#include "multiplayer/aim_input.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/dev_keys.h"
#include "platform/net/net_service.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

namespace hf {

namespace {
// The && chain stops at the first Register that returns false, which would leave the names after
// it unregistered.
const bool registered = AnimationEvents::Register("attackEnd", &DovizazContol::attackEnd) &&
                        AnimationEvents::Register("applyForce", &DovizazContol::applyForce) &&
                        AnimationEvents::Register("flip", &DovizazContol::flip) &&
                        AnimationEvents::Register("hitOn", &DovizazContol::hitOn) &&
                        AnimationEvents::Register("hitOff", &DovizazContol::hitOff) &&
                        StateScripts::Register<idleScript>("idleScript") &&
                        StateScripts::Register<transition1Script>("transition1Script") &&
                        StateScripts::Register<transition2Script>("transition2Script");

// State scripts are handed only an animator, so the hero is looked up on the animator's object;
// callers must expect null.
DovizazContol* Own(Animator& animator) {
    return animator.Object().Get<DovizazContol>();
}
}  // namespace

bool DovizazContol::IsMine() const {
    MpCharMovement* m = mpCharMove.Get();
    return m ? m->IsMine() : true;
}

void DovizazContol::OnCreate() {
    (void)registered;
    instance = this;
    mpCharMove = Object().Get<MpCharMovement>();
    rigid = Object().Get<Rigidbody2D>();
}

// With heroes A then B created, destroying A leaves instance on B; destroying B clears it even if
// A lives on.
void DovizazContol::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DovizazContol::OnEnable() {
    Net().AddCallbacks(this);
}

void DovizazContol::OnDisable() {
    Net().RemoveCallbacks(this);
}

void DovizazContol::OnStart() {
    MpCharMovement* m = mpCharMove.Get();
    // The movement component finds its stick in its own OnStart, so this copy is filled only if
    // that has already run.
    if (IsMine() && m) joystick = m->joystick;
    anim = Object().Get<Animator>();
    team = m ? m->team : 0;
    hitOff();
}

void DovizazContol::Tick(float) {
    if (!IsMine()) {
        if (cloneIsAttacking) isAttacking = true;
        return;
    }
    bool asked = DevKeyDown(Key::J) || StrikePressed() || strikeRequested;
    // Cleared even while a swing is pending, so a press made then is dropped, not queued.
    strikeRequested = false;
    if (asked && !isAttacking) {
        if (MpCharMovement* m = mpCharMove.Get()) m->canControl = false;
        // With canControl off the movement Tick returns before it touches IsRunning, so the run
        // animation has to be stopped here.
        if (Animator* a = anim.Get()) a->SetBool("IsRunning", false);
        isAttacking = true;
        IsAttacking(true);
    }
}

void DovizazContol::IsAttacking(bool isItTrue) {
    myCustomProperties[mp::kDovizazIsAttacking] = isItTrue ? 1 : 0;
    Net().SetLocalPlayerProperties(myCustomProperties);
}

void DovizazContol::OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) {
    auto it = changed.find(mp::kDovizazIsAttacking);
    if (it == changed.end() || IsMine()) return;
    MpCharMovement* m = mpCharMove.Get();
    if (!m || target.id != m->Owner()) return;  // only this hero's owner makes it swing
    // Lowering this does not lower an isAttacking that Tick has already raised; a state exit does
    // that.
    cloneIsAttacking = it->second == 1;
}

void DovizazContol::attackEnd() {
    if (MpCharMovement* m = mpCharMove.Get()) m->canControl = true;
    hitOff();
    // The count test comes first because operator[] would insert a 0 for a missing key.
    if (IsMine() && myCustomProperties.count(mp::kDovizazIsAttacking) &&
        myCustomProperties[mp::kDovizazIsAttacking] == 1)
        IsAttacking(false);
}

void DovizazContol::applyForce() {
    if (!IsMine()) return;
    Joystick* stick = joystick.Get();
    Rigidbody2D* body = rigid.Get();
    if (!stick || !body) return;
    // At the default multiplier of 6, a direction of (1, 0) gives an impulse of (6, 0).
    body->AddImpulse(stick->Direction() * forceMultiplier);
}

// Lets the player turn during a swing, when the movement Tick that normally turns the hero is held
// off by canControl.
void DovizazContol::flip() {
    if (!IsMine()) return;
    Joystick* stick = joystick.Get();
    MpCharMovement* m = mpCharMove.Get();
    if (!stick || !m) return;
    float h = stick->Horizontal();
    m->FaceToward(h);
}

// There is no ownership test, so the hit box and the smear come on in remote copies too.
void DovizazContol::hitOn() {
    if (Collider* c = hitBox.Get()) c->SetEnabled(true);
    if (GameObject* arc = swingArc.Get()) {
        arc->SetActive(true);
        if (Animator* a = arc->Get<Animator>()) a->Play("swing");
    }
}

void DovizazContol::hitOff() {
    if (Collider* c = hitBox.Get()) c->SetEnabled(false);
    if (GameObject* arc = swingArc.Get()) arc->SetActive(false);
}

void idleScript::OnStateUpdate(Animator& animator, float) {
    if (DovizazContol* d = Own(animator); d && d->isAttacking) animator.Play("dovizaz_attack_1");
}
void idleScript::OnStateExit(Animator& animator) {
    // Both flags go down: a leftover isAttacking would chain another swing from the same press,
    // and a leftover cloneIsAttacking would make Tick raise it again.
    if (DovizazContol* d = Own(animator)) d->isAttacking = d->cloneIsAttacking = false;
}

void transition1Script::OnStateUpdate(Animator& animator, float) {
    if (DovizazContol* d = Own(animator); d && d->isAttacking) animator.Play("dovizaz_attack_2");
}
void transition1Script::OnStateExit(Animator& animator) {
    if (DovizazContol* d = Own(animator)) d->isAttacking = d->cloneIsAttacking = false;
}

void transition2Script::OnStateUpdate(Animator& animator, float) {
    if (DovizazContol* d = Own(animator); d && d->isAttacking) animator.Play("dovizaz_attack_3");
}
void transition2Script::OnStateExit(Animator& animator) {
    if (DovizazContol* d = Own(animator)) d->isAttacking = false;
}

}  // namespace hf
