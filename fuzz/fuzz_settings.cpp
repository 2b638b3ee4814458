// Any bytes as the settings file: every value the game reads from it, the readers with
// sections and keys taken from the input, and the rewrite that keeps the file's other lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/settings_file.h"
#include "persist/settings_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The first two bytes give the lengths of a section and a key cut from the start of the
  // input, so searches also meet sections and keys that overlap each other and the data.
  if (size >= 2) {
    const std::string_view rest = bytes.substr(2);
    const std::string_view section = rest.substr(0, static_cast<std::uint8_t>(bytes[0]) % 16);
    const std::string_view key = rest.substr(section.size(), static_cast<std::uint8_t>(bytes[1]) % 16);
    (void)kotari::ReadIntValue(rest, section, key, 7);
    (void)kotari::ReadNumberValue(rest, section, key, 7);
    if (kotari::ReadTextValue(rest, section, key, "").size() > kotari::kSettingsValueLimit) std::abort();
  }

  const kotari::SettingsValues values = kotari::ReadSettingsValues(bytes, "/start/");
  if (values.specialNumbers.size() > kotari::kSpecialNumbersRead) std::abort();
  const std::string once = kotari::ComposeSettingsFile(values, bytes);
  if (!once.starts_with("[system]\r\n") || once.size() > size + 32 * 1024) std::abort();
  // After one rewrite the kept lines are stable: rewriting again changes nothing.
  const std::string twice = kotari::ComposeSettingsFile(values, once);
  if (kotari::ComposeSettingsFile(values, twice) != twice) std::abort();
  return 0;
}
