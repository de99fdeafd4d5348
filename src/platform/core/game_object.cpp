/*
 * Keeps an object's flags and component list, and hands the scene the changes that decide which
 * components run. Attach links a component to its object before registering it, since the scene
 * reaches the object through it.
 */
#include "platform/core/game_object.h"

#include "platform/core/debug_assert.h"
#include "platform/core/scene.h"

namespace hf {

namespace {
uint64_t g_nextInstanceId = 1;
}

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(scene), instanceId_(g_nextInstanceId++) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    HF_ASSERT(layer >= 0 && layer <= 31, "physics layer out of range");
    // Where the check is compiled out or captured, the layer is clamped: 40 becomes 31.
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_.ApplyHierarchyChange(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    // The new component may override a hook noted as unused.
    unusedHooks_ = 0;
    components_.push_back(std::move(c));
    // Cached answers include nullptr, which would hide the new component from Get.
    ForgetLookups();
    scene_.Register(ref);
}

void GameObject::RemoveComponent(Component& c) {
    scene_.Destroy(c);
}

GameObject* GameObject::Child(std::string_view childName) const {
    for (GameObject* c : transform.Children())
        if (c->name == childName && !c->destroyHooksRun_) return c;
    return nullptr;
}

// Empty parts are skipped, so "A//B" finds the same as "A/B" and an empty path gives this object.
// A missing child ends the walk with nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->Child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::OnParentChanged() {
    scene_.ApplyHierarchyChange(*this);
    for (auto& c : components_)
        if (c->created_ && !c->destroyed_) c->OnParentChanged();
}

// Updates this object's flag only; children are not visited here.
void GameObject::RefreshHierarchyActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
}

}  // namespace hf
