#pragma once
// The physics module: one Box2D world per scene, made when the scene is built and gone before
// its objects are. Each fixed step it moves bodies to where the game put their objects, steps
// Box2D, writes dynamic bodies back to their transforms, then delivers the contacts the step
// produced (see collider.h). Game code never runs inside Box2D.
//
//   InstallPhysics(engine);                              // once, before the first scene
//   for (Collider* c : OverlapCircle(pos, 3, LayerBit(6))) ...
//   IgnoreLayerCollision(3, 6, true);                    // for the rest of this scene
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"

class b2World;

namespace hf {

class Collider;
class ContactTracker;
struct ColliderShape;
class Crowd;
class CrowdContacts;
class GameObject;
class Rigidbody2D;
class WorkerPool;
struct CrowdObstacle;
struct PhysicsBody;

struct PhysicsSettings {
    Vec2 gravity{0, 0};  // top-down: nothing falls
    int velocityIterations = 8;
    int positionIterations = 3;
    LayerMatrix layerCollisions = AllLayersCollide();  // every scene starts from this matrix
    // Box2D's time-of-impact pass. Nothing in the game moves far enough in one step to pass
    // through the thinnest shape it meets (see the README's design notes), and the pass costs
    // a scan of every contact per impact, so it is off.
    bool continuousCollision = false;
    // The crowd (see crowd.h): threads besides the game's (-1: one per further core, at most 7)
    // and separation passes per step.
    int crowdWorkers = -1;
    int crowdIterations = 3;
};

class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics module, or nullptr when none is installed.
    static PhysicsWorld* Find();

    // Switches contacts between two layers until the scene ends. Existing contacts are
    // re-filtered at the next step: pairs now ignored end (with exits), pairs allowed again
    // begin anew (with enters).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Colliders on the given layers that overlap the circle, triggers included, oldest first.
    // Objects being destroyed are left out. Bodies stand where the last physics step left them.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
    // The same into `found` (emptied first), which keeps its memory from one call to the next.
    void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Counts for tests and benchmarks. Touching contacts include the crowd's: its pairs with
    // Box2D shapes and its neighbours that touch.
    int BodyCount() const;
    int CrowdBodyCount() const;
    int TouchingContactCount() const;
    // Worker threads the crowd uses (0 until it first needs them).
    int CrowdWorkers() const;

    void PhysicsStep(float fixedDt) override;
    void SceneUnloading(Scene& scene) override;
    void SceneBuilding(Scene& scene) override;

private:
    friend class Collider;
    friend class Rigidbody2D;

    // Crowd bodies (crowd_bridge.cpp).
    PhysicsBody& CreateCrowdBody(GameObject& object, Rigidbody2D& rb);
    void DestroyCrowdBody(PhysicsBody& body);
    void AttachToCrowd(Collider& c, PhysicsBody& body);
    void DetachFromCrowd(Collider& c, PhysicsBody& body);
    void PlaceCrowdShape(Collider& c, const ColliderShape& shape, size_t slot);
    void SyncCrowdFromTransforms();
    void StepCrowd(float fixedDt);
    void WriteBackCrowd();
    void UpdateCrowdContacts();
    void OverlapCrowd(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found);
    Vec2& CrowdVelocityOf(PhysicsBody& body);
    void AddCrowdForce(PhysicsBody& body, Vec2 force);

    // Registration, from the components' hooks.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RecheckBody(Collider& c);
    void AddRigidbody(Rigidbody2D& rb);
    void RemoveRigidbody(Rigidbody2D& rb);
    bool Serves(const GameObject& object) const;

    // Which body a collider rides on, and its fixture there.
    void AttachPending();
    void Attach(Collider& c);
    void Detach(Collider& c);
    void MarkPending(Collider& c);
    Rigidbody2D* OwningRigidbody(const Collider& c) const;
    PhysicsBody& ImplicitBodyFor(GameObject& object);
    PhysicsBody& CreateBody(GameObject& object, Rigidbody2D* rb);
    void DestroyBody(PhysicsBody& body);
    void UpdateImplicitType(PhysicsBody& body);
    void BuildFixture(Collider& c);
    void ApplyMass(PhysicsBody& body);
    void ApplyRigidbodySettings(PhysicsBody& body);

    // The step, in order: bodies to where the game put their objects (and shapes rebuilt where
    // their objects changed), the Box2D step, then bodies back to their objects.
    void SyncBodiesFromTransforms();
    void SyncBody(PhysicsBody& body);
    bool RefreshCollider(Collider& c);  // false: it must find its body again
    void WriteBackToTransforms();

    void Teardown();

    PhysicsSettings settings_;
    LayerMatrix layers_;
    Scene* scene_ = nullptr;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::unordered_map<const GameObject*, PhysicsBody*> implicitBodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> pending_;  // waiting for a body; empty slots are removed colliders
    uint32_t nextSerial_ = 1;
    // The crowd: its arrays, its bodies by slot, its contacts with Box2D, the threads.
    std::unique_ptr<Crowd> crowd_;
    std::vector<std::unique_ptr<PhysicsBody>> crowdBodies_;
    std::unique_ptr<CrowdContacts> crowdContacts_;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<CrowdObstacle> obstacles_;
    LayerMask crowdLayers_ = 0;  // the layers crowd bodies are on
};

}  // namespace hf
