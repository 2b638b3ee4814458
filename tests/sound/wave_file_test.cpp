// Wave file check: what the mixer is given and what never reaches it.

#include "sound/wave_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kotari {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest `bytes` bytes of `v`, least significant first, as RIFF stores numbers: 22050
// (0x5622) in two bytes becomes 22 56.
void Put(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
// A chunk is a four-letter tag, a four-byte length and the body. An odd body gets a zero byte
// after it that the length leaves out: 3 bytes give length 3 and 12 bytes in all.
Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes out(tag, tag + 4);
  Put(out, std::uint32_t(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
  return out;
}
// Builds the 16-byte basic format; callers append the extension some formats need. A blockAlign of
// 0 means it is worked out, so 2 channels of 16 bits give 4.
Bytes Format(unsigned tag, unsigned channels, unsigned rate, unsigned bits, unsigned blockAlign = 0) {
  Bytes f;
  Put(f, tag, 2);
  Put(f, channels, 2);
  Put(f, rate, 4);
  Put(f, rate * channels * bits / 8, 4);
  Put(f, blockAlign ? blockAlign : channels * bits / 8, 2);
  Put(f, bits, 2);
  return f;
}
// The outer RIFF chunk's length covers the WAVE tag and all the chunks after it.
Bytes Wave(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return Chunk("RIFF", body);
}
Bytes Pcm(unsigned channels, unsigned rate, unsigned bits, std::size_t dataBytes) {
  return Wave({Chunk("fmt ", Format(1, channels, rate, bits)), Chunk("data", Bytes(dataBytes, 0x40))});
}

TEST(WaveFileTest, WavesTheMixerDecodesPassWithTheirFormat) {
  // 44100 bytes at 2 bytes a frame are 22050 frames, one second at this rate.
  const auto mono = CheckWaveFile(Pcm(1, 22050, 16, 44100));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->rate, 22050u);
  EXPECT_EQ(mono->channels, 1u);
  EXPECT_EQ(mono->frames, 22050u);

  // Other chunks before and between, and a data chunk that claims more than the file holds.
  Bytes claims = Wave({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", Format(1, 2, 44100, 8)),
                       Chunk("fact", {0, 0, 0, 0}), Chunk("data", Bytes(400, 0x80))});
  // The 400 data bytes end the file and the length stands in the 4 bytes before them, lowest byte
  // first. Setting the two low bytes turns 400 into 65535.
  claims[claims.size() - 400 - 4] = 0xFF;  // the data chunk's length: 0x...FF
  claims[claims.size() - 400 - 3] = 0xFF;
  const auto cut = CheckWaveFile(claims);
  ASSERT_TRUE(cut);
  // Counted from the 400 bytes present at 2 bytes a frame, not from the claimed length.
  EXPECT_EQ(cut->frames, 200u);

  Bytes extensible = Format(0xFFFE, 2, 48000, 32);
  // 22 bytes follow this size field: 16 + 2 + 22 make the 40 the body is resized to below.
  Put(extensible, 22, 2);       // extension size
  Put(extensible, 32, 2);       // valid bits
  Put(extensible, 3, 4);        // speaker mask
  Put(extensible, 3, 2);        // sub-format: float
  extensible.resize(40, 0x11);  // the rest of the GUID
  Bytes adpcm = Format(0x11, 1, 22050, 4, 256);
  Put(adpcm, 2, 2);
  // A mono block of 256 bytes has a 4-byte header holding one sample, and 252 bytes with two
  // samples each: 1 + 504 = 505. The 512 data bytes below are two blocks, hence 1010 frames.
  Put(adpcm, 505, 2);  // samples a block
  for (const Bytes& wave : {Wave({Chunk("fmt ", Format(3, 1, 8000, 32)), Chunk("data", Bytes(64, 0))}),
                            Wave({Chunk("fmt ", Format(7, 1, 8000, 8)), Chunk("data", Bytes(64, 0))}),
                            Wave({Chunk("fmt ", extensible), Chunk("data", Bytes(64, 0))}),
                            Wave({Chunk("fmt ", adpcm), Chunk("data", Bytes(512, 0))})})
    EXPECT_TRUE(CheckWaveFile(wave));
  EXPECT_EQ(CheckWaveFile(Wave({Chunk("fmt ", adpcm), Chunk("data", Bytes(512, 0))}))->frames, 1010u);
}

TEST(WaveFileTest, OtherContainersAndWavesOutsideTheLimitsAreRefused) {
  Bytes flac{'f', 'L', 'a', 'C', 0, 0, 0, 0x22};
  // Filled up to 4096 bytes so that the size alone gives no reason to refuse it.
  flac.resize(4096, 0);
  Bytes unknownFormat = Format(0x55, 2, 44100, 0);  // MPEG layer 3 inside a wave
  Bytes adpcmHuge = Format(2, 1, 8000, 4, 2);
  Put(adpcmHuge, 2, 2);
  // With blocks of two bytes, the case's 1 << 20 data bytes would be 524288 blocks of 65535
  // samples, over 34 billion frames from one megabyte.
  Put(adpcmHuge, 0xFFFF, 2);  // claims far more samples than two-byte blocks hold
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"FLAC named .wav", flac},
      {"Ogg", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"AIFF", Chunk("FORM", {'A', 'I', 'F', 'F'})},
      {"RIFF of another kind", Chunk("RIFF", {'A', 'V', 'I', ' '})},
      {"no format", Wave({Chunk("data", Bytes(64, 0))})},
      {"data before format", Wave({Chunk("data", Bytes(64, 0)), Chunk("fmt ", Format(1, 1, 8000, 8))})},
      {"no data", Wave({Chunk("fmt ", Format(1, 1, 8000, 8))})},
      {"short format", Wave({Chunk("fmt ", Bytes(12, 1)), Chunk("data", Bytes(64, 0))})},
      {"format past the end", [] {
         Bytes b = Wave({Chunk("fmt ", Format(1, 1, 8000, 8))});
         // Byte 16 is the low byte of the format's length, after the 12-byte RIFF header and the
         // tag. It now claims 64 bytes where 16 follow.
         b[16] = 0x40;
         return b;
       }()},
      {"chunk past the end", [] {
         Bytes b = Wave({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("LIST", Bytes(8, 0)), Chunk("data", Bytes(64, 0))});
         // The data chunk takes the last 72 bytes (8 + 64), and the list's body and length the 12
         // before them. The list then claims 240 bytes with only 80 left in the file.
         b[b.size() - 72 - 12] = 0xF0;  // the list's length
         return b;
       }()},
      {"MP3 in a wave", Wave({Chunk("fmt ", unknownFormat), Chunk("data", Bytes(64, 0))})},
      {"ADPCM block claims", Wave({Chunk("fmt ", adpcmHuge), Chunk("data", Bytes(1 << 20, 0))})},
      {"12-bit", Pcm(1, 8000, 12, 64)},
      {"1 Hz", Pcm(1, 1, 8, 1 << 20)},
      {"3999 Hz", Pcm(1, 3999, 8, 64)},
      {"192001 Hz", Pcm(1, 192001, 16, 64)},
      {"no channels", Pcm(0, 8000, 8, 64)},
      {"three channels", Pcm(3, 8000, 8, 64)},
      {"over a minute", Pcm(1, 8000, 8, 8000 * 60 + 1)},
      {"too much once decoded", Pcm(2, 192000, 8, 2 * 192000 * 44)},
  };
  for (const Case& c : cases) EXPECT_FALSE(CheckWaveFile(c.bytes)) << c.name;
  // Exactly 60 seconds pass, while the case above with one more byte, which is one more frame,
  // does not.
  EXPECT_TRUE(CheckWaveFile(Pcm(1, 8000, 8, 8000 * 60)));
  // 43 seconds pass and 44 are refused. Both are under a minute, so here the size after decoding
  // decides and not the length in time.
  EXPECT_TRUE(CheckWaveFile(Pcm(2, 192000, 8, 2 * 192000 * 43)));
}

}  // namespace
}  // namespace kotari
