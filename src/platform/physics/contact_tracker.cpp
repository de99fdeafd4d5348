/*
 * Turns Box2D contacts into enter, stay and exit callbacks on game objects. BeginContact and
 * EndContact only record; DeliverStep then makes the calls, exits first, then enters, then stays.
 * For each trigger pair toldA and toldB remember which side had its enter, and that decides who
 * gets stays and the exit. Exits wait while a hold is open, and pairs cut by a fixture rebuild are
 * set aside until they touch again or the next delivery ends them.
 */
#include "platform/physics/contact_tracker.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/crowd_contacts.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/rigidbody_2d.h"

namespace hf {

namespace {

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// Goes through the Box2D body because PhysicsWorld::DestroyBody has already cleared the collider's
// body_ when the contacts end.
GameObject* BodyObjectOf(b2Fixture* f) {
    return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer)->object;
}

bool IsTriggerContact(b2Contact* c) {
    return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

// `deep` also asks the ancestors: an exit can come while a parent is being switched off and its
// children have not been told yet.
bool Receives(const GameObject& o, bool deep) {
    if (o.IsDestroying() || !o.ActiveInHierarchy()) return false;
    if (deep)
        for (const GameObject* p = o.transform.Parent(); p; p = p->transform.Parent())
            if (!p->ActiveSelf()) return false;
    return true;
}

}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int la = ColliderOf(a)->layer_, lb = ColliderOf(b)->layer_;
    return (layers_[size_t(la)] & LayerBit(lb)) && (layers_[size_t(lb)] & LayerBit(la));  // either row may say no
}

void ContactTracker::BeginContact(b2Contact* contact) {
    if (!IsTriggerContact(contact)) return;  // solid pairs only ever get stays
    TriggerTouch touch{ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())};
    for (size_t i = 0; i < suspended_.size(); ++i) {
        const Exit& s = suspended_[i];
        if (s.a == touch.a && s.b == touch.b) {
            touch.toldA = s.toldA;
            touch.toldB = s.toldB;
        } else if (s.a == touch.b && s.b == touch.a) {
            // Box2D may list the rebuilt pair the other way round, so the flags change sides too:
            // X told and Y not, stored as a and b, becomes toldA false and toldB true when Y is
            // now a.
            touch.toldA = s.toldB;
            touch.toldB = s.toldA;
        } else {
            continue;
        }
        suspended_.erase(suspended_.begin() + std::ptrdiff_t(i));
        triggerTouches_.insert_or_assign(contact, touch);  // the pair carries on: no new enter
        return;
    }
    triggerTouches_.insert_or_assign(contact, touch);
    entered_.push_back(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (!IsTriggerContact(contact)) return;
    auto it = triggerTouches_.find(contact);
    if (it == triggerTouches_.end()) return;
    const TriggerTouch& t = it->second;
    // A pair that ends before either side had its enter leaves without a trace, so touching and
    // parting within one step gives no callbacks.
    if (t.toldA || t.toldB) {
        // The body objects are stored now, as the colliders may have no body, or another one, when
        // the exit is delivered.
        const Exit exit{t.a,     t.b,    BodyObjectOf(contact->GetFixtureA()), BodyObjectOf(contact->GetFixtureB()),
                        t.toldA, t.toldB};
        (rebuilding_ ? suspended_ : exits_).push_back(exit);
    }
    triggerTouches_.erase(it);
}

// Holds nest, and only the release of the outermost one delivers.
void ContactTracker::ReleaseExits() {
    if (--holds_ == 0) DeliverExits();
}

void ContactTracker::DeliverExits() {
    if (holds_ > 0 || deliveringExits_) return;  // the running loop also takes the new ones
    deliveringExits_ = true;
    for (size_t i = 0; i < exits_.size(); ++i) {
        Exit e = exits_[i];  // a copy: callbacks may add exits
        if (e.toldA) Deliver(Hook::Exit, *e.a, e.bodyObjectA, *e.b);
        if (e.toldB) Deliver(Hook::Exit, *e.b, e.bodyObjectB, *e.a);
    }
    exits_.clear();
    deliveringExits_ = false;
}

void ContactTracker::QueueExit(Collider& a, Collider& b, GameObject* bodyObjectA, GameObject* bodyObjectB, bool toldA,
                               bool toldB) {
    exits_.push_back({&a, &b, bodyObjectA, bodyObjectB, toldA, toldB});  // delivered when the hold ends
}

void ContactTracker::DeliverStep(b2World& world, CrowdContacts* crowd) {
    exits_.insert(exits_.end(), suspended_.begin(), suspended_.end());  // they did not touch again
    suspended_.clear();
    // Exits go out before enters, so a receiver hears the end of old contacts before new ones
    // begin.
    DeliverExits();
    for (size_t i = 0; i < entered_.size(); ++i) DeliverEnter(entered_[i]);
    entered_.clear();
    if (crowd) crowd->DeliverEnters();

    // Pairs are listed first and called after, as callbacks may end contacts.
    stays_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        // The fixtures are kept with the pair so that DeliverStay can tell whether a collider was
        // rebuilt or detached in the meantime.
        stays_.push_back({ColliderOf(fa), ColliderOf(fb), fa, fb, c, fa->IsSensor() || fb->IsSensor()});
    }
    for (size_t i = 0; i < stays_.size(); ++i) DeliverStay(stays_[i]);
    if (crowd) crowd->DeliverStays();
}

void ContactTracker::DeliverEnter(b2Contact* contact) {
    auto it = triggerTouches_.find(contact);
    // The contact pointer serves only as a key here. One that has ended is no longer found, and an
    // address that Box2D reused and that is listed twice is stopped by the flags the second time.
    if (it == triggerTouches_.end() || it->second.toldA || it->second.toldB) return;
    Collider& a = *it->second.a;
    Collider& b = *it->second.b;
    if (!Present(a) || !Present(b)) return;
    // Set before the call, so that a contact ended by the callback still gives this side its exit.
    // If A's enter disables B, A gets the exit and B, never told, gets nothing.
    it->second.toldA = true;
    Deliver(Hook::Enter, a, BodyObject(a), b);
    it = triggerTouches_.find(contact);  // the callbacks may have ended the contact
    if (it == triggerTouches_.end() || !Present(a) || !Present(b)) return;
    it->second.toldB = true;
    Deliver(Hook::Enter, b, BodyObject(b), a);
}

void ContactTracker::DeliverStay(const Stay& s) {
    Collider& a = *s.a;
    Collider& b = *s.b;
    // Asked again before each side's call, since an earlier callback may have disabled or rebuilt
    // either collider; a different fixture means the listed contact is over.
    auto same = [&] { return a.fixture_ == s.fixtureA && b.fixture_ == s.fixtureB && Present(a) && Present(b); };
    if (!s.trigger) {
        if (same()) Deliver(Hook::CollisionStay, a, BodyObject(a), b);
        if (same()) Deliver(Hook::CollisionStay, b, BodyObject(b), a);
        return;
    }
    auto it = triggerTouches_.find(s.contact);
    if (it != triggerTouches_.end() && it->second.toldA && same()) Deliver(Hook::Stay, a, BodyObject(a), b);
    // Looked up again because the first callback may have ended the contact, which erases the
    // entry and leaves the iterator invalid.
    it = triggerTouches_.find(s.contact);
    if (it != triggerTouches_.end() && it->second.toldB && same()) Deliver(Hook::Stay, b, BodyObject(b), a);
}

void ContactTracker::Deliver(Hook hook, Collider& self, GameObject* bodyObject, Collider& other) {
    const bool exit = hook == Hook::Exit;
    const uint8_t bits = hook == Hook::Enter  ? Component::kContactEnterHook
                         : hook == Hook::Stay ? Component::kContactStayHook
                         : exit               ? Component::kContactExitHook
                                              : Component::kCollisionStayHook;
    // The collider and the body's Rigidbody2D have sealed, empty hooks: skipped unvisited.
    const Component* rigidbody = self.body_ ? self.body_->rigidbody : nullptr;
    // The collider's own object hears first, then the object carrying the body. When they are the
    // same, or there is no body object, the second place is null and the event is not delivered
    // twice.
    GameObject* receivers[2] = {&self.Object(), bodyObject != &self.Object() ? bodyObject : nullptr};
    for (GameObject* receiver : receivers) {
        if (!receiver) continue;
        const auto& components = receiver->Components();
        const size_t count = components.size();  // components added by a callback wait for the next event
        // An object none of whose components takes this hook is passed over without visiting
        // them (a horde's worth of pairs would otherwise touch every component of every enemy).
        const bool nobody = receiver->NoComponentUses(bits);
        if (nobody && !exit) continue;  // (an exit keeps the check below, which may end the delivery)
        bool taken = false;
        for (size_t i = 0; i < count; ++i) {
            Component* c = components[i].get();
            if (c == &self || c == rigidbody) continue;
            // Checked before each component because the previous callback may have switched
            // something off; the return also drops the body's object. An exit does not ask for
            // Present, as its collider may already be out of the world.
            if (!Receives(*receiver, exit) || (!exit && !(Present(self) && Present(other)))) return;
            // Reached only for an exit: the check above has run once, and no component here needs
            // the call.
            if (nobody) break;
            if (c->HookUnused(bits)) continue;
            // Counted before the liveness test, so a disabled component that takes the hook keeps
            // the object from being noted as having no taker.
            taken = true;
            if (!c->IsLive()) continue;
            switch (hook) {
                case Hook::Enter:
                    c->OnContactEnter(other);
                    break;
                case Hook::Stay:
                    c->OnContactStay(other);
                    break;
                case Hook::Exit:
                    c->OnContactExit(other);
                    break;
                case Hook::CollisionStay:
                    c->OnCollisionStay(other);
                    break;
            }
        }
        // Noted only after a full pass that found no taker, and not if components were added
        // during it, since those were not looked at.
        if (!nobody && !taken && count == components.size()) receiver->NoteNoComponentUses(bits);
    }
}

// A collider waiting to be attached has neither fixture nor crowd circle, so it counts as absent.
bool ContactTracker::Present(const Collider& c) {
    return (c.fixture_ || c.inCrowd_) && Receives(c.Object(), false);
}

GameObject* ContactTracker::BodyObject(const Collider& c) {
    return c.body_ ? c.body_->object : nullptr;
}

// Pairs set aside by a rebuild have no Box2D contact left to end them, so they become exits here.
// Nothing is delivered yet; in RemoveCollider the hold does that at the end.
void ContactTracker::Forget(const Collider& c) {
    std::erase_if(suspended_, [&](const Exit& s) {
        if (s.a != &c && s.b != &c) return false;
        exits_.push_back(s);
        return true;
    });
}

// Drops everything without calling anyone. The hold count and the rebuild flag stay as they are.
void ContactTracker::Clear() {
    suspended_.clear();
    triggerTouches_.clear();
    entered_.clear();
    exits_.clear();
    stays_.clear();
    deliveringExits_ = false;
}

}  // namespace hf
