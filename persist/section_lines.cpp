/*
 * Recognizes section headers by comparing whole lines with their line ends stripped, so that text
 * which merely contains a header is passed over. The search takes each textual match and accepts
 * it if it starts a line and fills it.
 */
#include "persist/section_lines.h"

namespace kotari {
namespace {

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

bool IsSectionHeaderLine(std::string_view line) {
  line = WithoutLineEnd(line);
  // The size test keeps a lone "[" or "]" out.
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool IsHeaderLine(std::string_view line, std::string_view header) { return WithoutLineEnd(line) == header; }

std::size_t FindHeaderLine(std::string_view data, std::string_view header, std::size_t from) {
  if (header.empty()) return std::string_view::npos;
  for (std::size_t at = data.find(header, from); at != std::string_view::npos;
       at = data.find(header, at + 1)) {
    // In "x[Sound]\n[Sound]" the match at 1 follows an "x" and is skipped; the one at 9 follows an
    // LF and counts.
    if (at > 0 && data[at - 1] != '\n') continue;
    if (IsHeaderLine(data.substr(at, NextLine(data, at) - at), header)) return at;
  }
  return std::string_view::npos;
}

std::size_t NextLine(std::string_view data, std::size_t at) {
  const std::size_t lf = data.find('\n', at);
  return lf == std::string_view::npos ? data.size() : lf + 1;
}

}  // namespace kotari
