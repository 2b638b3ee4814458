#include "persist/file_dialog.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
bool FileExists(const std::string&) { return false; }
void PrepareFileDialog(Program&, const std::string*, const std::string&, const std::string&) {}

}  // namespace kotari
