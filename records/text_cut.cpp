/*
 * Shortens and flattens typed text by bytes, returning new strings.
 */
#include "records/text_cut.h"

#include "persist/cp932_text.h"

namespace kotari {

std::string CutWithoutSplitting(std::string_view cp932, std::size_t bytes) {
  std::size_t i = 0;
  while (i < cp932.size() && i < bytes) {
    // A lead byte at the very end has no partner and counts as a single byte.
    const bool pair = IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size();
    if (!pair) {
      ++i;
    } else if (i + 2 > bytes) {
      // Two pairs cut at 3 bytes stop here with 2.
      break;
    } else {
      i += 2;
    }
  }
  return std::string(cp932.substr(0, i));
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace kotari
