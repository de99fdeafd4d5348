#pragma once
// Moved to sound/music_controller.h; this forwarding header keeps older includes building. Include the new path.
#include "sound/music_controller.h"
