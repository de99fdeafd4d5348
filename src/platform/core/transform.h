#pragma once
// Placement of a game object: local position, rotation and scale under an optional parent.
// What is drawn and what collides is the x/y part of the world matrix.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace hf {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const { return World().t; }
    void SetPosition(Vec3 world);
    Vec2 Position2D() const { return World().t.XY(); }
    // Moves in x/y and keeps the world z.
    void SetPosition2D(Vec2 world) {
        if (!parent_) return SetLocalPosition({world.x, world.y, localPosition_.z});  // spares the matrix
        SetPosition({world.x, world.y, Position().z});
    }
    Quat Rotation() const;
    void SetRotation(const Quat& world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // World scale ignoring rotation (sign included), as the product of the scales up the chain.
    Vec3 LossyScale() const;

    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return World().InverseApply2D(world); }
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }

    const Affine& World() const;

    GameObject* Parent() const { return parent_; }
    // Reparents. With keepWorld the object stays where it is on screen; without it the local
    // values are kept and the object moves with its new parent. nullptr makes it a root.
    void SetParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    GameObject* Child(int index) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Rises every time the world placement may have changed; the physics sync compares it.
    uint32_t Version() const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();

    GameObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    mutable Affine world_;
    mutable bool dirty_ = false;
    // The rotation or scale changed since the world matrix was built: a root that only moved
    // keeps its matrix and takes the new position.
    mutable bool turnedOrScaled_ = false;
    mutable uint32_t parentVersion_ = 0;  // the parent's Version() the world matrix was built with
    uint32_t version_ = 0;
};

}  // namespace hf
