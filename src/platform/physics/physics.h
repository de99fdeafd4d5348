#pragma once
// Everything a component needs for 2D physics, and shortcuts to the scene's physics world.
// Without the physics module the shortcuts find nothing and switch nothing.
#include <vector>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace hf {

// See PhysicsWorld::OverlapCircle.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
// The same into a list the caller keeps, so that a search every frame allocates nothing.
void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found);
// See PhysicsWorld::IgnoreLayerCollision.
void IgnoreLayerCollision(int a, int b, bool ignore = true);

}  // namespace hf
