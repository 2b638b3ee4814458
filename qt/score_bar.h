#pragma once
// The score bar: a status bar along the bottom of the client area with seven text parts
// ending at given right edges, each with a sunken edge.

#include <QWidget>
#include <array>

namespace kotari::qt {

class ScoreBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kParts = 7;
  explicit ScoreBar(QWidget* parent);

  void SetParts(const std::array<int, kParts>& rightEdges);
  void SetText(int part, const QString& text);
  QString Text(int part) const;
  const std::array<int, kParts>& Parts() const { return edges_; }
  int BarHeight() const { return height_; }
  // The rectangle of a part, in the bar's coordinates.
  QRect PartRect(int part) const;
  // Where a part's text goes: inside its edge and within the bar.
  QRect TextRect(int part) const;
  // The font a part's text is drawn in: the bar's own, or a smaller one where the whole
  // number would not fit, so a count is never cut (a cut count reads as another number).
  QFont FontFor(int part) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<int, kParts> edges_{};
  std::array<QString, kParts> texts_;
  int height_ = 20;
};

}  // namespace kotari::qt
