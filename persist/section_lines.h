#pragma once
// Which lines of the settings file are section headers. A header is a line that holds the
// bracketed name and nothing else (its line end aside), as the game writes it; header text
// inside a typed name, a comment or a path is never one.

#include <cstddef>
#include <string_view>

namespace kotari {

// `line` with or without its LF (and a CR before the LF, or at the end of the data).
bool IsSectionHeaderLine(std::string_view line);
bool IsHeaderLine(std::string_view line, std::string_view header);

// Where the first line at or after `from` that is `header` begins; npos when there is none.
std::size_t FindHeaderLine(std::string_view data, std::string_view header, std::size_t from = 0);

// Where the line after the one at `at` begins: past its LF, or the end of the data.
std::size_t NextLine(std::string_view data, std::size_t at);

}  // namespace kotari
