#include "qt/dialog_units.h"

#include <QFontMetrics>
#include <cmath>

namespace kotari::qt {
namespace {

// a * b / c rounded half away from zero, as the classic desktop scales dialog units.
int MulDiv(int a, int b, int c) {
  const long long n = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(n >= 0 ? (n + half) / c : (n - half) / c);
}

struct FaceMapping {
  std::string_view face;
  const char* family;
};

// Templates name the classic Japanese desktop faces; the IPA fonts are their metric
// cousins on Linux (fixed-pitch Gothic and Mincho, proportional P Gothic and P Mincho).
constexpr FaceMapping kFaces[] = {
    {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"System", "IPAGothic"},
};

}  // namespace

QString DialogFontFamily(std::string_view face) {
  for (const FaceMapping& m : kFaces)
    if (m.face == face) return QString::fromLatin1(m.family);
  return QStringLiteral("IPAPGothic");
}

QFont DialogFont(std::string_view face, int pointSize) {
  QFont font(DialogFontFamily(face));
  // Pixel size from 96 dpi, so a template lays out the same on every screen setting.
  const int points = pointSize > 0 && pointSize <= 72 ? pointSize : 9;
  font.setPixelSize(MulDiv(points, 96, 72));
  font.setStyleHint(face.find("明朝") != std::string_view::npos ? QFont::Serif : QFont::SansSerif);
  if (face == "System") font.setBold(true);
  return font;
}

DialogUnits MeasureDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DialogUnits units;
  units.baseX = std::max(1, (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2);
  units.baseY = std::max(1, metrics.height());
  return units;
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX, 4); }
int DialogUnits::Y(int units) const { return MulDiv(units, baseY, 8); }
QRect DialogUnits::Map(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

}  // namespace kotari::qt
