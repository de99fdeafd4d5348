#pragma once
// Adds the physics module to the engine; call it before the first scene is loaded.
#include "platform/physics/physics_world.h"

namespace hf {

class Engine;

void InstallPhysics(Engine& engine, PhysicsSettings settings = {});

}  // namespace hf
