// What the bars floating over a document's pages share: a rounded panel with a soft shadow that
// holds a row of controls, the room around it for the shadow, a size that follows what its texts
// need in every language, thin upright rules between groups and the ring of a focused control.
#pragma once

#include <QMargins>
#include <QWidget>

#include "DesignSystem.h"

class QHBoxLayout;
class QPainter;

namespace tessary {

class FloatingBar : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    // Around the panel: room above it and for its shadow.
    QMargins room;
    // Inside the panel, around the row.
    QMargins padding;
    int spacing = 8;
    // -1 for a capsule.
    qreal radius = 11;
    TYColor::Token stroke = TYColor::Token::border;
    qreal shadowOpacity = 0.12;
    qreal shadowBlur = 5;
    // A bar in the trailing corner keeps its trailing edge when it grows or shrinks.
    bool keepsTrailingEdge = false;
  };

 protected:
  FloatingBar(const Look& look, QWidget* parent);
  QHBoxLayout* row() const { return row_; }
  QWidget* panel() const { return panel_; }
  bool event(QEvent* event) override;

 private:
  QWidget* panel_;
  QHBoxLayout* row_;
  bool keepsTrailingEdge_;
};

// A one-pixel upright rule `height` tall with `room` of space on either side.
class BarRule : public QWidget {
 public:
  BarRule(int height, int room, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int room_;
};

// The ring a focused control of a bar draws inside its edge.
void paintFocusRing(QPainter& painter, const QRectF& bounds, qreal radius);

}  // namespace tessary
