#include "qt/classic_scroll_bar.h"

#include <QWheelEvent>
#include <algorithm>

#include "desktop/platform.h"

namespace kotari::qt {

ClassicScrollBar::ClassicScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // Dragging moves only the thumb picture; the value follows the handler's SetPosition.
  setTracking(false);
  setRange(0, 100);
  setPageStep(1);
  setSingleStep(1);
  connect(this, &QAbstractSlider::actionTriggered, this, &ClassicScrollBar::OnAction);
  connect(this, &QAbstractSlider::sliderMoved, this, &ClassicScrollBar::OnMoved);
  connect(this, &QAbstractSlider::sliderReleased, this, &ClassicScrollBar::OnReleased);
}

void ClassicScrollBar::SetRangeKept(int minimum, int maximum) {
  if (maximum < minimum) std::swap(minimum, maximum);
  setRange(minimum, maximum);
  position_ = std::clamp(position_, minimum, maximum);
  setValue(position_);
}

void ClassicScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, minimum(), maximum());
  // While the thumb is dragged it stays under the pointer, whatever the handler answers;
  // the bar takes the handler's position when the button is released.
  if (isSliderDown()) return;
  setValue(position_);
  setSliderPosition(position_);
}

void ClassicScrollBar::OnAction(int action) {
  int code = -1;
  switch (action) {
    case SliderSingleStepSub:
      code = kLineLeft;
      break;
    case SliderSingleStepAdd:
      code = kLineRight;
      break;
    case SliderPageStepSub:
      code = kPageLeft;
      break;
    case SliderPageStepAdd:
      code = kPageRight;
      break;
    case SliderToMinimum:
      code = kScrollLeft;
      break;
    case SliderToMaximum:
      code = kScrollRight;
      break;
    default:
      break;  // SliderMove: reported by sliderMoved / sliderReleased
  }
  if (isSliderDown() && action == SliderMove) return;  // the thumb picture follows the drag
  // Undo Qt's own step before the value is applied; the handler sets the real position.
  setSliderPosition(position_);
  if (code >= 0) {
    interacted_ = true;
    Report(code, position_);
  }
}

void ClassicScrollBar::OnMoved(int position) {
  interacted_ = true;
  Report(kThumbTrack, position);
}

void ClassicScrollBar::OnReleased() {
  Report(kThumbPosition, sliderPosition());
  // Without a SetPosition from the handler the thumb returns to where it was.
  setSliderPosition(position_);
}

void ClassicScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  if (interacted_) {
    interacted_ = false;
    Report(kEndScroll, position_);
  }
}

void ClassicScrollBar::wheelEvent(QWheelEvent* event) {
  // A wheel notch over the bar reads as a line step, like the arrow buttons.
  const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  if (delta != 0) Report(delta > 0 ? kLineLeft : kLineRight, position_);
  event->accept();
}

void ClassicScrollBar::Report(int code, int position) {
  if (sink_) sink_(code, position);
}

}  // namespace kotari::qt
