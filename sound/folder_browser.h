#pragma once
// The folder browser of Select Sound (dialog 108): the drives and their folders as a tree,
// each folder read when it is opened, one level at a time.

#include <string>
#include <vector>

#include "desktop/platform.h"
#include "graphics/surface.h"
#include "sound/mounted_drives.h"

namespace kotari {

// The tree's pictures, 16 x 16 side by side: closed and open folder, removable drive and its
// selected look, fixed drive and its selected look, compact disc, memory chip.
Surface FolderImages();

// Runs the dialog modally until the player closes it. OK (result 1) leaves the chosen folder,
// ending in '/', in folderResult; Cancel (result 0) leaves soundFolder there.
int BrowseFolder(GameDialogs& dialogs, const std::vector<Drive>& drives, const std::string& soundFolder,
                 std::string& folderResult);

}  // namespace kotari
