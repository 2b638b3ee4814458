/*
 * Gives the whole application one look: the Fusion style, a palette derived from kButtonFace with
 * fixed bevel, text and highlight colours, and a 12-pixel font. It works on an existing
 * QApplication, and the benchmarks call it right after creating theirs.
 */
#include "qt/desktop_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include "graphics/surface.h"

namespace kotari::qt {

void ApplyDesktopLook(QApplication& app) {
  // The factory returns null for a style it lacks; the application then keeps its current one.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
  const QColor face = QColor::fromRgb(kButtonFace);
  QPalette pal(face);
  pal.setColor(QPalette::Window, face);
  pal.setColor(QPalette::Button, face);
  pal.setColor(QPalette::Light, Qt::white);
  pal.setColor(QPalette::Midlight, QColor(0xdf, 0xdf, 0xdf));
  pal.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
  pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  pal.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(0xf0, 0xf0, 0xf0));
  pal.setColor(QPalette::Text, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::ButtonText, Qt::black);
  pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
  pal.setColor(QPalette::ToolTipText, Qt::black);
  // setColor without a group writes all groups, so the disabled greys have to come after the black
  // text colours above.
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  app.setPalette(pal);
  QFont font = app.font();
  font.setPixelSize(12);
  app.setFont(font);
}

}  // namespace kotari::qt
