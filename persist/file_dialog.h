#pragma once
// Preparing the shared file-dialog description, and whether a file is there.

#include <string>

namespace kotari {

// The one file-dialog description shared by every open and save dialog of the program.
struct FileDialogState {
  std::string filterName;     // display name of the one filter, e.g. "Bitmap"
  std::string filterPattern;  // e.g. "*.bmp" or "*.mid;*.rmi"
  int filterIndex = 1;
  // The proposed name going in, the chosen full path coming out.
  std::string fileText;
  std::string initialFolder;
  bool fileMustExist = true;
  bool pathMustExist = true;
};

// True when the file system has an entry (file or folder) of that name. A name that ends
// in a slash finds nothing.
bool FileExists(const std::string& name);

// Initial folder, proposed name and filter from a current path (or none); a bare name or no
// path starts in `startDirectory`.
void PrepareFileDialog(FileDialogState& d, const std::string& startDirectory, const std::string* currentPath,
                       const std::string& filterName, const std::string& filterPattern);

}  // namespace kotari
