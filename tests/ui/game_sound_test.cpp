// The game's own sounds on the audio device: a click that removes a group sounds when sound
// effects are on and writes nothing audible when they are off.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/window_events.h"
#include "engine/board.h"
#include "qt/client_view.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/tool_bar.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

// A tenth of a second of a square wave, 16-bit mono at 22050 Hz.
QByteArray Beep() {
  const int samples = 2205;
  QByteArray w;
  const auto put = [&w](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w += char((v >> (8 * i)) & 0xFF);
  };
  w += "RIFF";
  put(36 + samples * 2, 4);
  w += "WAVEfmt ";
  for (std::uint32_t v : {16u, 1u | (1u << 16), 22050u, 44100u, 2u | (16u << 16)}) put(v, 4);
  w += "data";
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i) put((i / 25) % 2 ? 0x3000 : 0xD000, 2);
  return w;
}

class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raw = dir.filePath(QStringLiteral("out.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
    qunsetenv("SDL_DISKAUDIODELAY");  // real time: the file stays small
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    QDir(dir.path()).mkpath(QStringLiteral("Sound"));
    QFile f(dir.filePath(QStringLiteral("Sound/pin.wav")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Beep());
    f.close();
    ASSERT_EQ(program.sound.soundFolder, program.shell.startDirectory + "Sound/");
    platform.Window()->show();
    platform.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
    ASSERT_TRUE(uitest::WaitUntil([&] { return platform.Window()->isActiveWindow(); }));
  }
  void TearDown() override { platform.Window()->hide(); }

  // Clicks the first removable pair; false when the board has none.
  bool ClickAPair() {
    const Board& b = program.game.board;
    const Geometry& g = program.game.geometry;
    const int top = platform.Tools()->isHidden() ? 0 : platform.ToolBarHeight() + 2;
    for (int c = 0; c + 1 < g.SheetSizeX; ++c)
      for (int r = 0; r < g.SheetSizeY; ++r)
        if ((b.at(c, r) & kContentMask) != 0 &&
            (b.at(c, r) & kContentMask) == (b.at(c + 1, r) & kContentMask)) {
          const QPoint at(2 + c * g.CellSize + g.CellSize / 2, top + r * g.CellSize + g.CellSize / 2);
          const int moves = program.game.history.MoveCount;
          // A pointer that stays where it was reports no move: come from a pixel away.
          QTest::mouseMove(platform.Window()->Client(), at + QPoint(1, 1));
          QTest::mouseMove(platform.Window()->Client(), at);
          QTest::mouseClick(platform.Window()->Client(), Qt::LeftButton, {}, at);
          return uitest::WaitUntil([&] { return program.game.history.MoveCount == moves + 1; });
        }
    return false;
  }
  qsizetype NonSilentBytes() const {
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray data = f.readAll();
    return data.size() - data.count('\0');
  }

  bool appReady = (uitest::App(), true);  // before any widget below
  QTemporaryDir dir;
  QString raw;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(GameSoundTest, AClickSoundsOnlyWithSoundEffectsOn) {
  ASSERT_FALSE(IsMenuChecked(program, cmd::Sound));
  ASSERT_TRUE(ClickAPair());
  uitest::WaitUntil([] { return false; }, 300);
  EXPECT_EQ(NonSilentBytes(), 0);

  OnCommand(program, cmd::Sound);
  ASSERT_TRUE(IsMenuChecked(program, cmd::Sound));
  ASSERT_TRUE(ClickAPair());
  EXPECT_TRUE(uitest::WaitUntil([&] { return NonSilentBytes() > 2000; }, 15000));
  std::printf("click: %lld non-silent bytes written\n", static_cast<long long>(NonSilentBytes()));
}

}  // namespace
}  // namespace kotari
