#include "app/hidden_dialogs.h"

#include "app/program.h"

namespace kotari {

// None of the three is made: the handles stay 0, and every user of them checks for that.
void CreateHiddenDialogs(Program&) {}

}  // namespace kotari
