#include "weapons/wisps/wisp_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "weapons/wisps/wisp.h"

namespace hf {

void WispController::UpgradeWisp() {
    // An evolved wisp stays as it is, but the run record is written again all the same.
    if (isEvolved) return RecordLevel();
    RaiseLevel();
    if (wispScript) wispScript->UpgradeWisp();
}

void WispController::Activate() {
    activateWisp = activated = true;
    GameObject* made = GetScene().Instantiate(wisp, GetTransform().Position(), Quat{});
    wispClone = made;
    wispScript = made ? made->Get<Wisp>() : nullptr;
}

}  // namespace hf
