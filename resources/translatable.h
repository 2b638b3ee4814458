#pragma once
// KOTARI_TEXT marks a text the player reads: it is the text itself (UTF-8, in the game's own
// Japanese or English), and the translation tools collect every marked text into
// translations/*.ts. The desktop side looks the text up when it shows it, so nothing below it
// depends on a translation library. A text with numbers in it is a format whose %1, %2, ...
// are filled in after the format itself is translated (FillIn).

#include <initializer_list>
#include <string>
#include <string_view>

#define KOTARI_TEXT(text) text

namespace kotari {

// The language of the game's own texts; a catalog translates it into the code of its own
// language, which also names the folder of the help pages in that language ("help/en/").
inline constexpr std::string_view kTextLanguage = KOTARI_TEXT("ja");

// Replaces %1 ... %9 in format by the values in that order; any other "%" stays as it is, and
// a number with no value becomes empty, so a damaged translation can never read past them.
std::string FillIn(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace kotari
