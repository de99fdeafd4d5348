#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/crowd.h"
#include "platform/physics/crowd_contacts.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/worker_pool.h"

namespace hf {

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings),
      layers_(settings.layerCollisions),
      contacts_(std::make_unique<ContactTracker>(layers_)),
      crowd_(std::make_unique<Crowd>()),
      crowdContacts_(std::make_unique<CrowdContacts>(*contacts_)) {}

PhysicsWorld::~PhysicsWorld() {
    Teardown();
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Get().FindModule<PhysicsWorld>() : nullptr;
}

// ---- scenes ----------------------------------------------------------------------------------

void PhysicsWorld::SceneBuilding(Scene& scene) {
    Teardown();
    scene_ = &scene;
    layers_ = settings_.layerCollisions;
    nextSerial_ = 1;
    world_ = std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y));
    // Only the pinned bodies of triggers without a Rigidbody2D may sleep (a field of dropped gems
    // would otherwise cost a solver island each per step): an awake body still meets them, and
    // the sync wakes one whenever the game moves it. Every other body stays awake, since two
    // sleeping bodies miss a prop or trigger that the game moves onto them.
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(settings_.continuousCollision);
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
    if (&scene == scene_) Teardown();
}

void PhysicsWorld::Teardown() {
    // The scene's objects go after this; their hooks must find nothing left to undo.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        c->inCrowd_ = false;
        c->registryIndex_ = -1;
        c->pendingIndex_ = -1;
    }
    for (auto* list : {&bodies_, &crowdBodies_})
        for (auto& b : *list) {
            if (!b->rigidbody) continue;
            b->rigidbody->world_ = nullptr;
            b->rigidbody->body_ = nullptr;
        }
    crowdBodies_.clear();
    crowd_ = std::make_unique<Crowd>();
    crowdContacts_->Clear();
    colliders_.clear();
    pending_.clear();
    implicitBodies_.clear();
    bodies_.clear();
    contacts_->Clear();
    world_.reset();  // Box2D reports nothing while it is destroyed
    scene_ = nullptr;
}

bool PhysicsWorld::Serves(const GameObject& object) const {
    return world_ && &object.GetScene() == scene_;
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float fixedDt) {
    if (!world_) return;
    {
        ExitHold hold(*contacts_);  // exits from these changes come before the step
        SyncBodiesFromTransforms();
        AttachPending();
        SyncCrowdFromTransforms();
    }
    world_->Step(fixedDt, settings_.velocityIterations, settings_.positionIterations);
    StepCrowd(fixedDt);
    WriteBackToTransforms();
    WriteBackCrowd();
    {
        ExitHold hold(*contacts_);  // the crowd's exits go out with Box2D's, before the enters
        UpdateCrowdContacts();
    }
    contacts_->DeliverStep(*world_, crowdContacts_.get());
}

// ---- layers ----------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Warn("IgnoreLayerCollision: layers are 0 to ", kLayerCount - 1, ", not ", a, " and ", b);
        return;
    }
    if (GetIgnoreLayerCollision(a, b) == ignore) return;
    if (ignore) {
        layers_[size_t(a)] &= ~LayerBit(b);
        layers_[size_t(b)] &= ~LayerBit(a);
    } else {
        layers_[size_t(a)] |= LayerBit(b);
        layers_[size_t(b)] |= LayerBit(a);
    }
    if (!world_) return;
    // Re-filtering the fixtures of one layer reaches every pair between the two, so the
    // smaller group is enough (the hero's layer rather than the horde's).
    int countA = 0, countB = 0;
    for (const Collider* c : colliders_) {
        if (!c->fixture_) continue;
        countA += c->layer_ == a;
        countB += c->layer_ == b;
    }
    const int layer = countA <= countB ? a : b;
    for (Collider* c : colliders_)
        if (c->fixture_ && c->layer_ == layer) c->fixture_->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (layers_[size_t(a)] & LayerBit(b)) == 0;
}

// ---- queries ---------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    OverlapCircle(center, radius, layers, found);
    return found;
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    if (!world_ || !(radius >= 0)) return;
    AttachPending();  // colliders made this frame count too

    struct Query : b2QueryCallback {
        b2CircleShape probe;
        b2Transform identity;
        LayerMask layers = 0;
        std::vector<Collider*>* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
            if (!InMask(layers, c->Object().Layer()) || c->Object().IsDestroying()) return true;
            if (b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) found->push_back(c);
            return true;
        }
    } query;
    query.probe.m_p.Set(center.x, center.y);
    query.probe.m_radius = radius;
    query.identity.SetIdentity();
    query.layers = layers;
    query.found = &found;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    world_->QueryAABB(&query, box);
    OverlapCrowd(center, radius, layers, found);
    // Box2D's tree order depends on its history; creation order is the same on every run.
    std::sort(found.begin(), found.end(),
              [](const Collider* x, const Collider* y) { return x->Serial() < y->Serial(); });
}

// ---- settings and counts ---------------------------------------------------------------------

Vec2 PhysicsWorld::Gravity() const {
    return settings_.gravity;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    if (world_) world_->SetGravity({gravity.x, gravity.y});
}

int PhysicsWorld::BodyCount() const {
    return int(bodies_.size() + crowdBodies_.size());
}

int PhysicsWorld::CrowdBodyCount() const {
    return int(crowdBodies_.size());
}

int PhysicsWorld::TouchingContactCount() const {
    int n = 0;
    if (world_)
        for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n + crowd_->TouchingPairs() + crowdContacts_->TouchingCount();
}

int PhysicsWorld::CrowdWorkers() const {
    return pool_ ? pool_->Workers() : 0;
}

// ---- shortcuts -------------------------------------------------------------------------------

namespace {
PhysicsWorld* WorldForShortcut() {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) Log::WarnOnce("physics:missing", "no physics module is installed; physics queries find nothing");
    return world;
}
}  // namespace

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    PhysicsWorld* world = WorldForShortcut();
    return world ? world->OverlapCircle(center, radius, layers) : std::vector<Collider*>{};
}

void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    if (PhysicsWorld* world = WorldForShortcut()) world->OverlapCircle(center, radius, layers, found);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = WorldForShortcut()) world->IgnoreLayerCollision(a, b, ignore);
}

}  // namespace hf
