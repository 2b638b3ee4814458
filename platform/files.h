#pragma once
// Open- and save-file dialogs and the help viewer.

#include <string>

namespace kotari {

// The one file-dialog description shared by every open and save dialog of the program.
struct FileDialogState {
  std::string filterName;     // display name of the one filter, e.g. "Bitmap"
  std::string filterPattern;  // e.g. "*.bmp" or "*.mid;*.rmi"
  int filterIndex = 1;
  // The proposed name going in, the chosen full path coming out. Also the shared path text
  // from which ApplyTileBitmap takes the tile-bitmap path.
  std::string fileText;
  std::string initialFolder;
  bool fileMustExist = true;
  bool pathMustExist = true;
};

class GameFiles {
 public:
  virtual ~GameFiles() = default;

  // True when a file was chosen; its full path then stands in state.fileText.
  virtual bool ShowOpenFileDialog(FileDialogState& state) = 0;
  virtual bool ShowSaveFileDialog(FileDialogState& state) = 0;
  virtual void ShowHelp(const std::string& path) = 0;
};

}  // namespace kotari
