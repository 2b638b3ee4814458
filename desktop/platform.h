#pragma once
// The desktop as the game sees it. The system above this seam calls these operations and
// nothing else of the desktop; qt implements them, platform/null_platform.h does
// nothing for them. Every text crossing the seam is UTF-8; paths are native bytes.
//
// The roles live in their own headers; a Platform is all of them at once, so that one
// object stands for the desktop.

#include "desktop/bars.h"
#include "desktop/dialog_values.h"
#include "desktop/dialogs.h"
#include "desktop/files.h"
#include "desktop/sound.h"
#include "desktop/window.h"

namespace kotari {

class Platform : public GameWindow,
                 public GameBars,
                 public GameDialogs,
                 public GameFiles,
                 public GameSound {};

}  // namespace kotari
