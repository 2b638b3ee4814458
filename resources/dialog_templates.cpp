#include "resources/dialog_template.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
const DialogTemplate* FindDialogTemplate(int) { return nullptr; }

}  // namespace kotari
