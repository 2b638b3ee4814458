/*
 * Walks the chunks of a RIFF/WAVE file and accepts it when its format and decoded size fit the
 * limits, without decoding a sample. CheckWaveFile keeps the "fmt " chunk as a view into the
 * input, and at the first "data" chunk FramesOf turns the byte count into frames. The format must
 * therefore come before the data, and what follows the data is not looked at.
 */
#include "sound/wave_file.h"

#include <algorithm>
#include <cstring>

namespace kotari {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Assembled from bytes, so alignment and host byte order do not matter: 44 AC gives 0xAC44 =
// 44100.
std::uint16_t Little16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Little32(const std::uint8_t* p) {
  return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

enum : std::uint16_t {
  kPcm = 1,
  kMsAdpcm = 2,
  kFloat = 3,
  kALaw = 6,
  kMuLaw = 7,
  kImaAdpcm = 0x11,
  kExtensible = 0xFFFE,
};

// The frames the data chunk holds in the format of `fmt`; nothing for a format the mixer does
// not decode.
std::optional<std::uint64_t> FramesOf(Bytes fmt, std::uint64_t dataBytes) {
  if (fmt.size() < 16) return {};
  std::uint16_t tag = Little16(fmt.data());
  const unsigned channels = Little16(fmt.data() + 2);
  const unsigned blockAlign = Little16(fmt.data() + 12);
  const unsigned bits = Little16(fmt.data() + 14);
  if (channels == 0) return {};
  if (tag == kExtensible) {
    if (fmt.size() < 40) return {};
    tag = Little16(fmt.data() + 24);  // the sub-format's first two bytes
    if (tag != kPcm && tag != kFloat) return {};
  }
  switch (tag) {
    case kPcm:
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
      // Stereo at 16 bits takes 2 * 16 / 8 = 4 bytes a frame; a partial last frame is dropped.
      return dataBytes / (channels * bits / 8);
    case kFloat:
      if (bits != 32) return {};
      return dataBytes / (channels * 4);
    case kALaw:
    case kMuLaw:
      if (bits != 8) return {};
      return dataBytes / channels;
    case kMsAdpcm:
    case kImaAdpcm: {
      if (bits != 4 || blockAlign == 0 || fmt.size() < 20) return {};
      // Four bits a sample, plus the few samples a block header holds.
      const unsigned perBlock = std::min<unsigned>(Little16(fmt.data() + 18), blockAlign * 2 / channels + 2);
      // A partial last block counts as whole, so the result errs upward: 1000 bytes in blocks of
      // 256 are 4 blocks, at 505 samples each 2020 frames.
      return (dataBytes + blockAlign - 1) / blockAlign * perBlock;
    }
    default:
      return {};
  }
}

}  // namespace

std::optional<WaveFormat> CheckWaveFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxWaveFileBytes || bytes.size() < 12 || !Tag(bytes.data(), "RIFF") ||
      !Tag(bytes.data() + 8, "WAVE"))
    return {};
  Bytes fmt;
  std::size_t at = 12;
  // `at` never passes the end, thanks to the checks below, so this unsigned subtraction cannot
  // wrap.
  while (bytes.size() - at >= 8) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::size_t length = Little32(chunk + 4);
    const std::size_t left = bytes.size() - at - 8;
    if (Tag(chunk, "fmt ")) {
      if (length > left) return {};
      fmt = bytes.subspan(at + 8, length);
    } else if (Tag(chunk, "data")) {
      if (fmt.empty()) return {};
      // A data chunk may claim more than the file holds; what is there is played.
      const auto frames = FramesOf(fmt, std::min(length, left));
      if (!frames) return {};
      WaveFormat format{Little32(fmt.data() + 4), Little16(fmt.data() + 2), *frames};
      // The byte limit can bite before the time limit: 60 seconds of stereo at 192000 would take
      // 92,160,000 bytes, above the 67,108,864 allowed.
      if (format.rate < kMinWaveRate || format.rate > kMaxWaveRate || format.channels > kMaxWaveChannels ||
          format.frames > std::uint64_t(format.rate) * kMaxWaveSeconds ||
          format.frames * format.channels * 4 > kMaxWaveDecodedBytes)
        return {};
      return format;
    }
    if (length > left) return {};
    // A chunk of odd length is followed by a pad byte: length 5 advances by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
    if (at > bytes.size()) return {};
  }
  return {};
}

}  // namespace kotari
