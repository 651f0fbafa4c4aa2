// The row of tabs inside the tab strip: their frames, scrolling, hover, clicks, drags within the
// row and tear-offs, and their painting. Main thread.
#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUuid>
#include <optional>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Window/TabStrip.h"

namespace tessary::tabs {

using Token = TYColor::Token;

constexpr qreal kCorner = 9;
constexpr int kTabSpacing = 4;
constexpr int kRowInset = 8;
constexpr int kTabMinWidth = 120;
constexpr int kTabMaxWidth = 210;
constexpr int kDragStart = 6;
constexpr int kCloseSquare = 24;

// The title a tab shows for its document.
QString tabTitle(const DocumentModel& doc);
// The symbol a tab shows for its document.
const char* tabIcon(const DocumentModel& doc);
QFont titleFont(bool active);
// A rectangle rounded at its two top corners only.
QPainterPath topShape(const QRectF& rect, qreal radius);
// A soft shadow of `path`, drawn as a few widening rims of falling opacity.
void drawShadow(QPainter& painter, const QPainterPath& path, qreal opacity, qreal radius,
                QPointF offset);

class TabStripRow : public QWidget {
 public:
  TabStripRow(TabStrip* strip, WorkspaceModel* workspace, int barHeight, int threshold);

  struct Drag {
    QUuid id;
    qreal translation = 0;
    bool willTearOff = false;
  };

  // Frames in the row's own space (before scrolling, leading edge first), by tab id.
  QHash<QUuid, QRectF> frames;
  std::optional<Drag> drag;

  void relayout();
  void revealActive();
  int insertionIndex(qreal x, const QUuid& dragging) const;

  // A tab's frame as drawn in this widget.
  QRect visualFrame(const QUuid& id) const { return toVisual(frames.value(id)).toRect(); }

  WorkspaceModel* workspace() const { return workspace_.data(); }
  const QList<WorkspaceModel::Tab>& tabs() const;
  QUuid activeID() const { return workspace_ ? workspace_->activeID() : QUuid(); }
  TabStrip* strip() const { return strip_; }
  WorkspaceModel::Tab tabById(const QUuid& id) const;
  static QString titleOf(const DocumentModel& doc) { return tabTitle(doc); }

  QSize sizeHint() const override { return {int(contentWidth_), barHeight_}; }
  QSize minimumSizeHint() const override { return {kTabMinWidth + 2 * kRowInset, barHeight_}; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  struct Hit {
    DocumentModel* tab = nullptr;
    bool onClose = false;
    bool onDot = false;
  };

  qreal tabWidth(const DocumentModel& doc, bool active) const;
  void clampOffset();

  // Row space to widget space: scrolled, and mirrored in right-to-left layouts.
  QRectF toVisual(const QRectF& rect) const;
  qreal logicalX(qreal x) const { return (isRightToLeft() ? width() - x : x) + offset_; }

  // The parts of one tab in row space.
  struct Geometry {
    QRectF frame, icon, title, dot, close;
  };
  Geometry geometryOf(const DocumentModel& doc, const QRectF& frame) const;

  Hit hitAt(const QPoint& point) const;
  void paintTab(QPainter& painter, const DocumentModel& doc);

  TabStrip* strip_;
  // The strip may outlive the window's workspace by a moment while the window goes.
  QPointer<WorkspaceModel> workspace_;
  int barHeight_;
  int threshold_;
  qreal contentWidth_ = 0;
  qreal offset_ = 0;
  QUuid hovered_;
  bool closeHover_ = false;
  std::optional<QUuid> press_;
  bool pressOnClose_ = false;
  QPointF pressPos_;
};

}  // namespace tessary::tabs
