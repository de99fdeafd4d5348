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
class GameObject;
class Rigidbody2D;
struct PhysicsBody;

struct PhysicsSettings {
    Vec2 gravity{0, 0};  // top-down: nothing falls
    int velocityIterations = 8;
    int positionIterations = 3;
    LayerMatrix layerCollisions = AllLayersCollide();  // every scene starts from this matrix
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

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Counts for tests and benchmarks.
    int BodyCount() const;
    int TouchingContactCount() const;

    void PhysicsStep(float fixedDt) override;
    void SceneUnloading(Scene& scene) override;
    void SceneBuilding(Scene& scene) override;

private:
    friend class Collider;
    friend class Rigidbody2D;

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
};

}  // namespace hf
