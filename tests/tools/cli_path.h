#pragma once
// The kotari32-cli the tool tests run: KOTARI_CLI when set, else the one this build made.

#include <cstdlib>
#include <string>

namespace kotari {

inline std::string CliPath() {
  if (const char* path = std::getenv("KOTARI_CLI")) return path;
#ifdef KOTARI_CLI_BUILT
  return KOTARI_CLI_BUILT;
#else
  return {};
#endif
}

}  // namespace kotari
