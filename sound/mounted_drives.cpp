/*
 * Turns the text of a mount table into the sorted list of folders a player can browse.
 * DrivesOfMountTable splits a line into fields, decodes the mount point, drops system mounts and
 * gives the rest a kind. MountedDrives feeds it the live table, then asks the file system which
 * results are directories. The parsing half opens no files, so it works on any text in that
 * format.
 */
#include "sound/mounted_drives.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "sound/folder_listing.h"

namespace kotari {
namespace {

// Compared with the whole type field, so "fuse.portal" is dropped while "fuse.sshfs" stays.
constexpr std::array<std::string_view, 26> kPseudoTypes{
    "proc",     "sysfs",  "devtmpfs",    "devpts",          "cgroup",     "cgroup2",   "securityfs",
    "pstore",   "bpf",    "tracefs",     "debugfs",         "mqueue",     "hugetlbfs", "configfs",
    "fusectl",  "autofs", "binfmt_misc", "efivarfs",        "rpc_pipefs", "nsfs",      "selinuxfs",
    "squashfs", "ramfs",  "fuse.portal", "fuse.gvfsd-fuse", "fuse.lxcfs"};
constexpr std::array<std::string_view, 4> kSystemAreas{"/proc/", "/sys/", "/dev/", "/run/"};
// "/run/media/" lies inside "/run/", so this list has to overrule kSystemAreas:
// "/run/media/u/stick/" stays, "/run/user/1000/" goes.
constexpr std::array<std::string_view, 2> kRemovableAreas{"/media/", "/run/media/"};
constexpr std::array<std::string_view, 10> kRemoteTypes{"nfs", "nfs4", "cifs", "smb3",       "smbfs",
                                                        "9p",  "ceph", "afs",  "fuse.sshfs", "fuse.rclone"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
template <std::size_t N>
bool UnderOneOf(const std::array<std::string_view, N>& list, std::string_view path) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view area) { return path.starts_with(area); });
}

// Mount tables write spaces, tabs, newlines and backslashes as three octal digits.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash without three octal digits after it is copied as it stands.
    if (field[i] == '\\' && field.size() - i >= 4) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space.
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

DriveKind KindOf(std::string_view type, std::string_view path) {
  // The type is tested before the path, so a disc mounted under "/media/" is a CdRom and not a
  // Removable.
  if (type == "iso9660" || type == "udf") return DriveKind::CdRom;
  if (type == "tmpfs") return DriveKind::RamDisk;
  if (OneOf(kRemoteTypes, type)) return DriveKind::Remote;
  if (UnderOneOf(kRemovableAreas, path)) return DriveKind::Removable;
  return DriveKind::Fixed;
}

}  // namespace

std::vector<Drive> DrivesOfMountTable(std::string_view table) {
  std::vector<Drive> drives;
  std::unordered_map<std::string, std::size_t> index;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    std::string path = Unescape(mountPoint);
    if (path.empty() || path.front() != '/') continue;
    // With the final '/' a mount on "/proc" itself matches the area "/proc/", and the index sees
    // one spelling of each path.
    if (path.back() != '/') path += '/';
    const bool root = path == "/";
    // The root stays whatever its type, even a squashfs one, and is Fixed.
    if (!root && OneOf(kPseudoTypes, type)) continue;
    if (UnderOneOf(kSystemAreas, path) && !UnderOneOf(kRemovableAreas, path)) continue;
    const DriveKind kind = root ? DriveKind::Fixed : KindOf(type, path);
    // A later mount on the same point hides the earlier one. The points seen are looked up in
    // an index: a table of many thousand mounts is read in one pass.
    const auto [seen, isNew] = index.try_emplace(path, drives.size());
    // The index holds its own copy of the path, so it may be moved from here. A repeated mount
    // point keeps its entry and takes the later kind.
    if (isNew)
      drives.push_back({std::move(path), kind});
    else
      drives[seen->second].kind = kind;
  }
  std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
    if ((a.path == "/") != (b.path == "/")) return a.path == "/";
    return LessIgnoringCase(a.path, b.path);
  });
  return drives;
}

std::vector<Drive> MountedDrives() {
  std::ifstream file("/proc/self/mounts");
  std::stringstream text;
  // When the table cannot be read the text is empty, and the root added below becomes the one
  // drive.
  text << file.rdbuf();
  std::vector<Drive> drives = DrivesOfMountTable(text.str());
  // Files mounted over files (a container's host names, say) are no drives.
  std::erase_if(drives, [](const Drive& d) {
    struct stat info {};
    return stat(d.path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
  });
  // The sort puts the root first, so a look at the front is enough.
  if (drives.empty() || drives.front().path != "/")
    drives.insert(drives.begin(), Drive{"/", DriveKind::Fixed});
  return drives;
}

}  // namespace kotari
