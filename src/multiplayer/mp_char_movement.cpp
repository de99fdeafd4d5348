/*
 * Moves a hero from the stick on its owner's client and derives facing and running from the
 * received poses on the others. OnStart publishes the owner's team and hero number; a remote copy
 * reads them there if already known, and otherwise from later property updates. Other components
 * pause steering through canControl, while charStunned also blocks turning.
 */
#include "multiplayer/mp_char_movement.h"

#include <cmath>

#include "multiplayer/mp_ids.h"
#include "multiplayer/team_colors.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/net/net_service.h"
#include "platform/net/network_view.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/joystick.h"

namespace hf {

bool MpCharMovement::IsMine() const {
    const NetworkView* view = Object().Get<NetworkView>();
    return !view || view->IsMine();
}

PlayerId MpCharMovement::Owner() const {
    const NetworkView* view = Object().Get<NetworkView>();
    // A hero without a network view belongs to the local player, in line with IsMine().
    return view ? view->owner : Net().LocalId();
}

void MpCharMovement::OnEnable() {
    Net().AddCallbacks(this);
}

void MpCharMovement::OnDisable() {
    Net().RemoveCallbacks(this);
}

void MpCharMovement::OnStart() {
    if (IsMine()) {
        if (GameObject* stick = GetScene().Find(kJoystickName)) joystick = stick->Get<Joystick>();
        myCustomProperties[mp::kJoinedTeam] = team;
        myCustomProperties[mp::kSelectedHeroInGame] = selectedHeroId;
        Net().SetLocalPlayerProperties(myCustomProperties);
    } else if (const RoomState* room = Net().CurrentRoom()) {
        // The owner's report may have come before this copy did.
        if (const NetPlayer* owner = room->Find(Owner())) TakeTeamFrom(*owner);
    }
    anim = Object().Get<Animator>();
    currentSpeed = baseSpeed;
}

void MpCharMovement::Tick(float dt) {
    if (!IsMine()) {
        // A remote copy faces as its owner's pose turns it, and runs while the poses move it.
        FaceRight = GetTransform().Right().x >= 0;
        Vec2 at = Position2D();
        // Moving means covering over a fifth of a full-speed step: at speed 4 and dt 0.02, more
        // than 0.016 units.
        bool moving = dt > 0 && (at - lastRemotePosition_).Length() > 0.2f * currentSpeed * dt;
        lastRemotePosition_ = at;
        if (dt > 0) remoteStill_ = moving ? 0 : remoteStill_ + dt;
        // Gaps between poses shorter than 0.1 seconds keep the run going instead of making it
        // flicker.
        if (Animator* a = anim.Get()) a->SetBool("IsRunning", remoteStill_ < 0.1f);
        return;
    }
    // IsRunning is left as it was, so code that takes control away must stop the run itself.
    if (!canControl || charStunned) return;
    Joystick* stick = joystick.Get();
    float h = stick ? stick->Horizontal() : 0, v = stick ? stick->Vertical() : 0;
    // This compares the squared tilt, so the stick must be pushed about 0.45 from centre.
    if (h * h + v * v >= 0.2f) {
        if (Animator* a = anim.Get()) a->SetBool("IsRunning", true);
        Vec2 at = Position2D();
        // The tilt sets the direction, and currentSpeed * dt caps the step, so a half push
        // normally moves as fast as a full one.
        SetPosition2D(MoveTowards(at, at + Vec2{h, v}, currentSpeed * dt));
        Vec3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, p.y, 0});
    } else if (Animator* a = anim.Get()) {
        a->SetBool("IsRunning", false);
    }
    // Runs below the movement threshold too, so a slight tilt turns a standing hero.
    FaceToward(h);
}

void MpCharMovement::FaceToward(float h) {
    if ((h > 0 && !FaceRight) || (h < 0 && FaceRight)) Flip();
}

void MpCharMovement::LateTick(float) {
    // Refreshed each frame because a remote copy may learn its team after it starts.
    if (SpriteRenderer* ring = teamRing.Get()) ring->color = TeamRingColor(team);
}

void MpCharMovement::Flip() {
    if (charStunned) return;
    Vec3 e = GetTransform().LocalEulerAngles();
    // Half a turn about y reverses the sign of Right().x, from which remote copies read their
    // facing.
    GetTransform().SetLocalEulerAngles({e.x, e.y + 180, e.z});
    FaceRight = !FaceRight;
}

void MpCharMovement::Stun(bool, float) {
    charStunned = true;
}

void MpCharMovement::RequestOvnership(GameObject& object) {
    if (!IsMine()) return;
    if (NetworkView* view = object.Get<NetworkView>()) Net().RequestOwnership(*view);
}

void MpCharMovement::TakeTeamFrom(const NetPlayer& owner) {
    int32_t t = owner.Get(mp::kJoinedTeam);
    // A value that fails its check leaves the field unchanged, and team and hero are judged
    // separately.
    if (mp::ValidTeam(t)) team = t;
    int32_t hero = owner.Get(mp::kSelectedHeroInGame);
    if (mp::ValidHero(hero)) selectedHeroId = hero;
}

void MpCharMovement::OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) {
    // A change of hero number alone is ignored; OnStart sends it together with the team.
    if (!changed.count(mp::kJoinedTeam)) return;
    if (target.id != Owner() || IsMine()) return;  // only the hero's own owner says its team
    TakeTeamFrom(target);
}

}  // namespace hf
