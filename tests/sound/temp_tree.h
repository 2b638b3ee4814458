/*
 * Makes a folder with a unique name in the system's temporary directory, fills it on request and
 * deletes it with the object. Paths are joined as plain text, which is why the root keeps its
 * final '/'. Parent folders are created as needed for folders and files.
 */
#pragma once
// A temporary folder tree for the sound tests, removed at the end of the test.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kotari {

class TempTree {
 public:
  TempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kotari-sound-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so the slash is added to the real name.
    root_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
  }
  ~TempTree() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(root_, ignored);
  }
  // A copy's destructor would delete the folder while the other object still uses it.
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The root, ending in '/'.
  const std::string& Root() const { return root_; }
  std::string Folder(const std::string& relative) const {
    std::filesystem::create_directories(root_ + relative);
    // "Sound" and "Sound/" both give a path with one final slash.
    return root_ + relative + (relative.empty() || relative.back() == '/' ? "" : "/");
  }
  std::string File(const std::string& relative, const std::string& bytes = "RIFF") const {
    const std::string path = root_ + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void Link(const std::string& target, const std::string& relative) const {
    std::filesystem::create_symlink(target, root_ + relative);
  }

 private:
  std::string root_;
};

}  // namespace kotari
