#pragma once
// The crowd: thousands of round bodies (the horde) beside Box2D, in plain arrays, one slot per
// body. Internal to the physics module; the game reaches it only through Rigidbody2D, Collider
// and the contact hooks.
//
// Each physics step, in one data-parallel pass over the workers:
//   1. the move the game made since the last step (a chase sets the position every frame) slides
//      along the neighbours it touches instead of pushing into them; a jump longer than the body's
//      radius is taken as it is;
//   2. velocity as a Box2D body's: forces and gravity, then drag (v / (1 + dt × damping)), and
//      the translation it gives;
//   3. overlapping neighbours are pushed apart, the lighter one more (a few Jacobi passes, each
//      reading only the previous pass, so the result does not depend on how the work is split);
//      solid Box2D shapes that meet the body's layer (the hero) push it out and do not move.
// A slot whose circle has radius 0 has no shape: it still moves but touches nothing.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/crowd_grid.h"
#include "platform/physics/layer_mask.h"

namespace hf {

class WorkerPool;

// A solid Box2D shape the crowd stands off from. The shape is read during the step only.
struct CrowdObstacle {
    const b2Shape* shape = nullptr;
    b2Transform transform;
    b2AABB box;
    int layer = 0;
};

class Crowd {
public:
    enum Flags : uint8_t {
        kTrigger = 1,  // touches Box2D shapes but is not pushed and pushes nothing
        kPushed = 2,   // dynamic: pushed by neighbours and obstacles, moved by forces
        kMoves = 4,    // dynamic or kinematic: velocity moves it
    };

    // Slots are dense: removing one moves the last into its place (see owner).
    int Add(void* owner, Vec2 position);
    // Returns the owner of the slot that moved into `slot`, or nullptr.
    void* Remove(int slot);
    size_t Size() const { return owner.size(); }

    // The arrays, by slot. `target` is where the game put the body since the last step.
    std::vector<void*> owner;
    std::vector<Vec2> position, target, velocity, force;
    std::vector<Vec2> offset;  // from the body's position to its circle's centre, world axes
    std::vector<float> radius, inverseMass, damping, gravityScale;
    std::vector<uint8_t> layer, flags;

    Vec2 Centre(size_t i) const { return position[i] + offset[i]; }
    // The body in slot i keeps its place but no longer has a circle (radius 0).
    void ClearShape(size_t i);
    // The body in slot i gets its circle: `offset` from its position to the centre, `r` the radius.
    void SetShape(size_t i, Vec2 offset, float r);

    struct StepSettings {
        float dt = 0.02f;
        Vec2 gravity;
        const LayerMatrix* layers = nullptr;
        int iterations = 3;
    };
    void Step(const StepSettings& settings, const std::vector<CrowdObstacle>& obstacles, WorkerPool& pool);

    // The grid over the circles where the last step (or change) left them.
    const CrowdGrid& Grid();
    // Neighbour pairs that touched after the last step.
    int TouchingPairs() const { return touchingPairs_; }

    static bool Meets(const LayerMatrix& layers, int a, int b) {
        return (layers[size_t(a)] & LayerBit(b)) && (layers[size_t(b)] & LayerBit(a));
    }

private:
    void BuildGrid(const std::vector<Vec2>& at);
    // The grid no longer stands for the bodies (a change since it was built, or new slots).
    bool GridBehind() const { return changed_ || centres_.size() != owner.size(); }
    void Slide(size_t begin, size_t end, const StepSettings& s, const std::vector<CrowdObstacle>& obstacles);
    void Separate(size_t begin, size_t end, const StepSettings& s, const std::vector<CrowdObstacle>& obstacles,
                  bool last);

    CrowdGrid grid_;
    std::vector<Vec2> centres_;           // what the grid was built from
    std::vector<Vec2> next_, separated_;  // positions during the step
    std::vector<Vec2> near_, nearOut_;    // their circles' centres, as the passes read them
    // Per slot, for the neighbour tests: its layer's bit when it is solid (0 for a trigger or no
    // shape) and the layers it meets.
    std::vector<LayerMask> solidBit_, meets_;
    std::vector<uint16_t> touching_;  // per slot: neighbours of higher slot touched, last pass
    int touchingPairs_ = 0;
    bool changed_ = true;
};

}  // namespace hf
