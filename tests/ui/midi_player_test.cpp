// Background music through the audio device: a tiny MIDI file plays in the game, loops past
// its end, is silent while the window is minimised and goes on when it is restored, stops
// with BGM; anything that is not MIDI is refused.

#include "platform/qt/midi_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "app/window_events.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // 16-bit stereo

// One second at 120 beats a minute: a loud piano C held for the whole second, then all
// sound off so that nothing rings on. The synthesizer's sequencer adds a grace time of its
// own before it reports the end.
QByteArray TinyMidi() {
  const std::vector<std::uint8_t> track{0x00, 0xC0, 0x00,              // piano
                                        0x00, 0x90, 0x3C, 0x7F,        // note on
                                        0x81, 0x40, 0x80, 0x3C, 0x40,  // off after 192 ticks
                                        0x00, 0xB0, 0x78, 0x00,        // all sound off
                                        0x00, 0xFF, 0x2F, 0x00};       // end
  QByteArray f("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
  f += QByteArray("MTrk", 4);
  for (int shift : {24, 16, 8, 0}) f += char((track.size() >> shift) & 0xFF);
  f += QByteArray(reinterpret_cast<const char*>(track.data()), static_cast<qsizetype>(track.size()));
  return f;
}

bool Loud(const std::vector<double>& levels) {
  return std::any_of(levels.begin(), levels.end(), [](double l) { return l > 300; });
}

// The level of each tenth of a second of what the device wrote.
std::vector<double> Levels(const QByteArray& raw) {
  std::vector<double> levels;
  const auto* s = reinterpret_cast<const std::int16_t*>(raw.constData());
  const qsizetype samples = raw.size() / 2;
  const qsizetype window = kRate / 10 * 2;
  for (qsizetype at = 0; at + window <= samples; at += window) {
    double sum = 0;
    for (qsizetype i = at; i < at + window; ++i) sum += double(s[i]) * s[i];
    levels.push_back(std::sqrt(sum / double(window)));
  }
  return levels;
}

class MidiPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    raw = dir.filePath(QStringLiteral("music.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
    // Real time: the pause below must come while the note is held, and a busy machine may
    // be a good part of a second late with it; faster rendering would play that time on.
    qunsetenv("SDL_DISKAUDIODELAY");
    midi = dir.filePath(QStringLiteral("tiny.mid"));
    QFile f(midi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TinyMidi());
  }
  QByteArray Written() const {
    QFile f(raw);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Waits until the device has written `seconds` more of audio.
  void Run(double seconds) {
    const qsizetype until = Written().size() + qsizetype(seconds * kRate) * kFrameBytes;
    ASSERT_TRUE(uitest::WaitUntil([&] { return Written().size() >= until; }, 20000));
  }

  QTemporaryDir dir;
  QString raw, midi;
};

TEST_F(MidiPlayerTest, TheGameLoopsItsMusicAndPausesItWhileMinimised) {
  qt::QtPlatform platform;
  Program program(platform);
  program.shell.startDirectory = dir.path().toStdString() + "/";
  platform.Attach(program);
  StartUp(program);
  platform.Window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));

  program.sound.MusicPath = midi.toStdString();
  SetMenuCheck(program, cmd::Bgm, true);
  StartMusic(program);
  EXPECT_EQ(platform.MusicModeNow(), MusicMode::Playing);
  Run(0.4);
  const std::vector<double> first = Levels(Written());
  EXPECT_TRUE(Loud(first)) << "the piece is not heard";

  // Minimised: silence, and the piece waits where it was.
  platform.Window()->showMinimized();
  ASSERT_TRUE(uitest::WaitUntil([&] { return platform.MusicModeNow() == MusicMode::Paused; }));
  const qsizetype pausedAt = Written().size();
  Run(0.8);
  const QByteArray whilePaused = Written().mid(pausedAt + kRate / 5 * kFrameBytes);  // past the buffers
  ASSERT_GT(whilePaused.size(), kRate * kFrameBytes / 2);
  EXPECT_EQ(whilePaused.count('\0'), whilePaused.size()) << "samples while minimised";

  platform.Window()->showNormal();
  ASSERT_TRUE(uitest::WaitUntil([&] { return platform.MusicModeNow() == MusicMode::Playing; }));
  const qsizetype resumedAt = Written().size();
  Run(0.25);
  EXPECT_TRUE(Loud(Levels(Written().mid(resumedAt)))) << "the held note does not go on";

  // The piece ends (the synthesizer's grace time is silence) and starts again: the samples
  // go on past the file's end.
  Run(3.3);
  const std::vector<double> later = Levels(Written().mid(resumedAt));
  const auto quiet = std::find_if(later.begin(), later.end(), [](double l) { return l < 30; });
  ASSERT_NE(quiet, later.end()) << "the piece never ended";
  const auto again = std::find_if(quiet, later.end(), [](double l) { return l > 300; });
  EXPECT_NE(again, later.end()) << "nothing after the end";
  double peak = 0;
  for (double l : first) peak = std::max(peak, l);
  std::printf("music: loudest tenth RMS %.0f; silent from %.1f s after the resume, heard again from %.1f s\n",
              peak, double(quiet - later.begin()) / 10, double(again - later.begin()) / 10);
  EXPECT_EQ(platform.MusicModeNow(), MusicMode::Playing);

  // BGM off: the music stops at once and for good.
  OnCommand(program, cmd::Bgm);
  EXPECT_FALSE(IsMenuChecked(program, cmd::Bgm));
  EXPECT_EQ(platform.MusicModeNow(), MusicMode::Closed);
  const qsizetype stoppedAt = Written().size();
  Run(0.5);
  const QByteArray afterStop = Written().mid(stoppedAt + kRate / 5 * kFrameBytes);
  EXPECT_EQ(afterStop.count('\0'), afterStop.size()) << "samples after BGM off";
  platform.Window()->hide();
}

TEST_F(MidiPlayerTest, WhatIsNotMidiIsRefused) {
  const QString wave = dir.filePath(QStringLiteral("tada.mid"));
  {
    QFile f(wave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(200, '\x11'));
  }
  qt::MidiPlayer player([] {});
  EXPECT_FALSE(player.MusicOpen(wave.toStdString()));
  EXPECT_FALSE(player.MusicOpen(dir.filePath(QStringLiteral("missing.mid")).toStdString()));
  EXPECT_FALSE(player.MusicOpen(dir.path().toStdString()));  // a folder
  EXPECT_EQ(player.MusicModeNow(), MusicMode::Closed);
  EXPECT_FALSE(player.MusicPlay(true));
  EXPECT_FALSE(player.MusicPause());
  EXPECT_FALSE(player.MusicResume());
}

}  // namespace
}  // namespace kotari
