/*
 * Reads a line byte by byte, so an endless one stops at limit + 1 bytes; a last line without a
 * line end still counts.
 */
#include "tools/cli/line_reader.h"

namespace kotari::cli {

LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  for (;;) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
    if (c == '\n') return LineRead::Line;
    line += static_cast<char>(c);
    if (line.size() > limit) return LineRead::TooLong;
  }
}

}  // namespace kotari::cli
