/*
 * Draws a row of sunken text parts from a list of right edges and one string per part. PartRect
 * derives each part's box from the edges, TextRect insets it, and FontFor measures the text
 * against that inset, so painting and partial updates share one geometry.
 */
#include "qt/score_bar.h"

#include <QFontMetrics>
#include <QPainter>

namespace kotari::qt {

namespace {
// Digits stay readable down to this size.
constexpr int kSmallestPixels = 7;
}  // namespace

ScoreBar::ScoreBar(QWidget* parent) : QWidget(parent) {
  // Keeps clicks on the bar from passing to the parent, where they would count as clicks on the
  // game.
  setAttribute(Qt::WA_NoMousePropagation);
  QFont f = font();
  f.setPixelSize(12);
  setFont(f);
  height_ = std::max(20, fontMetrics().height() + 8);
  hide();
}

void ScoreBar::SetParts(const std::array<int, kParts>& rightEdges) {
  edges_ = rightEdges;
  update();
}

void ScoreBar::SetText(int part, const QString& text) {
  if (part < 0 || part >= kParts || texts_[part] == text) return;
  texts_[part] = text;
  update(PartRect(part));
}

QString ScoreBar::Text(int part) const { return part >= 0 && part < kParts ? texts_[part] : QString(); }

// Edges 100 and 160 give part 0 x from 0 to 99 and part 1 from 102 to 159. Equal edges give a
// negative width, which paintEvent skips.
QRect ScoreBar::PartRect(int part) const {
  if (part < 0 || part >= kParts) return {};
  const int left = part == 0 ? 0 : edges_[part - 1];
  // Parts are separated by a two-pixel gap, as status bar parts are.
  return QRect(QPoint(left + (part == 0 ? 0 : 2), 2), QPoint(edges_[part] - 1, height() - 1));
}

// Clipping to the bar makes FontFor measure only visible room when an edge lies beyond it.
QRect ScoreBar::TextRect(int part) const { return PartRect(part).adjusted(3, 1, -2, -1).intersected(rect()); }

QFont ScoreBar::FontFor(int part) const {
  QFont f = font();
  if (part < 0 || part >= kParts) return f;
  const int room = TextRect(part).width();
  // Tries 12 down to 8 pixels; 7 is used without measuring.
  for (int pixels = f.pixelSize(); pixels > kSmallestPixels; --pixels) {
    f.setPixelSize(pixels);
    if (QFontMetrics(f).horizontalAdvance(texts_[part]) <= room) return f;
  }
  f.setPixelSize(kSmallestPixels);
  return f;
}

void ScoreBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Button));
  for (int i = 0; i < kParts; ++i) {
    const QRect r = PartRect(i);
    if (r.width() <= 2) continue;
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.setFont(FontFor(i));
    painter.drawText(TextRect(i), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts_[i]);
  }
}

}  // namespace kotari::qt
