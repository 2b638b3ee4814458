/*
 * Joins the build's source directory and a slash into one literal.
 */
#include "app/shell_state.h"

namespace kotari {

std::string SourceTreeFolder() { return KOTARI_SOURCE_DIR "/"; }

}  // namespace kotari
