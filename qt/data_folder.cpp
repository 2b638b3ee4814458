/*
 * Chooses between the installed data folder and the fallback by looking at the disk on each call.
 */
#include "qt/data_folder.h"

#include <filesystem>

namespace kotari::qt {

std::string FindDataFolder(const std::string& executableFolder, const std::string& fallback) {
  std::error_code error;
  const std::filesystem::path installed =
      std::filesystem::path(executableFolder) / ".." / "share" / "kotari32";
  std::string folder = fallback;
  // With an error code passed in, a failed check reads as no folder instead of throwing.
  if (!executableFolder.empty() && std::filesystem::is_directory(installed, error))
    folder = std::filesystem::weakly_canonical(installed, error).string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace kotari::qt
