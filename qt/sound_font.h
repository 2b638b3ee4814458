#pragma once
// The General MIDI sound font the synthesizer plays with, found where the system keeps them.

#include <string>
#include <vector>

namespace kotari::qt {

// The first sound font file (*.sf2, *.sf3) of the folders: each folder's "default-GM" font
// first, then its other fonts by name. Empty when there is none.
std::string FindSoundFont(const std::vector<std::string>& folders);

// The usual folders of this system and of the user.
std::vector<std::string> SoundFontFolders();

}  // namespace kotari::qt
