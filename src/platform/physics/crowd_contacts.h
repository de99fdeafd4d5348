#pragma once
// Contacts between the crowd's circles and Box2D's fixtures (the hero, weapon and attack
// triggers), found from the crowd's grid after each step and delivered with Box2D's own: exits
// join the contact tracker's queue, enters follow Box2D's enters, stays follow its stays. The
// rules are Box2D's (see collider.h): a trigger on either side gives enter, a stay per step and
// exit, only to a side that had the enter; two solid shapes give a collision stay per step.
// Internal to the physics module.
//
// Crowd members never have contacts among themselves: the crowd keeps them apart.
#include <cstdint>
#include <vector>

#include "platform/physics/layer_mask.h"

namespace hf {

class Collider;
class ContactTracker;
class Crowd;
struct PhysicsBody;

class CrowdContacts {
public:
    explicit CrowdContacts(ContactTracker& tracker) : tracker_(tracker) {}

    // A Box2D collider that may touch the crowd this step.
    struct Probe {
        Collider* collider;
        bool dynamicBody;  // Box2D meets a crowd body that is not dynamic only from a dynamic one
    };
    // Finds this step's touching pairs: exits for the pairs that ended are queued at once, the
    // new pairs wait for DeliverEnters. The crowd's owners are its PhysicsBody records.
    void Update(const std::vector<Probe>& probes, Crowd& crowd, const LayerMatrix& layers);
    void DeliverEnters();
    void DeliverStays();
    // The collider leaves the world (or the crowd): its pairs end, exits queued.
    void Forget(const Collider& c);
    void Clear();
    int TouchingCount() const;

private:
    struct Touch {
        Collider* member;
        uint32_t serial;  // the member's
        bool trigger;
        bool toldProbe = false, toldMember = false;
    };
    // A Box2D collider and the members it touches, by their serials.
    struct Entry {
        Collider* probe;
        uint32_t serial;
        std::vector<Touch> touches;
    };

    Entry* FindEntry(const Collider* probe);
    Touch* Find(const Collider* probe, const Collider* member);
    void QueueExit(Collider& probe, const Touch& t);

    ContactTracker& tracker_;
    std::vector<Entry> entries_;  // by the probe's serial
    std::vector<Entry> next_;
    std::vector<std::pair<Collider*, Collider*>> entered_;  // (probe, member), in the order found
    std::vector<Probe> sortedProbes_;
    struct Pending {
        Collider* probe;
        Collider* member;
        bool trigger;
        uint32_t entry, touch;  // where the pair was listed
    };
    Touch* Still(const Pending& p);
    uint64_t changes_ = 0;  // rises whenever a pair is dropped, which moves the others
    uint64_t listedAt_ = ~0ull;
    std::vector<Pending> stays_;
};

}  // namespace hf
