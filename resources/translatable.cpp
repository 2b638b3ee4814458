/*
 * Fills numbered places in a text in one pass, so a "%1" inside a value is not expanded.
 */
#include "resources/translatable.h"

namespace kotari {

std::string FillIn(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // One digit only: "%10" is %1 followed by "0".
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(format[i + 1] - '1');
      if (index < values.size()) out += values.begin()[index];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kotari
