#pragma once
// A program on the fake desktop with the menu marks that start-up gives by default.

#include <gtest/gtest.h>

#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/menu_model.h"
#include "app/program.h"
#include "support/fake_platform.h"

namespace kotari {

class ShellTest : public ::testing::Test {
 public:
  ShellTest() : p(desktop) { p.shell.startDirectory = "/tmp/kotari-start/"; }

  // Both bars on and a 16 x 12 board at 32 pixels.
  void BothBarsOn() {
    SetMenuCheck(p, cmd::ToolBar, true);
    SetMenuCheck(p, cmd::ScoreBar, true);
    ShowToolBar(p, true);
    ShowScoreBar(p, true);
  }

  bool Checked(int id) const { return desktop.menu.IsChecked(id); }
  bool BarOptionEnabled() const {
    return desktop.menu.IsSubmenuEnabled(kOptionMenuPosition, kBarOptionPosition);
  }

  FakePlatform desktop;
  Program p;
};

}  // namespace kotari
