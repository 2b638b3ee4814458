/*
 * Finds a text by number in a small constant table.
 */
#include "resources/strings.h"

#include "resources/translatable.h"

namespace kotari {
namespace {

struct StringDef {
  int id;
  std::string_view text;
};

constexpr StringDef kStrings[] = {
    {2, KOTARI_TEXT("High Score")}, {3, KOTARI_TEXT("Again")}, {4, KOTARI_TEXT("Undo")},
    {5, KOTARI_TEXT("Redo")},       {6, KOTARI_TEXT("New")},
};

}  // namespace

// The view points into a string literal, so it stays valid after the call.
std::string_view LoadString(int id) {
  for (const StringDef& s : kStrings)
    if (s.id == id) return s.text;
  return {};
}

}  // namespace kotari
