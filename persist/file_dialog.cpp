#include "persist/file_dialog.h"

#include <sys/stat.h>

namespace kotari {

bool FileExists(const std::string& name) {
  // A folder name with its closing slash is not an entry of its own; stat would accept it.
  if (name.empty() || name.back() == '/') return false;
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

void PrepareFileDialog(FileDialogState& d, const std::string& startDirectory, const std::string* currentPath,
                       const std::string& filterName, const std::string& filterPattern) {
  if (currentPath != nullptr && *currentPath != "(null)" && FileExists(*currentPath)) {
    const std::size_t slash = currentPath->rfind('/');
    if (slash == std::string::npos) {
      // A bare name was found relative to the current directory, which is the start directory.
      d.initialFolder = startDirectory;
      d.fileText = *currentPath;
    } else {
      d.initialFolder = currentPath->substr(0, slash + 1);
      d.fileText = currentPath->substr(slash + 1);
    }
  } else {
    d.initialFolder = startDirectory;
    d.fileText.clear();
  }
  d.filterName = filterName;
  d.filterPattern = filterPattern;
  d.filterIndex = 1;
}

}  // namespace kotari
