#pragma once
// The commands of kotari32-cli; each returns the process exit status.

#include <span>
#include <string_view>

namespace kotari::cli {

int RunBoard(std::span<const std::string_view> args);
int RunPlay(std::span<const std::string_view> args);
int RunRender(std::span<const std::string_view> args);
int RunSolve(std::span<const std::string_view> args);

}  // namespace kotari::cli
