#pragma once
// Reading a file line by line with a bound on each line, so that a file without line ends (a
// device, say) is refused after that many bytes instead of being read whole.

#include <cstddef>
#include <istream>
#include <string>

namespace kotari::cli {

enum class LineRead { Line, End, TooLong };

// The next line of `in` without its line end (a CR before the LF stays in it). TooLong once
// the line holds more than `limit` bytes; `line` then holds what was read of it.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit);

}  // namespace kotari::cli
