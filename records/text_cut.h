#pragma once
// Byte rules for the texts that the player types into a table or the registered numbers:
// they are code page 932 bytes and end up on one line of the settings file.

#include <cstddef>
#include <string>
#include <string_view>

namespace kotari {

// At most `bytes` bytes, never splitting a double-byte character: a pair that would straddle
// the cut goes whole.
std::string CutWithoutSplitting(std::string_view cp932, std::size_t bytes);

// CR and LF, which would end the line in the file, become spaces.
std::string WithoutLineBreaks(std::string_view text);

}  // namespace kotari
