#include "resources/strings.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
std::string_view LoadString(int) { return {}; }

}  // namespace kotari
