#pragma once
// The "drives" of the folder browser: the mounted file systems where a player keeps files,
// the root first, each with the kind that chooses its pictures.

#include <string>
#include <string_view>
#include <vector>

namespace kotari {

enum class DriveKind { Fixed, Removable, CdRom, RamDisk, Remote };

struct Drive {
  std::string path;  // the mount point, ending in '/'
  DriveKind kind;
};

// The drives of a mount table in the format of /proc/self/mounts: system and pseudo file
// systems are left out, each mount point once; the root comes first, the rest by path.
std::vector<Drive> DrivesOfMountTable(std::string_view table);

// The drives of this machine now.
std::vector<Drive> MountedDrives();

}  // namespace kotari
