/*
 * Builds a rounded, shadowed panel around a row of controls and resizes the bar when its contents
 * ask for another size. The constructor nests two layouts: the outer one leaves room for the
 * shadow, the inner one is the row. A bar placed by a parent's layout is left to that layout.
 */
#include "Window/FloatingBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "Theme.h"
#include "Tools/ToolChrome.h"

namespace tessary {

FloatingBar::FloatingBar(const Look& look, QWidget* parent)
    : QWidget(parent), keepsTrailingEdge_(look.keepsTrailingEdge) {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(look.room);
  panel_ = new RoundedBox({TYColor::Token::surface, look.stroke, look.radius}, this);
  castShadow(panel_, look.shadowOpacity, look.shadowBlur, 4);
  outer->addWidget(panel_);
  row_ = new QHBoxLayout(panel_);
  row_->setContentsMargins(look.padding);
  row_->setSpacing(look.spacing);
}

bool FloatingBar::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Floating, outside any layout, it takes the size its texts need.
  if (event->type() == QEvent::LayoutRequest && (!parentWidget() || !parentWidget()->layout()) &&
      size() != sizeHint()) {
    const QRect before = geometry();
    adjustSize();
    // adjustSize keeps the left edge. At x 100 and 200 wide, growing to 220 must move the bar to
    // 300 - 220 = 80. Right to left, the left edge is already the trailing one.
    if (keepsTrailingEdge_ && parentWidget() && !isRightToLeft())
      move(before.right() + 1 - width(), before.top());
  }
  return handled;
}

BarRule::BarRule(int height, int room, QWidget* parent) : QWidget(parent), room_(room) {
  setFixedSize(2 * room + 1, height);
}

void BarRule::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(QRect(room_, 0, 1, height()), TYColor::color(TYColor::Token::border));
}

void paintFocusRing(QPainter& painter, const QRectF& bounds, qreal radius) {
  drawFocusRing(painter, bounds, radius);
}

}  // namespace tessary
