/*
 * Keeps each object's local position, rotation and scale, and works out its world matrix only when
 * asked. A change just raises the transform's version; a child compares the summed versions above
 * it with the sum it last built from, so moving a parent does no work on its children. The world
 * setters convert into the parent's space and end in the local setters, which mark the matrix
 * stale.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace hf {

void Transform::MarkDirty() {
    // Children are not visited: they notice their parent's version when next asked.
    ++version_;
    dirty_ = true;
}

// With versions 2 on the parent and 5 on the grandparent, a child stores 7. When the grandparent
// moves the sum becomes 8, and the child rebuilds.
uint32_t Transform::Version() const {
    return parent_ ? version_ + parent_->transform.Version() : version_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = q.Normalized();
    turnedOrScaled_ = true;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    turnedOrScaled_ = true;
    MarkDirty();
}

const Affine& Transform::World() const {
    if (parent_) {
        const uint32_t above = parent_->transform.Version();
        if (dirty_ || above != parentVersion_) {
            const Affine& parentWorld = parent_->transform.World();
            const Quat& r = localRotation_;
            if (r.w == 1 && r.x == 0 && r.y == 0 && r.z == 0 && localScale_ == Vec3{1, 1, 1}) {
                // Most children only sit somewhere on their parent: the same matrix, moved (exactly
                // what the full product gives, without building and multiplying an identity).
                world_ = parentWorld;
                world_.t = parentWorld.Apply(localPosition_);
            } else {
                world_ = parentWorld * Affine::Compose(localPosition_, localRotation_, localScale_);
            }
            parentVersion_ = above;
            dirty_ = false;
            turnedOrScaled_ = true;  // built from the parent: redone in full if this becomes a root
        }
        return world_;
    }
    if (dirty_) {
        // Without a turn or scale the rotation part of the cached matrix still holds, so only the
        // translation is replaced.
        if (turnedOrScaled_)
            world_ = Affine::Compose(localPosition_, localRotation_, localScale_);
        else
            world_.t = localPosition_;  // a root that only moved keeps its matrix
        turnedOrScaled_ = false;
        dirty_ = false;
    }
    return world_;
}

Quat Transform::Rotation() const {
    return parent_ ? (parent_->transform.Rotation() * localRotation_).Normalized() : localRotation_;
}

// Scales are multiplied axis by axis, without regard to the rotations between them.
Vec3 Transform::LossyScale() const {
    return parent_ ? Scale(parent_->transform.LossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) return SetLocalPosition(world);
    Vec3 local = parent_->transform.World().InverseApply2D(world);
    // Depth is a plain offset from the parent: world z 5 under a parent at z 2 gives local z 3.
    local.z = world.z - parent_->transform.Position().z;
    SetLocalPosition(local);
}

void Transform::SetRotation(const Quat& world) {
    SetLocalRotation(parent_ ? parent_->transform.Rotation().Inverse() * world : world);
}

GameObject* Transform::Child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[size_t(index)] : nullptr;
}

bool Transform::IsChildOf(const GameObject& ancestor) const {
    for (GameObject* p = parent_; p; p = p->transform.parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == &owner_) return;
    if (parent && parent->transform.IsChildOf(owner_)) return;  // would make a cycle
    // The world values are read before the link changes; afterwards they would come from the new
    // parent.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) {
        auto& siblings = parent_->transform.children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    }
    parent_ = parent;
    turnedOrScaled_ = true;
    if (parent_) parent_->transform.children_.push_back(&owner_);
    if (keepWorld) {
        Vec3 ps = parent_ ? parent_->transform.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives 3. Under a parent scale of 0 no local
        // scale can restore it, so the 6 is kept.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        localRotation_ = parent_ ? (parent_->transform.Rotation().Inverse() * worldRot).Normalized() : worldRot;
        MarkDirty();
        // Comes last, as it needs the new parent link.
        SetPosition(worldPos);
    } else {
        // The local values stay as they are, so the object takes its place relative to the new
        // parent.
        MarkDirty();
    }
    owner_.OnParentChanged();
}

}  // namespace hf
