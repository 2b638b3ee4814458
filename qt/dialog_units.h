#pragma once
// Dialog fonts and dialog units: template coordinates become pixels through the dialog
// font's average character width (x / 4) and height (y / 8).

#include <QFont>
#include <QRect>
#include <string_view>

namespace kotari::qt {

// The installed font family that stands in for a face name written in a template.
QString DialogFontFamily(std::string_view face);
// The dialog font: the mapped family at `pointSize`, sized for a 96 dpi desktop.
QFont DialogFont(std::string_view face, int pointSize);

struct DialogUnits {
  int baseX = 8;   // average character width, pixels
  int baseY = 16;  // character height, pixels

  int X(int units) const;
  int Y(int units) const;
  QRect Map(int x, int y, int width, int height) const;
};

DialogUnits MeasureDialogUnits(const QFont& font);

}  // namespace kotari::qt
