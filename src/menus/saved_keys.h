#pragma once
// Moved to save/saved_keys.h; this forwarding header keeps older includes building. Include the new path.
#include "save/saved_keys.h"
