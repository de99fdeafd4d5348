/*
 * Puts one PhysicsWorld into the engine's modules; if the engine already has one, the call returns
 * early and its settings go unused.
 */
#include "platform/physics/install_physics.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf {

void InstallPhysics(Engine& engine, PhysicsSettings settings) {
    if (engine.FindModule<PhysicsWorld>()) return;
    engine.AddModule(std::make_unique<PhysicsWorld>(settings));
    if (engine.ActiveSceneIndex() >= 0)
        Log::Warn("physics was installed after a scene was loaded; it starts with the next scene");
}

}  // namespace hf
