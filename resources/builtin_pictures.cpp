#include "resources/builtin_pictures.h"

namespace kotari {

// Placeholder until the generated pictures are in.
std::span<const std::uint8_t> BuiltinPicture(int) { return {}; }

}  // namespace kotari
