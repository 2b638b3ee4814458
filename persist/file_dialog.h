#pragma once
// Preparing the shared file-dialog description, and whether a file is there.

#include <string>

#include "platform/platform.h"

namespace kotari {

// True when the file system has an entry (file or folder) of that name. A name that ends
// in a slash finds nothing.
bool FileExists(const std::string& name);

// Initial folder, proposed name and filter from a current path (or none); a bare name or no
// path starts in `startDirectory`.
void PrepareFileDialog(FileDialogState& d, const std::string& startDirectory, const std::string* currentPath,
                       const std::string& filterName, const std::string& filterPattern);

}  // namespace kotari
