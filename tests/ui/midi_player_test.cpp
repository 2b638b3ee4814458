// Background music through the audio device: a tiny MIDI file plays in the game, loops past
// its end, is silent while the window is minimised and goes on when it is restored, stops
// with BGM; anything that is not MIDI is refused.

#include "qt/midi_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "app/window_events.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // 16-bit stereo

// A second and a half at 120 beats a minute: a loud piano C held for the first second, then
// all sound off, so that nothing rings on, and half a second of rest.
QByteArray TinyMidi() {
  const std::vector<std::uint8_t> track{0x00, 0xC0, 0x00,              // piano
                                        0x00, 0x90, 0x3C, 0x7F,        // note on
                                        0x81, 0x40, 0x80, 0x3C, 0x40,  // off after 192 ticks
                                        0x00, 0xB0, 0x78, 0x00,        // all sound off
                                        0x60, 0xFF, 0x2F, 0x00};       // end 96 ticks later
  QByteArray f("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
  f += QByteArray("MTrk", 4);
  for (int shift : {24, 16, 8, 0}) f += char((track.size() >> shift) & 0xFF);
  f += QByteArray(reinterpret_cast<const char*>(track.data()), static_cast<qsizetype>(track.size()));
  return f;
}

// Where sound starts after a rest, in seconds from the start of `raw`: the first audible
// hundredth of a second after at least five quiet ones, when it is loud within three.
std::vector<double> Onsets(const QByteArray& raw) {
  const auto* s = reinterpret_cast<const std::int16_t*>(raw.constData());
  const qsizetype window = kRate / 100 * 2;
  std::vector<int> peaks;
  for (qsizetype at = 0; at + window <= raw.size() / 2; at += window) {
    int peak = 0;
    for (qsizetype i = at; i < at + window; ++i) peak = std::max(peak, std::abs(int(s[i])));
    peaks.push_back(peak);
  }
  std::vector<double> onsets;
  int quiet = 0;
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    if (peaks[i] < 30) {
      ++quiet;
      continue;
    }
    bool loudSoon = false;
    for (std::size_t j = i; j < std::min(i + 3, peaks.size()); ++j) loudSoon = loudSoon || peaks[j] > 300;
    if (quiet >= 5 && loudSoon) onsets.push_back(double(i) / 100);
    quiet = 0;
  }
  return onsets;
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

  // The rest at the end of the piece is silence, and the piece starts again after it.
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

TEST_F(MidiPlayerTest, ThePieceStartsAgainAsSoonAsItsLastEventHasPlayed) {
  qt::MidiPlayer* self = nullptr;
  // As the game answers the end of a play.
  qt::MidiPlayer player([&self] { self->MusicPlay(true); });
  self = &player;
  ASSERT_TRUE(player.MusicOpen(midi.toStdString()));
  ASSERT_TRUE(player.MusicPlay(false));
  // The sound font may take a while to load on a busy machine: the count starts with the note.
  ASSERT_TRUE(uitest::WaitUntil([&] { return Loud(Levels(Written())); }, 20000));
  Run(5.0);
  player.MusicClose();
  // The note starts each repeat (the first, at the start of the output, follows no rest): one
  // and a half seconds apart, the piece's own length, with no pause between the end of its
  // rest and the next note.
  const std::vector<double> onsets = Onsets(Written());
  ASSERT_GE(onsets.size(), 3u) << "fewer than three repeats in five seconds";
  std::printf("music: repeats every %.3f s\n", (onsets.back() - onsets.front()) / double(onsets.size() - 1));
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    EXPECT_GT(onsets[i] - onsets[i - 1], 1.45) << "repeat " << i;
    EXPECT_LT(onsets[i] - onsets[i - 1], 1.6) << "repeat " << i;
  }
}

TEST_F(MidiPlayerTest, WhatIsNotMidiIsRefused) {
  const QString wave = dir.filePath(QStringLiteral("tada.mid"));
  {
    QFile f(wave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(200, '\x11'));
  }
  // Timed in SMPTE frames, which the synthesizer cannot play.
  const QString smpte = dir.filePath(QStringLiteral("smpte.mid"));
  {
    QByteArray bytes = TinyMidi();
    bytes[12] = char(0xE7);
    bytes[13] = 40;
    QFile f(smpte);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  qt::MidiPlayer player([] {});
  EXPECT_FALSE(player.MusicOpen(wave.toStdString()));
  EXPECT_FALSE(player.MusicOpen(smpte.toStdString()));
  EXPECT_FALSE(player.MusicOpen(dir.filePath(QStringLiteral("missing.mid")).toStdString()));
  EXPECT_FALSE(player.MusicOpen(dir.path().toStdString()));  // a folder
  EXPECT_EQ(player.MusicModeNow(), MusicMode::Closed);
  EXPECT_FALSE(player.MusicPlay(true));
  EXPECT_FALSE(player.MusicPause());
  EXPECT_FALSE(player.MusicResume());
}

}  // namespace
}  // namespace kotari
