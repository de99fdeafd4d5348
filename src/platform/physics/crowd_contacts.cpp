/*
 * Keeps the touching pairs of probe and member from one step to the next, and merges lists sorted
 * by serial to see which began, lasted or ended. Update builds the new list, carries over the told
 * flags of lasting pairs, queues exits and notes new trigger pairs. DeliverEnters then sets those
 * flags as it calls each side, and DeliverStays and QueueExit read them. A callback may drop
 * pairs, so the delivery loops look a pair up again before using it, and changes_ tells when
 * listed positions are stale.
 */
#include "platform/physics/crowd_contacts.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/crowd.h"
#include "platform/physics/physics_body.h"

namespace hf {

namespace {

using Hook = ContactTracker::Hook;

// Binary search, so the list must be sorted by serial. The pointer points into the list and goes
// stale once items are added or erased.
template <class List>
auto* BySerial(List& list, uint32_t serial) {
    auto it = std::lower_bound(list.begin(), list.end(), serial,
                               [](const auto& item, uint32_t s) { return item.serial < s; });
    return it != list.end() && it->serial == serial ? &*it : nullptr;
}

// As Box2D's overlap test, without its general distance search. `slop`: Box2D leaves solid
// shapes that press together overlapping by about its linear slop, and so touching, where the
// crowd pushes a body out all the way; solid pairs within the slop count as touching.
bool Touches(const b2Shape* shape, const b2Transform& at, Vec2 centre, float radius, float slop) {
    if (shape->GetType() == b2Shape::e_circle) {
        const b2Vec2 c = b2Mul(at, static_cast<const b2CircleShape*>(shape)->m_p);
        // Squared lengths spare a square root. With radii 0.5 and 0.25 and no slop, centres 0.75
        // apart still touch.
        const float reach = shape->m_radius + radius + slop;
        const float dx = c.x - centre.x, dy = c.y - centre.y;
        return dx * dx + dy * dy <= reach * reach;
    }
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    // The manifold test counts the polygon's own skin radius, so slop is not added here.
    if (shape->GetType() == b2Shape::e_polygon) {
        b2Manifold m;
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(shape), at, &circle, identity);
        return m.pointCount > 0;
    }
    return b2TestOverlap(&circle, 0, shape, 0, identity, at);
}

// Whether a delivery of the hook to this collider may reach a component (see ContactTracker).
bool Listens(const Collider& c, uint8_t hook) {
    // The body's object can differ from the collider's own, so a component on either one makes the
    // collider a listener.
    const GameObject* body = ContactTracker::BodyObject(c);
    return !c.Object().NoComponentUses(hook) || (body && body != &c.Object() && !body->NoComponentUses(hook));
}

}  // namespace

CrowdContacts::Entry* CrowdContacts::FindEntry(const Collider* probe) {
    Entry* e = BySerial(entries_, probe->Serial());
    return e && e->probe == probe ? e : nullptr;
}

CrowdContacts::Touch* CrowdContacts::Find(const Collider* probe, const Collider* member) {
    Entry* e = FindEntry(probe);
    Touch* t = e ? BySerial(e->touches, member->Serial()) : nullptr;
    return t && t->member == member ? t : nullptr;
}

// Only trigger pairs are ever told of an enter, so a solid pair ends here without an exit.
void CrowdContacts::QueueExit(Collider& probe, const Touch& t) {
    if (t.toldProbe || t.toldMember)
        tracker_.QueueExit(probe, *t.member, ContactTracker::BodyObject(probe), ContactTracker::BodyObject(*t.member),
                           t.toldProbe, t.toldMember);
}

void CrowdContacts::Update(const std::vector<Probe>& probes, Crowd& crowd, const LayerMatrix& layers) {
    const CrowdGrid& grid = crowd.Grid();
    sortedProbes_ = probes;
    std::sort(sortedProbes_.begin(), sortedProbes_.end(),
              [](const Probe& a, const Probe& b) { return a.collider->Serial() < b.collider->Serial(); });
    next_.clear();
    size_t old = 0;  // walks entries_ along with the probes, both by serial
    auto endOld = [&](Entry& e) {
        for (const Touch& t : e.touches) QueueExit(*e.probe, t);
    };
    for (const Probe& probe : sortedProbes_) {
        Collider& pc = *probe.collider;
        while (old < entries_.size() && entries_[old].serial < pc.Serial()) endOld(entries_[old++]);
        // With old probes 2, 5 and 9 and new ones 5 and 9, the line above ends 2's pairs, and 5 is
        // matched here. The pointer stays valid because new entries go into next_.
        Entry* before = old < entries_.size() && entries_[old].probe == &pc ? &entries_[old++] : nullptr;

        const b2Fixture* fixture = pc.fixture_;
        const b2Shape* shape = fixture->GetShape();
        const b2Transform& at = fixture->GetBody()->GetTransform();
        const bool sensor = fixture->IsSensor();
        b2AABB box;
        shape->ComputeAABB(&box, at, 0);
        Entry now{&pc, pc.Serial(), {}};
        grid.ForEachNear({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}, [&](uint32_t j) {
            // The arrays first; the body and collider are fetched only for a pair that touches.
            const uint8_t f = crowd.flags[j];
            if (!Crowd::Meets(layers, pc.layer_, crowd.layer[j])) return true;
            if (!(f & Crowd::kPushed) && !probe.dynamicBody) return true;
            const bool trigger = sensor || (f & Crowd::kTrigger) != 0;
            if (!Touches(shape, at, crowd.Centre(j), crowd.radius[j], trigger ? 0 : b2_linearSlop)) return true;
            if (Collider* m = static_cast<PhysicsBody*>(crowd.owner[j])->crowdShape)
                now.touches.push_back({m, m->Serial(), trigger});
            return true;
        });
        // The grid visits by cell, while the merge below and the binary search in Find both need
        // serial order.
        std::sort(now.touches.begin(), now.touches.end(),
                  [](const Touch& a, const Touch& b) { return a.serial < b.serial; });
        // Pairs that carry on keep what they were told; those gone end; new ones wait for enters.
        size_t k = 0;
        // With old members 3, 7, 8 and new ones 7, 9: 3 exits, 7 keeps its flags, 8 exits when 9
        // is reached, and 9 counts as new.
        for (Touch& t : now.touches) {
            if (before) {
                while (k < before->touches.size() && before->touches[k].serial < t.serial)
                    QueueExit(pc, before->touches[k++]);
                if (k < before->touches.size() && before->touches[k].member == t.member) {
                    const Touch& was = before->touches[k++];
                    if (was.trigger == t.trigger) {
                        t.toldProbe = was.toldProbe;
                        t.toldMember = was.toldMember;
                        continue;
                    }
                    // A pair that turned from trigger to solid or back ends as the old kind and
                    // starts afresh with both flags false.
                    QueueExit(pc, was);
                }
            }
            if (t.trigger) entered_.emplace_back(&pc, t.member);
        }
        if (before)
            while (k < before->touches.size()) QueueExit(pc, before->touches[k++]);
        if (!now.touches.empty()) next_.push_back(std::move(now));
    }
    while (old < entries_.size()) endOld(entries_[old++]);
    // Swapped only now, since the loops above still read the old entries.
    entries_.swap(next_);
    ++changes_;
}

void CrowdContacts::DeliverEnters() {
    for (size_t i = 0; i < entered_.size(); ++i) {
        auto [p, m] = entered_[i];
        Touch* t = Find(p, m);
        // The flags keep a pair that is listed twice from getting a second enter.
        if (!t || t->toldProbe || t->toldMember) continue;
        if (!ContactTracker::Present(*p) || !ContactTracker::Present(*m)) continue;
        // Set before the call: if the callback ends the pair, QueueExit must already see that the
        // probe's side is owed an exit.
        t->toldProbe = true;
        ContactTracker::Deliver(Hook::Enter, *p, ContactTracker::BodyObject(*p), *m);
        t = Find(p, m);  // the callbacks may have ended the pair
        if (!t || !ContactTracker::Present(*p) || !ContactTracker::Present(*m)) continue;
        t->toldMember = true;
        ContactTracker::Deliver(Hook::Enter, *m, ContactTracker::BodyObject(*m), *p);
    }
    entered_.clear();
}

// The listed position is used directly while changes_ has not moved; after that the pair is
// searched for, and null means it has ended.
CrowdContacts::Touch* CrowdContacts::Still(const Pending& p) {
    return listedAt_ == changes_ ? &entries_[p.entry].touches[p.touch] : Find(p.probe, p.member);
}

void CrowdContacts::DeliverStays() {
    // Pairs are listed first and called after, as callbacks may end them; while none ends, each
    // is found where it was listed.
    stays_.clear();
    for (size_t e = 0; e < entries_.size(); ++e)
        for (size_t t = 0; t < entries_[e].touches.size(); ++t) {
            const Touch& touch = entries_[e].touches[t];
            stays_.push_back({entries_[e].probe, touch.member, touch.trigger, uint32_t(e), uint32_t(t)});
        }
    listedAt_ = changes_;
    auto present = [](const Collider& a, const Collider& b) {
        return ContactTracker::Present(a) && ContactTracker::Present(b);
    };
    // A rallying cry touches hundreds of enemies and neither side takes stays: such pairs are
    // passed over once both objects are known to have no taker.
    const Collider* lastProbe = nullptr;
    bool probeListens = true;
    for (const Pending& s : stays_) {
        Collider& p = *s.probe;
        Collider& m = *s.member;
        if (s.trigger) {
            // Pairs of one probe are listed in a row, so its answer is worked out once per run of
            // pairs.
            if (&p != lastProbe) lastProbe = &p, probeListens = Listens(p, Component::kContactStayHook);
            if (!probeListens && !Listens(m, Component::kContactStayHook)) continue;
        }
        if (!s.trigger) {
            if (Still(s) && present(p, m))
                ContactTracker::Deliver(Hook::CollisionStay, p, ContactTracker::BodyObject(p), m);
            // Checked again because the first side's callback may have ended the pair or removed a
            // collider.
            if (Still(s) && present(p, m))
                ContactTracker::Deliver(Hook::CollisionStay, m, ContactTracker::BodyObject(m), p);
            continue;
        }
        if (Touch* t = Still(s); t && t->toldProbe && present(p, m))
            ContactTracker::Deliver(Hook::Stay, p, ContactTracker::BodyObject(p), m);
        // The sides are checked apart, as a pair may have told its probe but not its member.
        if (Touch* t = Still(s); t && t->toldMember && present(p, m))
            ContactTracker::Deliver(Hook::Stay, m, ContactTracker::BodyObject(m), p);
    }
}

// The collider may be a probe or a member, so every entry is looked at. Exits are queued before
// the erase, while the touch can still be read.
void CrowdContacts::Forget(const Collider& c) {
    ++changes_;
    for (size_t i = 0; i < entries_.size();) {
        Entry& e = entries_[i];
        if (e.probe == &c) {
            for (const Touch& t : e.touches) QueueExit(*e.probe, t);
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (Touch* t = BySerial(e.touches, c.Serial()); t && t->member == &c) {
            QueueExit(*e.probe, *t);
            e.touches.erase(e.touches.begin() + (t - e.touches.data()));
        }
        // Update stores no entry without touches, and this keeps it so. After an erase the next
        // entry slides into place i, so i stays put.
        if (e.touches.empty()) {
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
}

// Drops everything without queueing exits, unlike Forget.
void CrowdContacts::Clear() {
    ++changes_;
    entries_.clear();
    next_.clear();
    entered_.clear();
    stays_.clear();
}

// Counts solid and trigger pairs alike, each pair once.
int CrowdContacts::TouchingCount() const {
    int n = 0;
    for (const Entry& e : entries_) n += int(e.touches.size());
    return n;
}

}  // namespace hf
