#include "persist/settings.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void LoadSettings(Program&) {}
void Shutdown(Program& p) { p.platform.PostQuit(0); }

}  // namespace kotari
