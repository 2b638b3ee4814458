#pragma once
// A 32-bit ARGB pixel buffer (0xAARRGGBB), row-major, top row first.

#include <cstdint>
#include <vector>

namespace kotari {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  void Resize(int w, int h, std::uint32_t fill = 0xFF000000u) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
  }
  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  std::uint32_t& At(int x, int y) { return Row(y)[x]; }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
};

// The desktop's button-face colour; the game's background around the board.
constexpr std::uint32_t kButtonFace = 0xFFC0C0C0u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

}  // namespace kotari
