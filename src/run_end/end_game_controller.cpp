#include "run_end/end_game_controller.h"

#include "hero/char_health.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace hf {

void EndGameController::OnCreate() {
    Instance = this;
}

void EndGameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EndGameController::OnStart() {
    if (GameObject* hero = GetScene().FindWithTag("Player")) charHealth = hero->Get<CharHealth>();
}

void EndGameController::GameLost(bool /*freeRevive*/) {
    // The revive and defeat screens come with the end-of-run screens; until then a death ends
    // the run where it stands.
    gameLost = true;
    Engine::Get().report.Set("outcome", "defeat");
    Log::Info("the hero died at minute ", minutes);
}

void EndGameController::GameSuccessfullyFinished() {
    gameLost = false;
    Engine::Get().report.Set("outcome", "victory");
    Log::Info("the boss fell at minute ", minutes);
}

}  // namespace hf
