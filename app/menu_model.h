#pragma once
// The menu model (with the rest of the seam) and the command numbers, which app code uses
// together.

#include "platform/platform.h"
#include "resources/command_ids.h"
