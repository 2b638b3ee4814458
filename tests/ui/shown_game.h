#pragma once
// A desktop test's game: started in a folder of its own and shown in the real window.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "ui_support.h"

namespace kotari::uitest {

class ShownGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
  }
  void TearDown() override { platform.Window()->hide(); }

  bool appReady = (App(), true);  // before any widget below
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
};

}  // namespace kotari::uitest
