/*
 * Developer keys are on when forced in memory or, with an engine present, when the setting equals
 * exactly 1.
 */
#include "platform/input/dev_keys.h"

#include "platform/core/engine.h"

namespace hf {

namespace {
bool g_forced = false;
}

bool DevKeysOn() {
    if (g_forced) return true;
    return Engine::Exists() && Engine::Get().Settings().GetInt("DevKeys", 0) == 1;
}

void SetDevKeys(bool on) {
    g_forced = on;
}

bool DevKeyDown(Key key) {
    return DevKeysOn() && Engine::Exists() && Keys().KeyDown(key);
}

}  // namespace hf
