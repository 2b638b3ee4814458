#pragma once
// The menu model and the command numbers, which app code uses together.

#include "platform/menu_model.h"
#include "resources/command_ids.h"
