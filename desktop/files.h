#pragma once
// Open- and save-file dialogs and the help viewer.

#include <string>

#include "persist/file_dialog.h"

namespace kotari {

class GameFiles {
 public:
  virtual ~GameFiles() = default;

  // True when a file was chosen; its full path then stands in state.fileText.
  virtual bool ShowOpenFileDialog(FileDialogState& state) = 0;
  virtual bool ShowSaveFileDialog(FileDialogState& state) = 0;
  virtual void ShowHelp(const std::string& path) = 0;
};

}  // namespace kotari
