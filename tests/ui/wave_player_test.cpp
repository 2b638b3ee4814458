// Wave playback: a real wave reaches the audio device; anything else fails quietly.

#include "qt/wave_player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <vector>

#include "ui_support.h"

namespace kotari {
namespace {

void Put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A quarter second of a loud square wave, 16-bit mono at 22050 Hz; at another rate, the same
// samples.
std::vector<char> SquareWave(std::uint32_t rate = 22050) {
  const std::uint32_t samples = 22050 / 4;
  std::vector<char> w;
  for (char c : {'R', 'I', 'F', 'F'}) w.push_back(c);
  Put32(w, 36 + samples * 2);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) w.push_back(c);
  Put32(w, 16);
  Put16(w, 1);
  Put16(w, 1);
  Put32(w, rate);
  Put32(w, rate * 2);
  Put16(w, 2);
  Put16(w, 16);
  for (char c : {'d', 'a', 't', 'a'}) w.push_back(c);
  Put32(w, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) Put16(w, (i / 50) % 2 ? 0x4000 : 0xC000);
  return w;
}

void Write(const QString& path, const std::vector<char>& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(WavePlayerTest, PlaysWavesToTheDeviceAndRefusesTheRest) {
  uitest::App();
  QTemporaryDir dir;
  const QString raw = dir.filePath(QStringLiteral("out.raw"));
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
  qputenv("SDL_DISKAUDIODELAY", "1");

  const QString wave = dir.filePath(QStringLiteral("click.wav"));
  Write(wave, SquareWave());
  const QString junk = dir.filePath(QStringLiteral("junk.wav"));
  Write(junk, std::vector<char>(5000, '\x7f'));
  // The mixer would stretch these 5,512 samples to 243 million at its rate.
  const QString slow = dir.filePath(QStringLiteral("slow.wav"));
  Write(slow, SquareWave(1));
  const QString huge = dir.filePath(QStringLiteral("huge.wav"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.resize(qint64(1) << 32);  // sparse: never read
  }

  qt::WavePlayer player;
  EXPECT_FALSE(player.Play(dir.filePath(QStringLiteral("missing.wav")).toStdString()));
  EXPECT_FALSE(player.Play(junk.toStdString()));
  EXPECT_FALSE(player.Play(huge.toStdString()));
  EXPECT_FALSE(player.Play(slow.toStdString()));
  EXPECT_FALSE(player.Play(dir.path().toStdString()));  // a folder
  EXPECT_FALSE(player.Play(""));
  ASSERT_TRUE(player.Play(wave.toStdString()));
  EXPECT_TRUE(player.Play(wave.toStdString()));  // cuts the first and plays again

  // The device writes what it mixes: the square wave shows up as non-silent samples.
  bool heard = false;
  uitest::WaitUntil(
      [&] {
        QFile f(raw);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray data = f.readAll();
        for (char c : data)
          if (c != 0) heard = true;
        return heard;
      },
      3000);
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace kotari
