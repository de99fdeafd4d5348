#pragma once
// Closes a run: the revive offers, the defeat and victory screens, the gold tally and the way
// back to the menu. One per level scene, reached through Instance.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class CharHealth;

class EndGameController : public Component {
public:
    static inline EndGameController* Instance = nullptr;

    int level = 1;    // the number of this level
    int minutes = 0;  // whole minutes survived, raised by the spawner
    bool gameLost = false;
    Handle<CharHealth> charHealth;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    // The hero died; a free revive is Artaz's first.
    void GameLost(bool freeRevive);
    // The boss died: the run is won. The victory screens and the unlocks come with the end-of-run
    // screens (the routine GameSuccessNumerator); until then the outcome is only recorded.
    void GameSuccessfullyFinished();
};

}  // namespace hf
