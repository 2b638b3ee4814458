#include "qt/program_icon.h"

#include <QImage>

#include "resources/builtin_icon.h"

namespace kotari::qt {
namespace {

QImage IconImageOf(const IconImage& icon) {
  if (icon.size <= 0 || icon.argb.size() < static_cast<std::size_t>(icon.size) * icon.size) return {};
  const QImage view(reinterpret_cast<const uchar*>(icon.argb.data()), icon.size, icon.size,
                    static_cast<qsizetype>(icon.size) * 4, QImage::Format_ARGB32);
  return view.copy();
}

}  // namespace

QPixmap ProgramIconPixmap(int size) {
  // The smallest built-in size that is at least `size`, else the largest; scaled to fit.
  const IconImage* best = nullptr;
  for (const IconImage& icon : kotari::ProgramIcon()) {
    if (IconImageOf(icon).isNull()) continue;
    const bool bigger = best && best->size < size && icon.size > best->size;
    const bool closer = best && icon.size >= size && icon.size < best->size;
    if (!best || bigger || closer) best = &icon;
  }
  if (!best) {
    // No icon built in: a transparent square keeps every layout intact.
    QPixmap blank(size, size);
    blank.fill(Qt::transparent);
    return blank;
  }
  QImage image = IconImageOf(*best);
  if (image.width() != size)
    image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return QPixmap::fromImage(image);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconImage& image : kotari::ProgramIcon()) {
    const QImage qimage = IconImageOf(image);
    if (!qimage.isNull()) icon.addPixmap(QPixmap::fromImage(qimage));
  }
  if (icon.isNull()) icon.addPixmap(ProgramIconPixmap(32));
  return icon;
}

}  // namespace kotari::qt
