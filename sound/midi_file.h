#pragma once
// Checks that bytes are a MIDI file the synthesizer plays as it stands before it reads them:
// a Standard MIDI File, or one wrapped in a RIFF "RMID" file, timed in beats, whose chunks and
// events are whole, and which holds no more than a piece of music does.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kotari {

// Larger files are not background music and are not read.
constexpr std::size_t kMaxMidiFileBytes = 8u << 20;

// What a piece may hold. The synthesizer sends all events of one moment at once on its audio
// thread and keeps a voice for each note that sounds: a piece beyond these would keep that
// thread busy long after it is stopped.
struct MidiLimits {
  std::size_t events = 200'000;  // in all tracks
  std::size_t notes = 256;       // sounding at once, in all tracks and channels
};

// The Standard MIDI File in `bytes` (all of them, or the data chunk of an RMID file); empty
// when the bytes are anything else, their chunks or events are broken, the file is timed in
// SMPTE frames, or the piece exceeds `limits`.
std::span<const std::uint8_t> StandardMidiData(std::span<const std::uint8_t> bytes,
                                               const MidiLimits& limits = {});

}  // namespace kotari
