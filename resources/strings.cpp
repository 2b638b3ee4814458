#include "resources/strings.h"

namespace kotari {
namespace {

struct StringDef {
  int id;
  std::string_view text;
};

constexpr StringDef kStrings[] = {
    {2, "High Score"}, {3, "Again"}, {4, "Undo"}, {5, "Redo"}, {6, "New"},
};

}  // namespace

std::string_view LoadString(int id) {
  for (const StringDef& s : kStrings)
    if (s.id == id) return s.text;
  return {};
}

}  // namespace kotari
