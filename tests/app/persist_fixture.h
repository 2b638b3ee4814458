/*
 * Gives each test a temporary directory, removed with the fixture, and byte-exact access to files.
 */
#pragma once
// A fresh program on the scripted desktop with its own start directory on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program.h"
#include "support/fake_platform.h"

namespace kotari {

class PersistFixture : public ::testing::Test {
 public:
  PersistFixture() : p(desktop) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kotari-persist-XXXXXX").string();
    // mkdtemp fills in the pattern in place, so it needs a writable string. The slash lets Ini()
    // append the bare file name.
    dir = std::string(mkdtemp(pattern.data())) + "/";
    p.shell.startDirectory = dir;
  }
  ~PersistFixture() override { std::filesystem::remove_all(dir); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Ini() const { return dir + "Kotari.ini"; }

  // Declared before `p`, which is built on it and must be destroyed first.
  FakePlatform desktop;
  Program p;
  std::string dir;
};

}  // namespace kotari
