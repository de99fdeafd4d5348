/*
 * Creates, wakes, ticks and destroys the objects of one scene. A new component enters the scene's
 * lists at once, gets its creation hook right away or when the outermost build ends, and from then
 * on goes live or not as its object is switched. Destruction has two stages: hooks run and handles
 * empty first, and memory is freed later, at a flush or compaction. In between, the lists hold
 * null holes and the object list holds dead objects, so code that walks them has to skip both.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/debug_assert.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"

namespace hf {

Scene::Scene(int buildIndex, std::string name, const TemplateRegistry* templates)
    : buildIndex_(buildIndex), name_(std::move(name)), templates_(templates) {}

Scene::~Scene() {
    Clear();
}

// ---- creation ---------------------------------------------------------------------------------

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& o = *objects_.back();
    if (parent) o.transform.SetParent(parent, false);
    return o;
}

GameObject* Scene::Instantiate(std::string_view templateName, Vec3 position, Quat rotation, GameObject* parent) {
    const TemplateRegistry::Builder* builder = templates_ ? templates_->Find(templateName) : nullptr;
    HF_ASSERT(builder, "no template of this name is registered");
    if (!builder) {
        Log::WarnOnce(std::string("template:") + std::string(templateName), "no template named '", templateName, "'");
        return nullptr;
    }
    // Creation hooks are held back until the parent and place are set, so OnCreate sees the final
    // transform. Inside another build they wait for the outermost EndBuild.
    BeginBuild();
    GameObject& root = CreateObject(std::string(templateName));
    (*builder)(root);
    // The parent comes first because the two setters below convert world values into the parent's
    // space.
    if (parent) root.transform.SetParent(parent, false);
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    EndBuild();
    return &root;
}

void Scene::Register(Component& c) {
    for (int l = 0; l < kListCount; ++l) {
        // Each component remembers its index in every list, so Unlist can clear its slot without a
        // search; -1 means it is not listed.
        c.listed_[l] = int32_t(lists_[l].size());
        lists_[l].push_back(&c);
    }
    // A component on an inactive object gets no hook here; ApplyHierarchyChange creates it when
    // the object first wakes.
    if (buildDepth_ > 0) {
        pendingCreate_.push_back(&c);
    } else if (c.object_->ActiveInHierarchy()) {
        CreateNow(c);
    }
}

void Scene::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Taken out first, since an OnCreate may instantiate another template, whose own build fills
    // and empties pendingCreate_ during this loop.
    std::vector<Component*> created = std::move(pendingCreate_);
    pendingCreate_.clear();
    for (Component* c : created)
        if (!c->destroyed_ && !c->created_ && c->object_->ActiveInHierarchy()) CreateNow(*c);
}

void Scene::CreateNow(Component& c) {
    // Set before the hook, so switching the object off and on inside OnCreate cannot create the
    // component a second time.
    c.created_ = true;
    c.OnCreate();
    UpdateLive(c);
}

// Calls a hook only when the combined state really changes. Re-enabling before the first start can
// queue a component twice; RunStarts skips the second entry.
void Scene::UpdateLive(Component& c) {
    bool live = c.created_ && c.enabled_ && !c.destroyed_ && c.object_->ActiveInHierarchy();
    if (live == c.live_) return;
    c.live_ = live;
    if (live) {
        c.OnEnable();
        if (!c.started_) startQueue_.emplace_back(&c);
    } else {
        c.OnDisable();
    }
}

// Goes down the tree only where activity changed: a child that is itself switched off stays
// inactive when its parent wakes, so the walk ends there. Parents are refreshed before their
// children, which read the parent's state.
void Scene::ApplyHierarchyChange(GameObject& root) {
    GameObject* parent = root.transform.Parent();
    bool parentActive = parent ? parent->ActiveInHierarchy() : true;
    bool before = root.activeInHierarchy_;
    root.RefreshHierarchyActive(parentActive);
    if (before == root.activeInHierarchy_) return;
    for (auto& owned : root.components_) {
        Component& c = *owned;
        if (c.destroyed_) continue;
        if (root.activeInHierarchy_ && !c.created_) {
            if (buildDepth_ == 0) CreateNow(c);
        } else {
            UpdateLive(c);
        }
        if (!root.activeInHierarchy_) StopRoutines(c);
    }
    std::vector<GameObject*> children = root.transform.Children();  // hooks may reparent
    for (GameObject* child : children) ApplyHierarchyChange(*child);
}

// ---- destruction ------------------------------------------------------------------------------

void Scene::Destroy(GameObject& o, float delaySeconds) {
    if (o.destroying_) return;
    if (delaySeconds > 0) {
        // A handle, not a pointer: the object may be destroyed in some other way before the delay
        // runs out. It is not marked until then.
        delayedDestroy_.push_back({Handle<GameObject>(o), delaySeconds});
        return;
    }
    MarkForDestroy(o);
}

// The hooks run at once, but the component stays allocated until FlushDestroyed, so a component
// may destroy itself from its own hook. One that was never created gets no OnDestroy.
void Scene::Destroy(Component& c) {
    if (c.destroyed_) return;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    StopRoutines(c);
    c.destroyed_ = true;
    c.object_->ForgetLookups();
    if (c.created_) c.OnDestroy();
    c.KillHandles();
    pendingComponentRemoval_.push_back(&c);
    removedComponents_.push_back(&c);
}

// Marks the whole subtree but queues only its top, because RunDestroyHooks walks down to the
// children itself.
void Scene::MarkForDestroy(GameObject& o) {
    if (o.destroying_) return;
    auto mark = [](auto& self, GameObject& g) -> void {
        g.destroying_ = true;
        for (GameObject* child : g.transform.Children()) self(self, *child);
    };
    mark(mark, o);
    pendingDestroy_.push_back(&o);
}

void Scene::DestroyNow(GameObject& o) {
    MarkForDestroy(o);
    RunDestroyHooks(o);
}

// Runs once per object, even if both it and its parent were queued. All its components are
// disabled before the first OnDestroy, and a parent's hooks run before its children's.
void Scene::RunDestroyHooks(GameObject& o) {
    if (o.destroyHooksRun_) return;
    o.destroyHooksRun_ = true;
    o.destroying_ = true;
    for (auto& owned : o.components_) {
        Component& c = *owned;
        if (c.destroyed_) continue;
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        StopRoutines(c);
    }
    for (auto& owned : o.components_) {
        Component& c = *owned;
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        o.ForgetLookups();
        if (c.created_) c.OnDestroy();
        c.KillHandles();
        removedComponents_.push_back(&c);
    }
    o.KillHandles();
    ++destroyedCount_;
    std::vector<GameObject*> children = o.transform.Children();
    for (GameObject* child : children) RunDestroyHooks(*child);
}

// A finished entry is replaced by the last one, so the index stays put and the moved entry is
// still counted down in this call. With steps of 0.016, a delay of 0.1 ends on the seventh call.
void Scene::RunDelayedDestroys(float scaledDt) {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        DelayedDestroy& d = delayedDestroy_[i];
        d.remaining -= scaledDt;
        if (!d.object || d.remaining <= 0) {
            if (d.object) MarkForDestroy(*d.object);
            delayedDestroy_[i] = std::move(delayedDestroy_.back());
            delayedDestroy_.pop_back();
        } else {
            ++i;
        }
    }
}

void Scene::FlushDestroyed() {
    if (pendingDestroy_.empty() && pendingComponentRemoval_.empty()) return;
    // Hooks may destroy more objects; keep going until nothing new is asked for.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) RunDestroyHooks(*pendingDestroy_[i]);
    // Only links to surviving parents are cut; a child that dies with its parent keeps its link.
    for (GameObject* o : pendingDestroy_) {
        if (GameObject* p = o->transform.Parent(); p && !p->destroyHooksRun_) {
            auto& siblings = p->transform.children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            o->transform.parent_ = nullptr;
        }
    }
    // Only what was removed is touched: its places in the lists become holes, and the objects
    // that lost single components drop them. Destroyed objects wait for the next compaction.
    for (Component* c : removedComponents_)
        for (int l = 0; l < kListCount; ++l) Unlist(*c, List(l));
    removedComponents_.clear();
    // This frees the components, so it has to follow the unlisting above, which still reads them.
    // Those on destroyed objects are freed with the object.
    for (Component* c : pendingComponentRemoval_) {
        GameObject& o = *c->object_;
        if (o.destroyHooksRun_) continue;
        auto& cs = o.components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [c](auto& owned) { return owned.get() == c; }), cs.end());
        o.ForgetLookups();
    }
    pendingDestroy_.clear();
    pendingComponentRemoval_.clear();
    std::erase_if(startQueue_, [](const Handle<Component>& h) { return !h; });
    CompactLists(false);
}

// Leaves a hole instead of erasing, so the other stored indices stay right and a RunList in
// progress keeps its place.
void Scene::Unlist(Component& c, List list) {
    const int32_t at = c.listed_[list];
    if (at < 0) return;
    lists_[list][size_t(at)] = nullptr;
    c.listed_[list] = -1;
    ++holes_[list];
}

// Entries move here, so this must not run while RunList walks a list. A list of 1000 waits for 250
// holes, one of 100 for 64; order is kept.
void Scene::CompactLists(bool always) {
    // Amortised: a list is compacted once its holes are a good share of it.
    for (int l = 0; l < kListCount; ++l) {
        std::vector<Component*>& list = lists_[l];
        if (holes_[l] == 0 || (!always && holes_[l] < std::max<size_t>(64, list.size() / 4))) continue;
        size_t to = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->listed_[l] = int32_t(to);
            list[to++] = c;
        }
        list.resize(to);
        holes_[l] = 0;
    }
    if (destroyedCount_ > 0 && (always || destroyedCount_ >= std::max<size_t>(64, objects_.size() / 8))) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyHooksRun_; });
        destroyedCount_ = 0;
    }
}

// Only roots need marking, as their children follow. Coroutine frames are not freed by dropping
// their handles, so each is destroyed explicitly.
void Scene::Clear() {
    for (auto& o : objects_)
        if (!o->transform.Parent() && !o->destroyHooksRun_) MarkForDestroy(*o);
    FlushDestroyed();
    CompactLists(true);
    for (RunningRoutine& r : routines_)
        if (r.coro) r.coro.destroy();
    routines_.clear();
    stoppedOwners_.clear();
    delayedDestroy_.clear();
}

// ---- finding ----------------------------------------------------------------------------------

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // Returns the first match in creation order. An object marked for destruction is still found
    // until its hooks have run.
    for (auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy() && !o->destroyHooksRun_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy() && !o->destroyHooksRun_) out.push_back(o.get());
    return out;
}

// "A/B" looks for a root named A and searches it for "B"; if that fails, the next root named A is
// tried. A name without a slash matches at any depth.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyHooksRun_ || !o->ActiveInHierarchy() || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->transform.Parent()) continue;  // a path starts at a root
        if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// ---- frame phases -----------------------------------------------------------------------------

template <class Call>
void Scene::RunList(List which, uint8_t hook, bool grows, const Call& call) {
    std::vector<Component*>& list = lists_[which];
    // Indexed because a hook may add components and reallocate the list. Unless `grows` is set,
    // those added during the walk wait for the next one.
    for (size_t i = 0, n = list.size(); i < (grows ? list.size() : n); ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_) continue;
        call(*c);
        if (c->unusedHooks_ & hook) Unlist(*c, which);  // the base hook ran: nothing to call
    }
}

void Scene::RunPhysicsTicks(float dt) {
    RunList(kPhysicsTicks, Component::kPhysicsTickHook, true, [dt](Component& c) { c.PhysicsTick(dt); });
}

void Scene::RunStarts() {
    // Components made inside an OnStart also start before this frame's ticks.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c || !c->live_ || c->started_) continue;
        // Set before the hook, so a component that is disabled and enabled again inside OnStart is
        // not queued anew.
        c->started_ = true;
        c->OnStart();
    }
    // A component disabled before its start is dropped here too; UpdateLive queues it again when
    // it next goes live.
    startQueue_.clear();
}

void Scene::RunTicks(float dt) {
    RunList(kTicks, Component::kTickHook, false, [dt](Component& c) { c.Tick(dt); });
}

void Scene::RunLateTicks(float dt) {
    RunList(kLateTicks, Component::kLateTickHook, false, [dt](Component& c) { c.LateTick(dt); });
}

}  // namespace hf
