// The MIDI file check on any bytes: no crash, and what passes lies inside the input. The
// check runs again with limits small enough for short inputs to reach: a piece within them is
// within the real ones too, and passes whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto smf = kotari::StandardMidiData(bytes);
  if (!smf.empty() && (smf.data() < data || smf.data() + smf.size() > data + size)) std::abort();
  const auto small = kotari::StandardMidiData(bytes, {.events = 48, .notes = 3});
  if (!small.empty() && (small.data() != smf.data() || small.size() != smf.size())) std::abort();
  return 0;
}
