#include "sound/midi_file.h"

#include <cstring>

namespace kotari {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t Little32(const std::uint8_t* p) {
  return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// A variable-length quantity of at most four bytes at `at`; false when it runs past the end.
bool ReadQuantity(Bytes track, std::size_t& at, std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= track.size()) return false;
    const std::uint8_t b = track[at++];
    value = (value << 7) | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

bool TrackEventsValid(Bytes track) {
  std::size_t at = 0;
  std::uint8_t running = 0;
  while (at < track.size()) {
    std::uint32_t delta = 0;
    if (!ReadQuantity(track, at, delta) || at >= track.size()) return false;
    std::uint8_t status = track[at];
    if (status >= 0x80) {
      ++at;
    } else if (running == 0) {
      return false;  // data without a status to run on
    } else {
      status = running;
    }
    if (status == 0xFF || status == 0xF0 || status == 0xF7) {
      if (status == 0xFF) {
        if (at >= track.size()) return false;
        ++at;  // meta type
      }
      const bool endOfTrack = status == 0xFF && track[at - 1] == 0x2F;
      std::uint32_t length = 0;
      if (!ReadQuantity(track, at, length) || length > track.size() - at) return false;
      at += length;
      running = 0;
      if (endOfTrack) return true;
      continue;
    }
    if (status >= 0xF0) return false;  // system messages have no place in a file
    running = status;
    const int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    for (int i = 0; i < dataBytes; ++i) {
      if (at >= track.size() || track[at] >= 0x80) return false;
      ++at;
    }
  }
  return true;
}

bool SmfValid(Bytes smf) {
  if (smf.size() < 14 || !Tag(smf.data(), "MThd")) return false;
  const std::uint32_t headerLength = Big32(smf.data() + 4);
  if (headerLength < 6 || headerLength > smf.size() - 8) return false;
  const unsigned format = unsigned(smf[8]) << 8 | smf[9];
  const unsigned tracks = unsigned(smf[10]) << 8 | smf[11];
  const unsigned division = unsigned(smf[12]) << 8 | smf[13];
  if (format > 2 || tracks == 0 || division == 0) return false;
  std::size_t at = 8 + headerLength;
  unsigned found = 0;
  while (smf.size() - at >= 8) {
    const std::uint32_t length = Big32(smf.data() + at + 4);
    if (length > smf.size() - at - 8) return false;
    if (Tag(smf.data() + at, "MTrk")) {
      if (!TrackEventsValid(smf.subspan(at + 8, length))) return false;
      ++found;
    }
    at += 8 + std::size_t(length);
  }
  return found > 0;
}

}  // namespace

std::span<const std::uint8_t> StandardMidiData(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxMidiFileBytes) return {};
  if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "RMID")) {
    std::size_t at = 12;
    while (at <= bytes.size() && bytes.size() - at >= 8) {
      const std::uint32_t length = Little32(bytes.data() + at + 4);
      if (length > bytes.size() - at - 8) return {};
      if (Tag(bytes.data() + at, "data")) {
        const Bytes smf = bytes.subspan(at + 8, length);
        return SmfValid(smf) ? smf : Bytes{};
      }
      at += 8 + std::size_t(length) + (length & 1);
    }
    return {};
  }
  return SmfValid(bytes) ? bytes : Bytes{};
}

}  // namespace kotari
