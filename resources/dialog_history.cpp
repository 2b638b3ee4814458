#include "resources/dialogs.h"

namespace kotari {

// Placeholder until the dialog's controls are written down.
const DialogTemplate kHistoryDialog{153, "", "", 9, 100, 60, {}};

}  // namespace kotari
