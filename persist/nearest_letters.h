#pragma once
// The nearest text code page 932 holds for a character it does not: a Latin letter without its
// accents ("ë" -> "e", "ß" -> "ss"), a Greek letter without its tonos, a typographic space or
// dash as the plain one. Empty for a character with no such form (Hangul, emoji, ...).

#include <string_view>

namespace kotari {

std::string_view NearestCp932Form(char32_t character);  // UTF-8

}  // namespace kotari
