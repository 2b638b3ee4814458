#pragma once
// One level of a folder as the sound dialogs show it, in the order they show it (letter
// case ignored, as the lists sort).

#include <string>
#include <string_view>
#include <vector>

namespace kotari {

// The names of the folder's own folders; hidden (dot) folders and symbolic links are left
// out. Empty when the folder cannot be read.
std::vector<std::string> SubFolders(const std::string& folder);

// The names of the folder's wave files ("*.wav", any letter case); folders are left out.
std::vector<std::string> WaveFiles(const std::string& folder);

// Text order without regard to ASCII letter case; equal texts then by their bytes.
bool LessIgnoringCase(std::string_view a, std::string_view b);
// Whether `text` begins with `prefix`, ASCII letter case ignored.
bool StartsIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace kotari
