// The painted surfaces tool screens are built on: dividers, rounded boxes, the titled options
// panel, and the fills and focus rings drawn in them. Colours are palette tokens read at paint
// time. Main thread.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

#include "Tools/TintedText.h"

class QPainter;

namespace tessary {

// A one-pixel line in `TYColor::border`, horizontal, indented from the leading edge.
class Divider : public QWidget {
  Q_OBJECT
 public:
  explicit Divider(int leadingIndent = 0, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int indent_;
};

// A rounded box: a fill and, optionally, an inner stroke one pixel wide (dashed when asked).
// Its children are laid out inside it by the layout the caller gives it. A radius of -1 makes a
// capsule.
class RoundedBox : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    ColorToken fill = ColorToken::surface;
    std::optional<ColorToken> stroke;
    qreal radius = 11;
    qreal strokeWidth = 1;
    bool dashed = false;
  };
  explicit RoundedBox(Look look, QWidget* parent = nullptr);
  const Look& look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Look look_;
};

// A titled group of settings.
class OptionsPanel : public RoundedBox {
  Q_OBJECT
 public:
  OptionsPanel(const QString& title, QWidget* content, QWidget* parent = nullptr);
};

// The outline of a rounded rectangle; a radius of -1 makes a capsule.
QPainterPath roundedPath(const QRectF& rect, qreal radius);

// Fills a rounded rectangle and, with `border`, strokes a one-pixel line inside its edge.
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 std::optional<QColor> border = std::nullopt);

// The keyboard's focus ring around `shape`: the primary colour on the page's ground, or, on a
// control filled with the primary ink, the control's own text colour just inside its edge, so
// that it shows on both.
void drawFocusRing(QPainter& painter, const QRectF& shape, qreal radius,
                   bool onPrimaryFill = false);

// The edge every control shows where the desktop asks for more contrast (`Theme::strongEdge` of
// the control's palette), one pixel wide just inside `shape`; nothing otherwise. A radius of -1
// makes a capsule.
void drawStrongEdge(QPainter& painter, const QWidget& control, const QRectF& shape, qreal radius);
// The same edge along `outline`, for a control of another shape.
void drawStrongEdge(QPainter& painter, const QWidget& control, const QPainterPath& outline);

}  // namespace tessary
