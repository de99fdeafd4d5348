#pragma once
// Moved to sound/sfx_controller.h; this forwarding header keeps older includes building. Include the new path.
#include "sound/sfx_controller.h"
