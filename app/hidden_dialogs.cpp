#include "app/hidden_dialogs.h"

#include "app/program.h"

namespace kotari {

// The three dialogs arrive with the records work, which creates them here; until then the
// handles stay 0 and every user of them checks for that.
void CreateHiddenDialogs(Program&) {}

}  // namespace kotari
