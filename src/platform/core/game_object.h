#pragma once
// A thing in a scene: a name, a tag, a physics layer, an active flag, a transform and its
// components. Children are found by name or by path ("A/B/C").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace hf {

class Scene;

class GameObject : public LifelineOwner {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    Scene& GetScene() const { return scene_; }
    // Unique for the whole run, never reused (unlike addresses).
    uint64_t InstanceId() const { return instanceId_; }
    bool HasTag(std::string_view t) const { return tag == t; }

    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Set once destruction has been asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // A component type that declares `static constexpr bool kOnePerObject = true;` may be added
    // once per object: a second one is a wiring mistake.
    // Hooks (Component::k...Hook bits) that no component here overrides, as far as seen: the
    // physics module notes them after a delivery found no taker and skips the object after
    // that. Adding a component forgets them.
    bool NoComponentUses(uint8_t hooks) const { return (unusedHooks_ & hooks) == hooks; }
    void NoteNoComponentUses(uint8_t hooks) { unusedHooks_ |= hooks; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        if constexpr (requires { T::kOnePerObject; })
            HF_ASSERT(!Get<T>(), "a component added twice where an object holds one");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // The first component that is a T. The answer is kept until the object's components change,
    // so the cast search runs once per object and type rather than on every call.
    template <class T>
    T* Get() const {
        const void* type = TypeKey<std::remove_cv_t<T>>();
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.component);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        lookups_.push_back({type, const_cast<std::remove_cv_t<T>*>(found)});
        return found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (GameObject* c : transform.Children())
            if (T* t = c->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetInParent() const {
        for (const GameObject* o = this; o; o = o->transform.Parent())
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Removes one component at the end of the frame (its OnDisable and OnDestroy run now).
    void RemoveComponent(Component& c);

    GameObject* Child(std::string_view childName) const;
    // Follows a path of child names separated by '/'.
    GameObject* Find(std::string_view path) const;

    Vec2 Position2D() const { return transform.Position2D(); }
    void SetPosition2D(Vec2 p) { transform.SetPosition2D(p); }

    // Called by the transform; lets components such as colliders see a reparent.
    void OnParentChanged();

private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    // Called whenever a component comes or goes (or is marked destroyed).
    void ForgetLookups() { lookups_.clear(); }
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* type;
        void* component;
    };
    void RefreshHierarchyActive(bool parentActive);

    Scene& scene_;
    uint64_t instanceId_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool destroyHooksRun_ = false;
    uint8_t unusedHooks_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;  // answers of Get<T>, nullptr included
};

}  // namespace hf
