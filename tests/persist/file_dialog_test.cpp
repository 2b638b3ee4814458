/*
 * Checks what a file dialog is set up to show before it opens: folder, proposed name and filter.
 * The fixture builds a real temporary folder and makes it the start directory, which
 * PrepareFileDialog falls back on when the path it is given names no existing file.
 */
#include "persist/file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

class FileDialogTest : public ::testing::Test {
 public:
  FileDialogTest() : p(desktop) {
    std::string pattern = (fs::temp_directory_path() / "kotari-fd-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    fs::create_directory(dir + "/pictures.d");
    std::ofstream(dir + "/pictures.d/tiles.bmp") << "x";
    p.shell.startDirectory = dir + "/";
  }
  ~FileDialogTest() override { fs::remove_all(dir); }

  // Declared before p, which is constructed from it; members are destroyed in reverse, so it also
  // outlives p.
  FakePlatform desktop;
  Program p;
  std::string dir;
};

TEST_F(FileDialogTest, FileExistsCases) {
  const std::pair<std::string, bool> cases[] = {
      {dir + "/pictures.d/tiles.bmp", true},
      {dir + "/pictures.d", true},    // folders count
      {dir + "/pictures.d/", false},  // a trailing slash finds nothing
      {dir + "/pictures.d/none.bmp", false},
      {dir + "/pictures.d/tiles.bmp/", false},
      {"", false},
      {dir + "/pictures.d/*.bmp", false},  // no wildcard search
  };
  for (const auto& [name, exists] : cases) EXPECT_EQ(FileExists(name), exists) << name;
}

TEST_F(FileDialogTest, ExistingPathSplitsAtItsLastSlash) {
  const std::string path = dir + "/pictures.d/tiles.bmp";
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &path, "Bitmap", "*.bmp");
  // The slash stays with the folder, so initialFolder followed by fileText is the whole path
  // again.
  EXPECT_EQ(p.fileDialog.initialFolder, dir + "/pictures.d/");
  EXPECT_EQ(p.fileDialog.fileText, "tiles.bmp");
  EXPECT_EQ(p.fileDialog.filterName, "Bitmap");
  EXPECT_EQ(p.fileDialog.filterPattern, "*.bmp");
  EXPECT_EQ(p.fileDialog.filterIndex, 1);
}

TEST_F(FileDialogTest, AnythingElseOpensTheStartDirectoryWithNoName) {
  const std::string missing = dir + "/pictures.d/gone.bmp";
  // The same text that ComposeSavedGame writes for an empty bitmap path.
  const std::string null = "(null)";
  const std::string empty;
  const std::string folder = p.shell.startDirectory;  // how Open and Save ask for it
  for (const std::string* path :
       {&missing, &null, &empty, &folder, static_cast<const std::string*>(nullptr)}) {
    // Stale values are put back for each path, so a field that PrepareFileDialog left untouched
    // would fail the checks below.
    p.fileDialog.fileText = "left over";
    p.fileDialog.initialFolder = "/elsewhere/";
    PrepareFileDialog(p.fileDialog, p.shell.startDirectory, path, "MIDI File", "*.mid;*.rmi");
    EXPECT_EQ(p.fileDialog.initialFolder, p.shell.startDirectory) << (path ? *path : "none");
    EXPECT_EQ(p.fileDialog.fileText, "") << (path ? *path : "none");
    EXPECT_EQ(p.fileDialog.filterPattern, "*.mid;*.rmi");
  }
}

TEST_F(FileDialogTest, ABareNameThatExistsIsProposedInTheStartDirectory) {
  // A name without a slash is found relative to the current directory.
  const fs::path before = fs::current_path();
  // The current directory belongs to the whole process, so it is restored right after the call,
  // before any check and before the destructor removes this folder.
  fs::current_path(dir + "/pictures.d");
  const std::string bare = "tiles.bmp";
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &bare, "Bitmap", "*.bmp");
  fs::current_path(before);
  // The folder comes from the start directory, not from the current directory in which the name
  // was found.
  EXPECT_EQ(p.fileDialog.initialFolder, p.shell.startDirectory);
  EXPECT_EQ(p.fileDialog.fileText, "tiles.bmp");
}

}  // namespace
}  // namespace kotari
