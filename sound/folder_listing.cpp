/*
 * Reads one folder's entries and returns the wanted names, sorted without regard to letter case.
 * SubFolders and WaveFiles each pass List a test; List opens the folder, applies the test to its
 * entries and sorts what is left. A folder that cannot be opened gives an empty list, the same as
 * one with nothing to show.
 */
#include "sound/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace kotari {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

enum class EntryType { Folder, File, Link, Other };

EntryType TypeOf(const std::string& folder, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR:
      return EntryType::Folder;
    case DT_REG:
      return EntryType::File;
    case DT_LNK:
      return EntryType::Link;
    case DT_UNKNOWN:
      break;
    default:
      return EntryType::Other;
  }
  // Some file systems do not tell the type in the listing.
  struct stat info {};
  // lstat looks at the entry itself, so a link comes out as Link here just as DT_LNK does above;
  // stat would follow it and hide the link from the callers.
  if (lstat((folder + entry.d_name).c_str(), &info) != 0) return EntryType::Other;
  if (S_ISLNK(info.st_mode)) return EntryType::Link;
  if (S_ISDIR(info.st_mode)) return EntryType::Folder;
  return S_ISREG(info.st_mode) ? EntryType::File : EntryType::Other;
}

template <typename Keep>
std::vector<std::string> List(std::string folder, Keep keep) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  if (folder.back() != '/') folder += '/';
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (keep(folder, *entry)) names.emplace_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
  return names;
}

bool EndsWithWave(std::string_view name) {
  // The size test comes first because substr throws when its start lies past the end; it also
  // leaves out a file named just .wav.
  return name.size() > 4 && StartsIgnoringCase(name.substr(name.size() - 4), ".wav");
}

}  // namespace

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Names equal but for case still need a fixed order: Kick.wav comes before kick.wav, as K is the
  // lower byte.
  return a < b;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

std::vector<std::string> SubFolders(const std::string& folder) {
  return List(folder, [](const std::string& at, const dirent& entry) {
    // Names starting with a dot are left out, and so are links, even those to folders.
    return entry.d_name[0] != '.' && TypeOf(at, entry) == EntryType::Folder;
  });
}

std::vector<std::string> WaveFiles(const std::string& folder) {
  return List(folder, [](const std::string& at, const dirent& entry) {
    if (!EndsWithWave(entry.d_name)) return false;
    const EntryType type = TypeOf(at, entry);
    if (type == EntryType::File) return true;
    if (type != EntryType::Link) return false;
    // A link to a wave file plays like the file.
    struct stat info {};
    return stat((at + entry.d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  });
}

}  // namespace kotari
