/*
 * Scales an area of one surface into an area of another: shrinking averages the source pixels that
 * fall on a destination pixel, enlarging repeats them. MapRange works out the source range of each
 * destination column and row once, and StretchCopy combines the two for each pixel.
 */
#include "graphics/stretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kotari {
namespace {

struct Span {
  int from, to;  // source range [from, to), already cut to the source surface; empty if from >= to
};

// For each destination index, the source indices it covers.
void MapRange(int sourceStart, int sourceLength, int destLength, int sourceLimit, std::vector<Span>& out) {
  out.resize(static_cast<std::size_t>(destLength));
  for (int i = 0; i < destLength; ++i) {
    // Neighbouring ranges share their boundary, so shrinking skips no pixel: 5 source pixels over
    // 2 give [0, 2) and [2, 5).
    const std::int64_t a = static_cast<std::int64_t>(i) * sourceLength / destLength;
    std::int64_t b = static_cast<std::int64_t>(i + 1) * sourceLength / destLength;
    // When enlarging, a range can come out empty; it then takes one pixel, so 2 over 4 reads 0, 0,
    // 1, 1.
    if (b <= a) b = a + 1;
    const std::int64_t from = std::max<std::int64_t>(sourceStart + a, 0);
    const std::int64_t to = std::min<std::int64_t>(sourceStart + b, sourceLimit);
    out[static_cast<std::size_t>(i)] = {static_cast<int>(from), static_cast<int>(std::max(from, to))};
  }
}

}  // namespace

void StretchCopy(const Surface& from, Area source, Surface& to, Area dest) {
  if (source.w <= 0 || source.h <= 0 || dest.w <= 0 || dest.h <= 0) return;
  if (from.width <= 0 || from.height <= 0) return;
  std::vector<Span> columns, rows;
  MapRange(source.x, source.w, dest.w, from.width, columns);
  MapRange(source.y, source.h, dest.h, from.height, rows);
  const int x0 = std::max(0, dest.x), x1 = std::min(to.width, dest.x + dest.w);
  const int y0 = std::max(0, dest.y), y1 = std::min(to.height, dest.y + dest.h);
  const bool oneToOne = source.w == dest.w && source.h == dest.h;
  for (int y = y0; y < y1; ++y) {
    // The tables cover the whole unclipped destination, so they are indexed from dest.y and
    // dest.x, not from y0 and x0.
    const Span& ry = rows[static_cast<std::size_t>(y - dest.y)];
    // Where the source area reaches outside its surface, the destination keeps its old pixels.
    if (ry.from >= ry.to) continue;
    std::uint32_t* out = to.Row(y);
    for (int x = x0; x < x1; ++x) {
      const Span& rx = columns[static_cast<std::size_t>(x - dest.x)];
      if (rx.from >= rx.to) continue;
      if (oneToOne || (rx.to - rx.from == 1 && ry.to - ry.from == 1)) {
        out[x] = from.At(rx.from, ry.from);
        continue;
      }
      std::uint64_t a = 0, r = 0, g = 0, b = 0;  // a whole picture may fall into one pixel
      for (int sy = ry.from; sy < ry.to; ++sy) {
        const std::uint32_t* in = from.Row(sy);
        for (int sx = rx.from; sx < rx.to; ++sx) {
          const std::uint32_t px = in[sx];
          a += px >> 24;
          r += (px >> 16) & 0xFF;
          g += (px >> 8) & 0xFF;
          b += px & 0xFF;
        }
      }
      const std::uint64_t n =
          static_cast<std::uint64_t>(rx.to - rx.from) * static_cast<std::uint64_t>(ry.to - ry.from);
      // Adding half the count rounds to the nearest value: a sum of 5 over 2 pixels gives (5 + 1)
      // / 2 = 3.
      const std::uint64_t half = n / 2;
      out[x] = static_cast<std::uint32_t>((((a + half) / n) << 24) | (((r + half) / n) << 16) |
                                          (((g + half) / n) << 8) | ((b + half) / n));
    }
  }
}

}  // namespace kotari
