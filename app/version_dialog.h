#pragma once

namespace kotari {
struct Program;
struct Rect;

// Modeless version dialog, centred on the main window.
void ShowVersionDialog(Program& p);
// Top-left corner that centres `dialog` on `owner`, never at negative coordinates.
void CentreOn(const Rect& owner, const Rect& dialog, int& x, int& y);

}  // namespace kotari
