#include "graphics/tile_bitmap.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
std::optional<TileBitmapData> LoadDib(const std::string&) { return std::nullopt; }
std::optional<TileBitmapData> LoadDib(int) { return std::nullopt; }
std::optional<TileBitmapData> LoadDibFromBytes(std::span<const std::uint8_t>) { return std::nullopt; }
std::optional<Surface> DecodeDib(std::span<const std::uint8_t>) { return std::nullopt; }

}  // namespace kotari
