#include "multiplayer/artaz_axe.h"

#include "multiplayer/mp_char_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {
bool Owned(const GameObject& o) {
    const NetworkView* v = o.Get<NetworkView>();
    return !v || v->IsMine();
}
void ShowStabbedAxe(GameObject& hero, bool shown) {
    if (GameObject* stabbed = hero.Child("StabbedAxe")) stabbed->SetActive(shown);
}
}  // namespace

void ArtazAxe::OnStart() {
    startPoint = Position2D();
}

void ArtazAxe::PhysicsTick(float t) {
    if (ended_) return;
    if (turnBack) {
        Vec2 at = MoveTowards(Position2D(), startPoint, speed * t);
        GetTransform().SetPosition({at.x, at.y, 0});
        // The caught hero goes along on the client that owns the hook, and on its own client even
        // before the hook's ownership has come across: only the hero's own poses reach the others.
        MpCharMovement* caught = targetMpChar.Get();
        if (charHooked && caught && (Owned(Object()) || caught->IsMine()))
            caught->GetTransform().SetPosition({at.x - 1, at.y, 0});
        if ((at - startPoint).Length() < 0.2f) {
            Release();
            GetScene().Destroy(Object());
        }
    } else if (GameObject* target = targetPoint.Get()) {
        Vec2 at = MoveTowards(Position2D(), target->Position2D(), speed * t);
        GetTransform().SetPosition({at.x, at.y, 0});
    }
    if (!turnBack) {
        if (turnBackTime > 0)
            turnBackTime -= t;
        else
            turnBack = true;
    }
}

void ArtazAxe::LateTick(float) {
    if (LineRenderer* line = chain.Get()) {
        line->SetPosition(0, {startPoint.x, startPoint.y, 0});
        Vec2 at = Position2D();
        line->SetPosition(1, {at.x, at.y, 0});
    }
}

void ArtazAxe::OnContactEnter(Collider& other) {
    if (ended_ || charHooked) return;
    MpCharMovement* hero = other.Object().Get<MpCharMovement>();
    if (!hero || hero->team == team) return;
    hero->RequestOvnership(Object());
    if (SpriteRenderer* picture = sr.Get()) picture->color.a = 0;
    targetMpChar = hero;
    hookedCharTransform = &hero->Object();
    ShowStabbedAxe(hero->Object(), true);
    hero->Stun(false, 0);
    turnBack = true;
    charHooked = true;
    // The caught hero turns to face the hook.
    float dx = Position2D().x - hero->Position2D().x;
    bool wasStunned = hero->charStunned;
    hero->charStunned = false;
    if ((dx > 0 && !hero->FaceRight) || (dx <= 0 && hero->FaceRight)) hero->Flip();
    hero->charStunned = wasStunned;
}

// Lets the caught hero go and ends the thrower's throw, once, however the hook goes.
void ArtazAxe::Release() {
    if (ended_) return;
    ended_ = true;
    if (charHooked)
        if (MpCharMovement* hero = targetMpChar.Get()) {
            hero->charStunned = false;
            ShowStabbedAxe(hero->Object(), false);
        }
    if (isMine)
        if (auto* thrower = dynamic_cast<HookThrower*>(artazControl.Get())) thrower->ThrowHookEnd();
}

void ArtazAxe::OnDestroy() {
    Release();
}

}  // namespace hf
