#pragma once
// Checks that bytes are a well-formed MIDI file before a synthesizer reads them: a Standard
// MIDI File, or one wrapped in a RIFF "RMID" file.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kotari {

// Larger files are not background music and are not read.
constexpr std::size_t kMaxMidiFileBytes = 8u << 20;

// The Standard MIDI File in `bytes` (all of them, or the data chunk of an RMID file); empty
// when the bytes are anything else or their chunks or events are broken.
std::span<const std::uint8_t> StandardMidiData(std::span<const std::uint8_t> bytes);

}  // namespace kotari
