#include <cstdio>

#include "tools/cli/commands.h"

namespace kotari::cli {

// Placeholder until drawing exists.
int RunRender(std::span<const std::string_view>) {
  std::fprintf(stderr, "kotari32-cli: render is not available yet\n");
  return 2;
}

}  // namespace kotari::cli
