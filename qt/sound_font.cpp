/*
 * Picks a sound font by trying folders in order and returning the full path of the first usable
 * file. SoundFontFolders lists the user's folder ahead of the system's. FindSoundFont stops at the
 * first hit, so any font in an earlier folder wins over a later folder's default font.
 */
#include "qt/sound_font.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "sound/folder_listing.h"

namespace kotari::qt {
namespace {

bool IsFile(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a font counts; a folder named like a font and an empty file
  // do not.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

bool IsFontName(const std::string& name) {
  // A bare ".sf2" has no name before its ending and is refused.
  if (name.size() <= 4) return false;
  const std::string ending = name.substr(name.size() - 4);
  return StartsIgnoringCase(ending, ".sf2") || StartsIgnoringCase(ending, ".sf3");
}

std::vector<std::string> FontNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir))
    if (IsFontName(entry->d_name)) names.emplace_back(entry->d_name);
  closedir(dir);
  // readdir promises no order; sorting makes the choice repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string FindSoundFont(const std::vector<std::string>& folders) {
  for (std::string folder : folders) {
    if (folder.empty()) continue;
    if (folder.back() != '/') folder += '/';
    for (const char* name : {"default-GM.sf2", "default-GM.sf3"})
      if (IsFile(folder + name)) return folder + name;
    for (const std::string& name : FontNames(folder))
      if (IsFile(folder + name)) return folder + name;
  }
  return {};
}

std::vector<std::string> SoundFontFolders() {
  std::vector<std::string> folders;
  // An empty XDG_DATA_HOME counts as unset, and HOME is tried.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    folders.push_back(std::string(data) + "/soundfonts");
  else if (const char* home = std::getenv("HOME"); home && *home)
    folders.push_back(std::string(home) + "/.local/share/soundfonts");
  for (const char* folder : {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts",
                             "/usr/local/share/soundfonts"})
    folders.emplace_back(folder);
  return folders;
}

}  // namespace kotari::qt
