#include "persist/settings_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "persist/section_lines.h"

namespace kotari {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool BeginsLine(std::string_view data, size_t at) { return at == 0 || data[at - 1] == '\n'; }

// Position of the value after the key at `at`: blanks, "=", blanks. npos when no "=" follows.
size_t ValueStart(std::string_view data, size_t at) {
  while (at < data.size() && IsBlank(data[at])) ++at;
  if (at >= data.size() || data[at] != '=') return npos;
  ++at;
  while (at < data.size() && IsBlank(data[at])) ++at;
  return at;
}

// Where the value of `key` begins: after the key at the start of a line of a section headed
// "[section]", blanks, "=" and blanks. The first such line decides (npos when no "=" follows the
// key there); a section runs to the next header line, and a later section of the same name is
// searched when one holds no line that begins with the key.
size_t FindValue(std::string_view data, std::string_view section, std::string_view key) {
  if (key.empty()) return npos;
  std::string header;
  header.reserve(section.size() + 2);
  header.append("[").append(section).append("]");
  for (size_t headerAt = FindHeaderLine(data, header); headerAt != npos;) {
    const size_t body = NextLine(data, headerAt);
    size_t end = body;
    while (end < data.size() &&
           !(data[end] == '[' && IsSectionHeaderLine(data.substr(end, NextLine(data, end) - end))))
      end = NextLine(data, end);
    const std::string_view lines = data.substr(0, end);
    size_t at = lines.find(key, body);
    while (at != npos && !BeginsLine(data, at)) at = lines.find(key, at + 1);
    if (at != npos) return ValueStart(data, at + key.size());
    headerAt = FindHeaderLine(data, header, end);
  }
  return npos;
}

}  // namespace

std::int32_t ReadIntValue(std::optional<std::string_view> data, std::string_view section,
                          std::string_view key, std::int32_t defaultValue) {
  if (!data) return defaultValue;
  size_t at = FindValue(*data, section, key);
  if (at == npos) return defaultValue;
  // Saturates instead of overflowing; the run is walked to its end without being copied.
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (; at < data->size() && IsDigit((*data)[at]); ++at)
    value = std::min(kMax, value * 10 + ((*data)[at] - '0'));
  return static_cast<std::int32_t>(value);
}

double ReadNumberValue(std::optional<std::string_view> data, std::string_view section, std::string_view key,
                       double defaultValue) {
  if (!data) return defaultValue;
  const size_t at = FindValue(*data, section, key);
  if (at == npos) return defaultValue;
  size_t end = at;
  while (end < data->size() && end - at < kSettingsValueLimit &&
         (IsDigit((*data)[end]) || (*data)[end] == '+' || (*data)[end] == '-' || (*data)[end] == '.'))
    ++end;
  std::string_view run = data->substr(at, end - at);

  // One optional sign, then digits with at most one point; from_chars reads exactly that part
  // of the run and, unlike strtod, never looks at the locale.
  bool negative = false;
  if (!run.empty() && (run[0] == '+' || run[0] == '-')) {
    negative = run[0] == '-';
    run.remove_prefix(1);
  }
  if (run.empty() || run[0] == '+' || run[0] == '-') return 0;
  double value = 0;
  const auto [ptr, ec] =
      std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::fixed);
  (void)ptr;
  if (ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

std::string ReadTextValue(std::optional<std::string_view> data, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
  if (!data) return std::string(defaultValue);
  const size_t at = FindValue(*data, section, key);
  if (at == npos) return std::string(defaultValue);
  size_t end = at;
  while (end < data->size() && (*data)[end] != '\r' && (*data)[end] != '\n') ++end;
  return std::string(data->substr(at, std::min(end - at, kSettingsValueLimit)));
}

}  // namespace kotari
