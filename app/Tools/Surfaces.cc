/*
 * Paints the shared shapes of the tool screens. roundedPath turns a rectangle and a radius into an
 * outline, which RoundedBox fills and then edges, with the focus ring last so that it lies on top.
 * The rectangle form of drawStrongEdge builds its outline and passes it to the path form, which
 * decides whether there is an edge at all. The ring and edge helpers restore the painter's state;
 * fillRounded does not.
 */
#include "Tools/Surfaces.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "Theme.h"

namespace tessary {

QPainterPath roundedPath(const QRectF& rect, qreal radius) {
  // A negative radius becomes half the shorter side: 40 by 24 gives 12.
  const qreal r = radius < 0 ? std::min(rect.width(), rect.height()) / 2 : radius;
  QPainterPath path;
  path.addRoundedRect(rect, r, r);
  return path;
}

Divider::Divider(int leadingIndent, QWidget* parent) : QWidget(parent), indent_(leadingIndent) {
  setFixedHeight(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect line = rect();
  // The indent follows the reading direction. In a width of 200 with an indent of 16, the line
  // covers pixels 16 to 199 left to right, and 0 to 183 right to left.
  if (layoutDirection() == Qt::LeftToRight)
    line.setLeft(indent_);
  else
    line.setRight(width() - 1 - indent_);
  painter.fillRect(line, tokenColor(ColorToken::border));
}

RoundedBox::RoundedBox(Look look, QWidget* parent) : QWidget(parent), look_(look) {}

void RoundedBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds = rect();
  painter.fillPath(roundedPath(bounds, look_.radius), tokenColor(look_.fill));
  // A field drawn without a frame of its own shows the keyboard's focus on the box around it,
  // over the box's edge.
  const auto ringForField = [&] {
    // The field may sit at any depth inside the box. drawFocusRing has no capsule radius, so half
    // the height is passed in its place.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        field && !field->hasFrame() && isAncestorOf(field))
      drawFocusRing(painter, bounds, look_.radius < 0 ? bounds.height() / 2 : look_.radius);
  };
  if (!look_.stroke) {
    // Edged where the desktop asks for more contrast, as every control then is.
    drawStrongEdge(painter, *this, bounds, look_.radius);
    ringForField();
    return;
  }
  // An inner stroke: drawn inside the shape, so the box never grows.
  const qreal half = look_.strokeWidth / 2;
  QPen pen(tokenColor(*look_.stroke), look_.strokeWidth);
  // Qt counts dash lengths in pen widths, so dividing by the width keeps them at 6 pixels: a width
  // of 2 gives 3 units.
  if (look_.dashed) pen.setDashPattern({6 / look_.strokeWidth, 6 / look_.strokeWidth});
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The radius shrinks with the inset, 14 becoming 13.5 for a one-pixel stroke. A capsule stays at
  // -1, so its radius is worked out from the smaller rectangle.
  painter.drawPath(roundedPath(bounds.adjusted(half, half, -half, -half),
                               look_.radius < 0 ? -1 : std::max<qreal>(0, look_.radius - half)));
  ringForField();
}

// ---- OptionsPanel ----

OptionsPanel::OptionsPanel(const QString& title, QWidget* content, QWidget* parent)
    : RoundedBox({ColorToken::surface, ColorToken::border, 14}, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  auto* titleLabel =
      makeLabel(title, TYFont::display(15, QFont::Bold), ColorToken::textDefault, this);
  titleLabel->setWordWrap(true);
  column->addWidget(titleLabel);
  // The layout makes the content a child of the panel, which then owns it. Null leaves the title
  // alone.
  if (content) column->addWidget(content);
}

void drawFocusRing(QPainter& painter, const QRectF& shape, qreal radius, bool onPrimaryFill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // An inset of 1 with a pen 2 wide keeps the whole stroke inside the shape. A shape radius of 11
  // gives a ring radius of 11 here, and 9 on a primary fill.
  const qreal inset = onPrimaryFill ? 3 : 1;
  painter.setPen(
      QPen(tokenColor(onPrimaryFill ? ColorToken::primaryForeground : ColorToken::primary),
           onPrimaryFill ? 1.5 : 2));
  painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset),
                          std::max<qreal>(radius - inset + 1, 0),
                          std::max<qreal>(radius - inset + 1, 0));
  painter.restore();
}

void drawStrongEdge(QPainter& painter, const QWidget& control, const QPainterPath& outline) {
  const std::optional<QColor> edge = Theme::strongEdge(control.palette());
  if (!edge || outline.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(*edge, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
  painter.restore();
}

void drawStrongEdge(QPainter& painter, const QWidget& control, const QRectF& shape, qreal radius) {
  if (shape.isEmpty()) return;
  // Half a pixel in, the one-pixel line lies wholly within the shape; a radius of 6 becomes 5.5.
  drawStrongEdge(painter, control,
                 roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5),
                             radius < 0 ? -1 : std::max<qreal>(0, radius - 0.5)));
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 std::optional<QColor> border) {
  // Antialiasing, and with a border the pen, stay set on the caller's painter.
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // A one-pixel border is drawn inside the shape.
  const QRectF shape = border ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect;
  path.addRoundedRect(shape, radius, radius);
  painter.fillPath(path, fill);
  if (border) {
    painter.setPen(QPen(*border, 1));
    painter.drawPath(path);
  }
}

}  // namespace tessary
