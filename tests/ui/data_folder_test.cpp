#include "qt/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kotari::qt {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, InstalledNextToTheBinaryElseTheFallback) {
  const fs::path prefix = fs::path(::testing::TempDir()) / "data_folder_test";
  fs::remove_all(prefix);
  fs::create_directories(prefix / "bin");
  const std::string bin = (prefix / "bin").string();

  // No share folder beside the binary: a game run from its build uses the source tree.
  EXPECT_EQ(FindDataFolder(bin, "/src/kotari"), "/src/kotari/");
  EXPECT_EQ(FindDataFolder(bin, "/src/kotari/"), "/src/kotari/");
  EXPECT_EQ(FindDataFolder("", "/src/"), "/src/");

  fs::create_directories(prefix / "share" / "kotari32");
  const std::string installed = fs::canonical(prefix / "share" / "kotari32").string() + "/";
  EXPECT_EQ(FindDataFolder(bin, "/src/"), installed);
  EXPECT_EQ(FindDataFolder(bin + "/", "/src/"), installed);
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace kotari::qt
