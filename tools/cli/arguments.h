#pragma once
// The command line of every command: options with their values, numbers, and the one way
// a message quotes what the user gave.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kotari::cli {

// An option a command knows, and how many values follow it (0 to 2).
struct OptionSpec {
  std::string_view name;
  int values = 1;
};
struct Option {
  std::string_view name;
  std::array<std::string_view, 2> values{};
};

// Reads `args` as options of `specs` in any order: "--name value ..." or, for one value,
// "--name=value". Arguments that name no option go to `rest` when it is given and are an error
// otherwise. False with a one-line `error`.
bool ParseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> specs,
                  std::vector<Option>& options, std::string& error,
                  std::vector<std::string_view>* rest = nullptr);

// Decimal digits within [low, high]; with `sign`, one leading '+' or '-' may come first.
bool ParseNumber(std::string_view text, std::int64_t low, std::int64_t high, bool sign, std::int64_t& value);

// What the user gave, for a message: in double quotes, printable ASCII as it is, other bytes
// as \xNN, cut after a few dozen bytes (marked "..."), so no message carries control bytes or a file's
// whole line to the terminal.
std::string Quote(std::string_view text);

// A path the user gave, for a message: quoted and escaped as Quote does, but whole (up to
// 4,096 bytes), so the user sees which file was meant.
std::string QuotePath(std::string_view path);

}  // namespace kotari::cli
