// Background music through the audio device: a tiny MIDI file plays, loops past its end,
// stays silent while paused and goes on when resumed; anything that is not MIDI is refused.

#include "platform/qt/midi_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/background_music.h"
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
    // Faster than real time: the synthesizer's sequencer counts the samples it renders.
    qputenv("SDL_DISKAUDIODELAY", "5");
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

TEST_F(MidiPlayerTest, LoopsPastTheEndPausesSilentlyAndResumes) {
  int ends = 0;
  std::unique_ptr<qt::MidiPlayer> player;
  player = std::make_unique<qt::MidiPlayer>([&] {
    ++ends;
    AnswerMusicEnd(*player, midi.toStdString(), true);
  });
  const std::string path = midi.toStdString();
  ASSERT_TRUE(StartMusicOn(*player, path));
  EXPECT_EQ(player->MusicModeNow(), MusicMode::Playing);
  Run(0.7);
  const std::vector<double> first = Levels(Written());
  EXPECT_TRUE(Loud(first)) << "the piece is not heard";

  PauseMusicOn(*player, path);
  EXPECT_EQ(player->MusicModeNow(), MusicMode::Paused);
  const qsizetype pausedAt = Written().size();
  Run(0.8);
  const QByteArray whilePaused = Written().mid(pausedAt + kRate / 5 * kFrameBytes);  // past the buffers
  ASSERT_GT(whilePaused.size(), kRate * kFrameBytes / 2);
  EXPECT_EQ(whilePaused.count('\0'), whilePaused.size()) << "samples while paused";

  ResumeMusicOn(*player, path);
  EXPECT_EQ(player->MusicModeNow(), MusicMode::Playing);
  const qsizetype resumedAt = Written().size();
  Run(0.3);
  EXPECT_TRUE(Loud(Levels(Written().mid(resumedAt)))) << "no sound after resume";
  EXPECT_EQ(ends, 0);

  // The end of the piece starts it again: the samples go on past the file's end.
  ASSERT_TRUE(uitest::WaitUntil([&] { return ends >= 1; }, 20000));
  const qsizetype endedAt = Written().size();
  Run(0.6);
  const std::vector<double> again = Levels(Written().mid(endedAt));
  EXPECT_TRUE(Loud(again)) << "no sound after the end";
  double peak = 0;
  for (double l : first) peak = std::max(peak, l);
  std::printf(
      "music: first play loudest RMS %.0f; end reported after %.2f s of audio; replay loudest RMS %.0f\n",
      peak, double(endedAt) / (kRate * kFrameBytes), *std::max_element(again.begin(), again.end()));

  StopMusicOn(*player, path);
  EXPECT_EQ(player->MusicModeNow(), MusicMode::Closed);
  const int endsAtClose = ends;
  Run(0.3);
  EXPECT_EQ(ends, endsAtClose);  // a close is no end of play: nothing starts again
}

TEST_F(MidiPlayerTest, WhatIsNotMidiIsRefused) {
  const QString wave = dir.filePath(QStringLiteral("tada.mid"));
  {
    QFile f(wave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(200, '\x11'));
  }
  qt::MidiPlayer player([] {});
  EXPECT_FALSE(StartMusicOn(player, wave.toStdString()));
  EXPECT_FALSE(StartMusicOn(player, dir.filePath(QStringLiteral("missing.mid")).toStdString()));
  EXPECT_FALSE(StartMusicOn(player, dir.path().toStdString()));  // a folder
  EXPECT_EQ(player.MusicModeNow(), MusicMode::Closed);
  EXPECT_FALSE(player.MusicPlay(true));
  EXPECT_FALSE(player.MusicPause());
  EXPECT_FALSE(player.MusicResume());
}

}  // namespace
}  // namespace kotari
