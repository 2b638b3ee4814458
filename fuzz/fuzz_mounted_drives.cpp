// Any bytes as the mount table the folder browser reads its drives from: each drive a
// folder path ending in '/', listed once, the root first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "sound/mounted_drives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const std::vector<kotari::Drive> drives = kotari::DrivesOfMountTable(table);
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string& path = drives[i].path;
    if (path.empty() || path.front() != '/' || path.back() != '/') std::abort();
    if (path == "/" && i != 0) std::abort();
    if (!seen.insert(path).second) std::abort();
  }
  return 0;
}
