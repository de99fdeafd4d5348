#pragma once
// Moved to platform/render/sprite_flash_script.h; this forwarding header keeps older includes building. Include the new
// path.
#include "platform/render/sprite_flash_script.h"
