#pragma once
// Checks that bytes are a wave file the mixer may decode: a RIFF/WAVE file of a format it
// knows, at a sane rate and channel count, short enough to be a sound effect. The mixer
// decodes a sound whole before it plays it, and it takes other containers (FLAC, Ogg, MP3)
// whatever their name, so a small file could otherwise grow to gigabytes in memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kotari {

// Larger files are not sound effects and are not read.
constexpr std::size_t kMaxWaveFileBytes = 32u << 20;
constexpr unsigned kMinWaveRate = 4000;
constexpr unsigned kMaxWaveRate = 192000;
constexpr unsigned kMaxWaveChannels = 2;
constexpr unsigned kMaxWaveSeconds = 60;
// The mixer turns every sound into 32-bit samples on its way to the device format: the
// decoded sound at its own rate and channels may take this much.
constexpr std::uint64_t kMaxWaveDecodedBytes = 64u << 20;

struct WaveFormat {
  unsigned rate = 0;
  unsigned channels = 0;
  std::uint64_t frames = 0;  // at most: what the data chunk holds
};

// The format of the wave file in `bytes`; nothing when the bytes are anything else, or a
// wave outside the limits above.
std::optional<WaveFormat> CheckWaveFile(std::span<const std::uint8_t> bytes);

}  // namespace kotari
