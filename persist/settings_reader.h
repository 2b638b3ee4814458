#pragma once
// The three value readers of the settings file. A key counts only at the start of a line of its
// own section (the lines after the header line "[section]" up to the next header line), so a
// key's name inside a value, or a line of another section, never stands for it; the first line
// of the section that begins with the key decides.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kotari {

// Text values and digit runs longer than this are cut, as the buffers they always lived in cut
// them; lines of the file may be of any length.
inline constexpr std::size_t kSettingsValueLimit = 1023;

// `data` is the whole file, or nothing when there is no file (every reader then answers its
// default). `section` is the name without its brackets ("system", "Sound", "Special Number").

// The value is the run of digits after "=": an empty run (a value that starts with "-", a letter, or nothing)
// reads as 0, not as the default; a run too large for 32 bits reads as the largest 32-bit value.
std::int32_t ReadIntValue(std::optional<std::string_view> data, std::string_view section,
                          std::string_view key, std::int32_t defaultValue);

// As ReadIntValue; the value is the longest decimal number that starts the run of digits,
// "+", "-" and "." after "=" ("12.5" gives 12.5, "1-2" gives 1, an empty run 0). A number too
// large for a double reads as 0.
double ReadNumberValue(std::optional<std::string_view> data, std::string_view section, std::string_view key,
                       double defaultValue);

// The value is every byte up to the line end, blanks kept, at most kSettingsValueLimit bytes.
std::string ReadTextValue(std::optional<std::string_view> data, std::string_view section,
                          std::string_view key, std::string_view defaultValue);

}  // namespace kotari
