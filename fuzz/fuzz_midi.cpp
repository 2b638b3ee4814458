// The MIDI file check on any bytes: no crash, and what passes lies inside the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto smf = kotari::StandardMidiData(bytes);
  if (!smf.empty() && (smf.data() < data || smf.data() + smf.size() > data + size)) std::abort();
  return 0;
}
