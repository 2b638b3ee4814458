// The wave file check on any bytes: no crash, and what passes is within its limits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto format = kotari::CheckWaveFile({data, size});
  if (format && (format->rate < kotari::kMinWaveRate || format->rate > kotari::kMaxWaveRate ||
                 format->channels == 0 || format->channels > kotari::kMaxWaveChannels ||
                 format->frames > std::uint64_t(format->rate) * kotari::kMaxWaveSeconds))
    std::abort();
  return 0;
}
