#pragma once
// A scene owns its game objects and runs their hooks and routines. The engine drives it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace hf {

class TemplateRegistry;

class Scene {
public:
    Scene(int buildIndex, std::string name, const TemplateRegistry* templates = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }

    // A new empty object; with a parent it starts at the parent's origin.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds the named template at a world position and rotation, optionally under a parent.
    // Its creation hooks have run when this returns. Unknown names log and return nullptr.
    GameObject* Instantiate(std::string_view templateName, Vec3 position = {}, Quat rotation = {},
                            GameObject* parent = nullptr);

    // Removal happens at the end of the frame; the object is marked at once.
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    // Runs the disable and destroy hooks now and empties every handle; memory goes at frame end.
    void DestroyNow(GameObject& object);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // A root or nested object by name; a path "A/B" starts at a root named A.
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindComponent() const {
        for (Component* c : lists_[kAll])
            if (c && c->IsLive())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (Component* c : lists_[kAll])
            if (c && c->IsLive())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Every object, in creation order; objects already destroyed may linger a few frames (their
    // IsDestroying() is true) until the list is next compacted.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size() - destroyedCount_; }

    // While building (a scene builder or a template), creation hooks wait for the end.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Frame phases, in the order the engine calls them.
    void RunPhysicsTicks(float dt);
    void RunStarts();
    void RunTicks(float dt);
    void RunRoutines(const GameTime& time);
    void RunLateTicks(float dt);
    void RunDelayedDestroys(float scaledDt);
    void FlushDestroyed();
    // Destroys everything (the scene is being unloaded).
    void Clear();

    // Routines belong to components; see Component::StartRoutine.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    size_t RoutineCount() const;

    void SetFrame(uint64_t frame) { frame_ = frame; }
    uint64_t Frame() const { return frame_; }

private:
    friend class GameObject;
    friend class Component;

    struct RunningRoutine {
        uint64_t id;
        Component* owner;
        Routine::Handle coro;
        bool stopped = false;
        // A timed wait is counted down here, so a waiting routine's frame is not touched (and
        // fetched from memory) every frame; other waits ask the routine.
        RoutineWait::Kind timed = RoutineWait::Kind::None;
        float remaining = 0;
        uint64_t since = 0;
    };
    static void NoteWait(RunningRoutine& r);
    // An owner whose routines were all stopped at once (it died or went inactive). Finding them
    // would search the scene's list, which a horde fills with thousands; instead they count as
    // stopped from here on, the next walk over the list resumes none of them and its sweep frees
    // them. The routines it starts later have higher ids, and so does any component made where
    // it was, so neither is taken for its old ones.
    struct StoppedOwner {
        const Component* owner;
        uint64_t lastId;  // the newest routine it may have had
        bool Owns(const RunningRoutine& r) const { return r.owner == owner && r.id <= lastId; }
    };
    bool StoppedWithOwner(const RunningRoutine& r) const {
        for (const StoppedOwner& s : stoppedOwners_)
            if (s.Owns(r)) return true;
        return false;
    }
    struct DelayedDestroy {
        Handle<GameObject> object;
        float remaining;
    };

    // The components, in creation order: all of them, and those whose tick hooks run. A removed
    // component leaves a hole (nullptr) until the list is compacted at the end of a frame, so
    // removing one never sweeps the whole list; a component whose hook turns out not to be
    // overridden leaves that hook's list.
    enum List { kAll, kTicks, kLateTicks, kPhysicsTicks, kListCount };
    void Unlist(Component& c, List list);
    void CompactLists(bool always);
    template <class Call>
    void RunList(List list, uint8_t hook, bool grows, const Call& call);

    void Register(Component& c);
    void CreateNow(Component& c);
    void UpdateLive(Component& c);
    void ApplyHierarchyChange(GameObject& root);
    void MarkForDestroy(GameObject& o);
    void RunDestroyHooks(GameObject& o);

    int buildIndex_;
    std::string name_;
    const TemplateRegistry* templates_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[kListCount];
    size_t holes_[kListCount] = {};
    std::vector<Component*> removedComponents_;  // destroyed this frame, to unlist
    std::vector<Handle<Component>> startQueue_;
    std::vector<Component*> pendingCreate_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentRemoval_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<RunningRoutine> routines_;
    std::vector<StoppedOwner> stoppedOwners_;
    size_t destroyedCount_ = 0;
    int buildDepth_ = 0;
    uint64_t nextRoutineId_ = 1;
    uint64_t frame_ = 0;
    const GameTime* time_ = nullptr;
};

}  // namespace hf
