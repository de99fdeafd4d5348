#pragma once
// Box2D's contact events, turned into the components' contact callbacks. Internal to the physics
// module.
//
// Box2D reports a contact beginning or ending inside its step, and also inside the calls that
// destroy fixtures and bodies. Neither is a place for game code, so the events wait here: the
// step's events until the step is over, the others until the change that caused them is done
// (ExitHold). Callbacks may then destroy, deactivate or create anything; every delivery checks
// first that both sides are still there.
#include <box2d/box2d.h>

#include <unordered_map>
#include <vector>

#include "platform/physics/layer_mask.h"

namespace hf {

class Collider;
class CrowdContacts;
class GameObject;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(const LayerMatrix& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: its exits, then its enters, then one stay for every touching pair; the
    // crowd's enters and stays follow Box2D's.
    void DeliverStep(b2World& world, CrowdContacts* crowd = nullptr);
    // An exit from outside Box2D (the crowd), delivered with Box2D's own: at the end of the step
    // or of the hold the caller keeps.
    void QueueExit(Collider& a, Collider& b, GameObject* bodyObjectA, GameObject* bodyObjectB, bool toldA, bool toldB);
    // Exits wait while held and are delivered when the last hold ends.
    void HoldExits() { ++holds_; }
    void ReleaseExits();
    // A fixture rebuilt just before the step (new scale, or a new place under its body) ends
    // its contacts; pairs that touch again in that step carry on without an exit and an enter.
    void BeginRebuild() { rebuilding_ = true; }
    void EndRebuild() { rebuilding_ = false; }
    // The collider leaves the world: pairs waiting to carry on end now.
    void Forget(const Collider& c);
    // The world is going; nothing more is delivered.
    void Clear();

    enum class Hook { Enter, Stay, Exit, CollisionStay };
    // Calls the hook on the live components of the collider's object and of its body's object,
    // for as long as the receiver (and, but for exits, the other side) is still there.
    static void Deliver(Hook hook, Collider& self, GameObject* bodyObject, Collider& other);
    // In the world (in Box2D or the crowd) and on an object neither being destroyed nor inactive.
    static bool Present(const Collider& c);
    static GameObject* BodyObject(const Collider& c);

private:
    // A trigger pair that touches, and which sides have had their enter (only those get stays
    // and the exit, so a side never sees an exit without an enter).
    struct TriggerTouch {
        Collider* a;
        Collider* b;
        bool toldA = false, toldB = false;
    };
    struct Exit {
        Collider* a;
        Collider* b;
        GameObject* bodyObjectA;  // kept: by delivery time the collider may have left its body
        GameObject* bodyObjectB;
        bool toldA, toldB;
    };
    struct Stay {
        Collider* a;
        Collider* b;
        b2Fixture* fixtureA;
        b2Fixture* fixtureB;
        b2Contact* contact;
        bool trigger;
    };

    void DeliverExits();
    void DeliverEnter(b2Contact* contact);
    void DeliverStay(const Stay& stay);
    const LayerMatrix& layers_;
    std::unordered_map<b2Contact*, TriggerTouch> triggerTouches_;
    std::vector<b2Contact*> entered_;  // trigger contacts that began in this step
    std::vector<Exit> exits_;
    std::vector<Exit> suspended_;  // see BeginRebuild
    std::vector<Stay> stays_;
    int holds_ = 0;
    bool deliveringExits_ = false;
    bool rebuilding_ = false;
};

// Holds exits for as long as it lives.
class ExitHold {
public:
    explicit ExitHold(ContactTracker& tracker) : tracker_(tracker) { tracker_.HoldExits(); }
    ~ExitHold() { tracker_.ReleaseExits(); }
    ExitHold(const ExitHold&) = delete;
    ExitHold& operator=(const ExitHold&) = delete;

private:
    ContactTracker& tracker_;
};

}  // namespace hf
