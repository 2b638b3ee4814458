/*
 * Creates the start-up dialogs by handing the work to CreateRecordDialogs.
 */
#include "app/hidden_dialogs.h"

#include "app/program.h"
#include "app/record_actions.h"

namespace kotari {

void CreateHiddenDialogs(Program& p) { CreateRecordDialogs(p); }

}  // namespace kotari
