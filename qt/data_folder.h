#pragma once
// Where the game's data (sample pictures, default sounds, help pages) lies at run time.

#include <string>

namespace kotari::qt {

// <executableFolder>/../share/kotari32/ when that folder exists (an installed game), else
// `fallback` (the source tree, for a game run from its build folder). Ends in '/'.
std::string FindDataFolder(const std::string& executableFolder, const std::string& fallback);

}  // namespace kotari::qt
