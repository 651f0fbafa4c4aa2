/*
 * Draws named icon pixmaps in palette colours for three small fixed-size widgets. Setters store a
 * symbol, a tint function or an angle and ask for a repaint; the colour itself is worked out
 * inside paintEvent, so a stored tint follows the palette without being set again. The icon is
 * requested at the widget's device pixel ratio on each paint.
 */
#include "Tools/Symbols.h"

#include <QPainter>
#include <utility>

#include "Icons.h"
#include "Tools/Surfaces.h"

namespace tessary {

SymbolView::SymbolView(QString symbol, int size, ColorToken tint, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), size_(size), tint_(tokenFunction(tint)) {
  setFixedSize(size, size);
  // Mouse events pass through to the widget beneath, so a symbol laid on a button does not swallow
  // its clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(const QString& symbol) {
  if (symbol_ == symbol) return;
  symbol_ = symbol;
  update();
}

void SymbolView::setTint(ColorToken tint) { setTint(tokenFunction(tint)); }

void SymbolView::setTint(std::function<QColor()> tint) {
  // Two functions cannot be compared, so this repaints each time. Whatever the function refers to
  // must stay alive as long as it is stored here.
  tint_ = std::move(tint);
  update();
}

void SymbolView::setRotation(qreal degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  update();
}

void SymbolView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap pixmap = TYIcon::pixmap(symbol_, size_, tint_(), devicePixelRatioF());
  painter.translate(width() / 2.0, height() / 2.0);
  // Pointing forward means pointing left in a right-to-left layout.
  if (layoutDirection() == Qt::RightToLeft && symbol_.contains(QLatin1String("forward")))
    painter.scale(-1, 1);
  // The painter applies the turn to the drawing first and the mirroring after it. A right-pointing
  // symbol turned by 90 degrees therefore points down in both layouts; mirrored first and turned
  // after, it would point up in one of them.
  painter.rotate(rotation_);
  painter.drawPixmap(QPointF(-size_ / 2.0, -size_ / 2.0), pixmap);
}

SymbolButton::SymbolButton(QString symbol, int symbolSize, int extent, ColorToken tint,
                           QWidget* parent)
    : QAbstractButton(parent),
      symbol_(std::move(symbol)),
      symbolSize_(symbolSize),
      extent_(extent),
      tint_(tint) {
  setFixedSize(extent, extent);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void SymbolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
  drawStrongEdge(painter, *this, shape, 8);
  if (hasFocus()) drawFocusRing(painter, shape, 8);
  // A button that cannot act now is faded, as the text buttons are.
  const QColor tint = tokenColor(tint_, !isEnabled() ? 0.35 : isDown() ? 0.6 : 1.0);
  const QPixmap pixmap = TYIcon::pixmap(symbol_, symbolSize_, tint, devicePixelRatioF());
  // Dividing by 2.0 keeps halves: a 13-pixel symbol in a 28-pixel button starts at 7.5.
  painter.drawPixmap(QPointF((width() - symbolSize_) / 2.0, (height() - symbolSize_) / 2.0),
                     pixmap);
}

IconDisc::IconDisc(QString symbol, int diameter, int symbolSize, std::function<QColor()> fill,
                   std::function<QColor()> tint, QWidget* parent)
    : QWidget(parent),
      symbol_(std::move(symbol)),
      diameter_(diameter),
      symbolSize_(symbolSize),
      fill_(std::move(fill)),
      tint_(std::move(tint)) {
  setFixedSize(diameter, diameter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconDisc::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill_());
  painter.drawEllipse(rect());
  const QPixmap pixmap = TYIcon::pixmap(symbol_, symbolSize_, tint_(), devicePixelRatioF());
  painter.drawPixmap(QPointF((width() - symbolSize_) / 2.0, (height() - symbolSize_) / 2.0),
                     pixmap);
}

}  // namespace tessary
