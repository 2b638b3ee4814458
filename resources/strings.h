#pragma once
// The string table, addressed by number.

#include <string_view>

namespace kotari {

std::string_view LoadString(int id);  // empty when the id is unknown

}  // namespace kotari
