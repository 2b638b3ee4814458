#pragma once
// The menu model (with the rest of the seam) and the command numbers, which app code uses
// together.

#include "desktop/platform.h"
#include "resources/command_ids.h"
