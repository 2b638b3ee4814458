/*
 * Turns command line arguments into options and numbers, and quotes user text for error messages.
 * ParseOptions walks the arguments once, looks each name up in the caller's table and appends to
 * the caller's lists. Options and leftovers are views, not copies, so the argument text and the
 * table's names must outlive them.
 */
#include "tools/cli/arguments.h"

#include <algorithm>
#include <charconv>

namespace kotari::cli {

bool ParseOptions(std::span<const std::string_view> args, std::span<const OptionSpec> specs,
                  std::vector<Option>& options, std::string& error, std::vector<std::string_view>* rest) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::string_view inlineValue;
    bool hasInline = false;
    // Splits at the first '=', so "--name=a=b" has the value "a=b".
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasInline = true;
    }
    const auto known =
        std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == name; });
    if (known == specs.end() || (hasInline && known->values != 1)) {
      if (!rest) {
        error = "unknown option " + Quote(args[i]);
        return false;
      }
      // Passed on whole, with any "=value", so a second ParseOptions call with another table can
      // read it.
      rest->push_back(args[i]);
      continue;
    }
    Option option{known->name, {}};
    if (hasInline) {
      option.values[0] = inlineValue;
    } else {
      // Counts the arguments left after this one: with 3 arguments and i = 1 there is 1, too few
      // for two values.
      if (args.size() - 1 - i < static_cast<std::size_t>(known->values)) {
        error = std::string(known->name) + (known->values == 1 ? " needs a value" : " needs two values");
        return false;
      }
      // Moving i past the values keeps them from being looked up as names, even if they start with
      // "--".
      for (int v = 0; v < known->values; ++v) option.values[v] = args[++i];
    }
    options.push_back(option);
  }
  return true;
}

bool ParseNumber(std::string_view text, std::int64_t low, std::int64_t high, bool sign, std::int64_t& value) {
  std::string_view digits = text;
  if (sign && !digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // from_chars takes a '-' but no '+'.
  if (text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number too large for 64 bits fails through ec. One merely outside [low, high] has already
  // been stored, so value counts only when the result is true.
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

namespace {

std::string QuoteUpTo(std::string_view text, std::size_t shown) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, shown)) {
    // Unsigned, so that bytes from 0x80 up don't turn negative: 0xE3 gives the digits 14 and 3,
    // written \xe3.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 15];
    }
  }
  quoted += '"';
  // The limit counts bytes of the input, so escapes can make the quoted text longer than that.
  if (text.size() > shown) quoted += "...";
  return quoted;
}

}  // namespace

std::string Quote(std::string_view text) { return QuoteUpTo(text, 24); }

std::string QuotePath(std::string_view path) { return QuoteUpTo(path, 4096); }

}  // namespace kotari::cli
