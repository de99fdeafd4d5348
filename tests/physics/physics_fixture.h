#pragma once
// A headless engine with the physics module and one empty scene, plus components that write
// down the contact callbacks they get.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/physics.h"
#include "support/test_engine.h"

namespace hf::test {

// Writes "who:event:other" for every contact callback; `react` may act on it.
struct ContactJournal : Component {
    std::vector<std::string>* log = nullptr;
    std::string who;
    std::function<void(std::string_view event, Collider& other)> react;

    ContactJournal(std::vector<std::string>* l, std::string w) : log(l), who(std::move(w)) {}
    void Note(const char* event, Collider& other) {
        log->push_back(who + ":" + event + ":" + other.Object().name);
        if (react) react(event, other);
    }
    void OnContactEnter(Collider& o) override { Note("enter", o); }
    void OnContactStay(Collider& o) override { Note("stay", o); }
    void OnContactExit(Collider& o) override { Note("exit", o); }
    void OnCollisionStay(Collider& o) override { Note("collide", o); }
};

// Moves its object by a fixed amount every frame, the way the game moves enemies and pick-ups.
struct Walker : Component {
    Vec2 step;
    explicit Walker(Vec2 s) : step(s) {}
    void Tick(float) override { SetPosition2D(Position2D() + step); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() : physics(engine.AddModule(std::make_unique<PhysicsWorld>())) { engine.LoadSceneNow(0); }

    GameObject& Make(std::string name, Vec2 at, int layer = 0) {
        GameObject& o = scene().CreateObject(std::move(name));
        o.transform.SetPosition({at.x, at.y, 0});
        o.SetLayer(layer);
        return o;
    }
    // An object that moves and must see still props: a dynamic body without gravity.
    Rigidbody2D& MakeMoving(GameObject& o) {
        auto& rb = o.Add<Rigidbody2D>();
        rb.gravityScale = 0;
        return rb;
    }
    ContactJournal& Watch(GameObject& o) { return o.Add<ContactJournal>(&journal, o.name); }

    int Count(std::string_view line) const { return int(std::count(journal.begin(), journal.end(), line)); }
    std::vector<std::string> Names(const std::vector<Collider*>& found) const {
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->Object().name);
        return names;
    }

    PhysicsWorld& physics;
};

}  // namespace hf::test
