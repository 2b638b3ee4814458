#include "sound/midi_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace kotari {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The synthesizer loads no more tracks than this.
constexpr unsigned kMaxTracks = 128;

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

// The synthesizer refuses the whole file when one of these meta events has another length.
bool MetaLengthValid(std::uint8_t type, std::uint32_t length) {
  switch (type) {
    case 0x2F:
      return length == 0;  // end of track
    case 0x51:
      return length == 3;  // tempo
    case 0x54:
      return length == 5;  // SMPTE offset
    case 0x58:
      return length == 4;  // time signature
    case 0x59:
      return length == 2;  // key signature
    default:
      return true;
  }
}

// What the tracks hold, counted as they are read: the events, and each change in the number
// of sounding notes with its tick.
struct PieceCount {
  std::size_t events = 0;
  std::vector<std::pair<std::uint64_t, std::int64_t>> noteChanges;
};

bool ReadTrack(Bytes track, const MidiLimits& limits, PieceCount& count) {
  std::array<std::uint32_t, 16 * 128> sounding{};  // per channel and key, in this track
  std::uint64_t tick = 0;
  std::size_t at = 0;
  std::uint8_t running = 0;
  while (at < track.size()) {
    if (++count.events > limits.events) return false;
    std::uint32_t delta = 0;
    if (!ReadQuantity(track, at, delta) || at >= track.size()) return false;
    tick += delta;
    std::uint8_t status = track[at];
    if (status >= 0x80) {
      ++at;
    } else if (running == 0) {
      return false;  // data without a status to run on
    } else {
      status = running;
    }
    if (status == 0xFF || status == 0xF0) {
      std::uint8_t type = 0;
      if (status == 0xFF) {
        if (at >= track.size()) return false;
        type = track[at++];
      }
      std::uint32_t length = 0;
      if (!ReadQuantity(track, at, length) || length > track.size() - at) return false;
      if (status == 0xFF && !MetaLengthValid(type, length)) return false;
      at += length;
      running = 0;
      if (status == 0xFF && type == 0x2F) return true;
      continue;
    }
    if (status >= 0xF0) return false;  // escapes and system messages have no place in a file
    running = status;
    const unsigned kind = status & 0xF0;
    const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (track.size() - at < std::size_t(dataBytes)) return false;
    for (int i = 0; i < dataBytes; ++i)
      if (track[at + std::size_t(i)] >= 0x80) return false;
    const unsigned channel = status & 0x0F;
    const std::uint8_t key = track[at];
    const std::uint8_t value = dataBytes == 2 ? track[at + 1] : 0;
    at += std::size_t(dataBytes);
    std::uint32_t& note = sounding[channel * 128 + key];
    if (kind == 0x90 && value > 0) {
      ++note;
      count.noteChanges.emplace_back(tick, 1);
    } else if ((kind == 0x80 || kind == 0x90) && note > 0) {
      --note;
      count.noteChanges.emplace_back(tick, -1);
    } else if (kind == 0xB0 && (key == 120 || key == 123)) {  // all sound off, all notes off
      std::int64_t ended = 0;
      for (unsigned k = 0; k < 128; ++k) ended += std::exchange(sounding[channel * 128 + k], 0);
      if (ended > 0) count.noteChanges.emplace_back(tick, -ended);
    }
  }
  return true;
}

// The most notes that sound at once; notes that end and start on one tick do not overlap.
std::size_t MostNotesAtOnce(std::vector<std::pair<std::uint64_t, std::int64_t>>& changes) {
  std::sort(changes.begin(), changes.end());
  std::int64_t now = 0, most = 0;
  for (const auto& change : changes) most = std::max(most, now += change.second);
  return static_cast<std::size_t>(most);
}

bool SmfValid(Bytes smf, const MidiLimits& limits) {
  // The synthesizer reads the tracks right after a six-byte header, and exactly as many as
  // the header names, one after the other.
  if (smf.size() < 14 || !Tag(smf.data(), "MThd") || Big32(smf.data() + 4) != 6) return false;
  const unsigned format = unsigned(smf[8]) << 8 | smf[9];
  const unsigned tracks = unsigned(smf[10]) << 8 | smf[11];
  const unsigned division = unsigned(smf[12]) << 8 | smf[13];
  // A division with its top bit set counts SMPTE frames, which the synthesizer cannot play.
  if (format > 2 || tracks == 0 || tracks > kMaxTracks || division == 0 || division >= 0x8000) return false;
  PieceCount count;
  std::size_t at = 14;
  for (unsigned t = 0; t < tracks; ++t) {
    if (smf.size() - at < 8 || !Tag(smf.data() + at, "MTrk")) return false;
    const std::uint32_t length = Big32(smf.data() + at + 4);
    if (length > smf.size() - at - 8) return false;
    if (!ReadTrack(smf.subspan(at + 8, length), limits, count)) return false;
    at += 8 + std::size_t(length);
  }
  return MostNotesAtOnce(count.noteChanges) <= limits.notes;
}

}  // namespace

std::span<const std::uint8_t> StandardMidiData(std::span<const std::uint8_t> bytes,
                                               const MidiLimits& limits) {
  if (bytes.size() > kMaxMidiFileBytes) return {};
  if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "RMID")) {
    std::size_t at = 12;
    while (at <= bytes.size() && bytes.size() - at >= 8) {
      const std::uint32_t length = Little32(bytes.data() + at + 4);
      if (length > bytes.size() - at - 8) return {};
      if (Tag(bytes.data() + at, "data")) {
        const Bytes smf = bytes.subspan(at + 8, length);
        return SmfValid(smf, limits) ? smf : Bytes{};
      }
      at += 8 + std::size_t(length) + (length & 1);
    }
    return {};
  }
  return SmfValid(bytes, limits) ? bytes : Bytes{};
}

}  // namespace kotari
