#pragma once
// Small pictures built byte by byte, so each reader case states exactly what the file holds.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kotari::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

struct InfoFields {
  std::int32_t width = 1, height = 1;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0, sizeImage = 0, clrUsed = 0;
  std::uint32_t headerSize = 40;
};

// An info header of `headerSize` bytes (extra bytes zero).
inline Bytes InfoHeader(const InfoFields& f) {
  Bytes b;
  Put32(b, f.headerSize);
  Put32(b, static_cast<std::uint32_t>(f.width));
  Put32(b, static_cast<std::uint32_t>(f.height));
  Put16(b, 1);
  Put16(b, f.bits);
  Put32(b, f.compression);
  Put32(b, f.sizeImage);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, f.clrUsed);
  Put32(b, 0);
  b.resize(f.headerSize > 40 ? f.headerSize : 40, 0);
  return b;
}

// 0xRRGGBB colours as 4-byte table entries.
inline Bytes Table(std::initializer_list<std::uint32_t> colours) {
  Bytes b;
  for (std::uint32_t c : colours) Put32(b, c & 0xFFFFFF);
  return b;
}

// A file header in front of `rest`, whose pixels start at `pixelOffset` (0: leave it 0).
inline Bytes WithFileHeader(const Bytes& rest, std::uint32_t pixelOffset) {
  Bytes b{'B', 'M'};
  Put32(b, static_cast<std::uint32_t>(14 + rest.size()));
  Put32(b, 0);
  Put32(b, pixelOffset);
  Append(b, rest);
  return b;
}

// A whole file: header, table, pixels, pixels right after the table.
inline Bytes File(const InfoFields& f, const Bytes& table, const Bytes& pixels) {
  Bytes body = InfoHeader(f);
  Append(body, table);
  const auto offset = static_cast<std::uint32_t>(14 + body.size());
  Append(body, pixels);
  return WithFileHeader(body, offset);
}

}  // namespace kotari::testing
