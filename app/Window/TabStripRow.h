// The row of tabs inside the tab strip: their frames, scrolling, hover, clicks, drags within the
// row and tear-offs, and their painting. Main thread.
#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <QUuid>
#include <QWheelEvent>
#include <algorithm>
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
  TabStripRow(TabStrip* strip, WorkspaceModel* workspace, int barHeight, int threshold)
      : QWidget(strip),
        strip_(strip),
        workspace_(workspace),
        barHeight_(barHeight),
        threshold_(threshold) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(barHeight);
  }

  struct Drag {
    QUuid id;
    qreal translation = 0;
    bool willTearOff = false;
  };

  // Frames in the row's own space (before scrolling, leading edge first), by tab id.
  QHash<QUuid, QRectF> frames;
  std::optional<Drag> drag;

  void relayout() {
    frames.clear();
    qreal x = kRowInset;
    for (const auto& tab : tabs()) {
      const bool active = tab->id() == activeID();
      const qreal width = tabWidth(*tab, active);
      frames.insert(tab->id(), QRectF(x, 0, width, barHeight_));
      x += width + kTabSpacing;
    }
    contentWidth_ = x - kTabSpacing + kRowInset;
    clampOffset();
    update();
  }

  void revealActive() {
    const QRectF frame = frames.value(activeID());
    if (frame.isNull()) return;
    if (frame.left() - offset_ < 0) offset_ = frame.left() - kRowInset;
    if (frame.right() - offset_ > width()) offset_ = frame.right() + kRowInset - width();
    clampOffset();
    update();
  }

  int insertionIndex(qreal x, const QUuid& dragging) const {
    int count = 0;
    for (const auto& tab : tabs()) {
      if (tab->id() == dragging) continue;
      auto frame = frames.find(tab->id());
      if (frame == frames.end()) continue;
      if (x > frame->center().x()) {
        ++count;
      } else {
        break;
      }
    }
    return count;
  }

  // A tab's frame as drawn in this widget.
  QRect visualFrame(const QUuid& id) const { return toVisual(frames.value(id)).toRect(); }

  WorkspaceModel* workspace() const { return workspace_.data(); }
  const QList<WorkspaceModel::Tab>& tabs() const {
    static const QList<WorkspaceModel::Tab> none;
    return workspace_ ? workspace_->tabs() : none;
  }
  QUuid activeID() const { return workspace_ ? workspace_->activeID() : QUuid(); }
  TabStrip* strip() const { return strip_; }
  WorkspaceModel::Tab tabById(const QUuid& id) const {
    for (const auto& tab : tabs())
      if (tab->id() == id) return tab;
    return nullptr;
  }
  static QString titleOf(const DocumentModel& doc) { return tabTitle(doc); }

  QSize sizeHint() const override { return {int(contentWidth_), barHeight_}; }
  QSize minimumSizeHint() const override { return {kTabMinWidth + 2 * kRowInset, barHeight_}; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const Hit hit = hitAt(help->pos());
      if (hit.tab) {
        // A file name is outside text: shown as it is, never read as markup.
        QString tip = QStringLiteral("<p style='white-space:pre'>%1</p>")
                          .arg(tabTitle(*hit.tab).toHtmlEscaped());
        if (hit.onClose)
          tip = L("tab.close");
        else if (hit.onDot)
          tip = L("tab.a11y.modified");
        QToolTip::showText(help->globalPos(), tip, this);
      } else {
        QToolTip::hideText();
      }
      return true;
    }
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
      hovered_ = {};
      closeHover_ = false;
      update();
    }
    return QWidget::event(event);
  }

  void resizeEvent(QResizeEvent*) override { relayout(); }

  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    offset_ -= step / 2.0;
    clampOffset();
    update();
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const Hit hit = hitAt(event->position().toPoint());
    press_ = hit.tab ? std::optional<QUuid>(hit.tab->id()) : std::nullopt;
    pressOnClose_ = hit.onClose;
    pressPos_ = event->position();
    drag.reset();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPointF at = event->position();
    if ((event->buttons() & Qt::LeftButton) && press_ && !pressOnClose_) {
      if (!drag && (at - pressPos_).manhattanLength() < kDragStart) return;
      const qreal y = at.y();
      qreal translation = at.x() - pressPos_.x();
      if (isRightToLeft()) translation = -translation;
      drag = Drag{*press_, translation, y > barHeight_ + threshold_ || y < -threshold_};
      update();
      return;
    }
    const Hit hit = hitAt(at.toPoint());
    const QUuid id = hit.tab ? hit.tab->id() : QUuid();
    if (id != hovered_ || hit.onClose != closeHover_) {
      hovered_ = id;
      closeHover_ = hit.onClose;
      update();
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<QUuid> pressed = press_;
    press_.reset();
    const QPointF at = event->position();
    if (drag) {
      const QUuid id = drag->id;
      drag.reset();
      update();
      // The release point decides, not the last move.
      if (at.y() < -threshold_ || at.y() > barHeight_ + threshold_) {
        if (WorkspaceModel::Tab tab = tabById(id)) emit strip_->tearOffRequested(tab.get());
      } else {
        if (workspace_) workspace_->moveTab(id, insertionIndex(logicalX(at.x()), id));
      }
      return;
    }
    if (!pressed) return;
    const Hit hit = hitAt(at.toPoint());
    if (!hit.tab || hit.tab->id() != *pressed) return;
    if (pressOnClose_ && hit.onClose) {
      // Holds the tab across the question about unsaved changes.
      WorkspaceModel::Tab tab = tabById(*pressed);
      if (tab && workspace_) workspace_->closeTab(tab.get());
      return;
    }
    if (workspace_) workspace_->activate(*pressed);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    WorkspaceModel::Tab dragged;
    for (const auto& tab : tabs()) {
      if (drag && tab->id() == drag->id) {
        dragged = tab;
        continue;
      }
      paintTab(painter, *tab);
    }
    if (dragged) paintTab(painter, *dragged);
  }

 private:
  struct Hit {
    DocumentModel* tab = nullptr;
    bool onClose = false;
    bool onDot = false;
  };

  qreal tabWidth(const DocumentModel& doc, bool active) const {
    const qreal title = QFontMetricsF(titleFont(active)).horizontalAdvance(tabTitle(doc));
    qreal width = 11 + 13 + 7 + title + 7 + 4 + 7 + kCloseSquare + 7;
    if (doc.isModified()) width += 6 + 7;
    return std::clamp<qreal>(std::ceil(width), kTabMinWidth, kTabMaxWidth);
  }

  void clampOffset() {
    offset_ = std::clamp<qreal>(offset_, 0, std::max<qreal>(0, contentWidth_ - width()));
  }

  // Row space to widget space: scrolled, and mirrored in right-to-left layouts.
  QRectF toVisual(const QRectF& rect) const {
    QRectF shifted = rect.translated(-offset_, 0);
    if (isRightToLeft())
      shifted = QRectF(width() - shifted.right(), shifted.top(), shifted.width(), shifted.height());
    return shifted;
  }
  qreal logicalX(qreal x) const { return (isRightToLeft() ? width() - x : x) + offset_; }

  // The parts of one tab in row space.
  struct Geometry {
    QRectF frame, icon, title, dot, close;
  };
  Geometry geometryOf(const DocumentModel& doc, const QRectF& frame) const {
    Geometry g;
    g.frame = frame;
    const qreal mid = frame.center().y();
    g.close = QRectF(frame.right() - 7 - kCloseSquare, mid - kCloseSquare / 2.0, kCloseSquare,
                     kCloseSquare);
    g.icon = QRectF(frame.left() + 11, mid - 6.5, 13, 13);
    qreal titleEnd = g.close.left() - 7 - 4;
    if (doc.isModified()) {
      g.dot = QRectF(g.close.left() - 7 - 6, mid - 3, 6, 6);
      titleEnd = g.dot.left() - 4;
    }
    const qreal titleStart = g.icon.right() + 7;
    g.title =
        QRectF(titleStart, frame.top(), std::max<qreal>(0, titleEnd - titleStart), frame.height());
    return g;
  }

  Hit hitAt(const QPoint& point) const {
    Hit hit;
    const qreal x = logicalX(point.x());
    for (const auto& tab : tabs()) {
      auto frame = frames.find(tab->id());
      if (frame == frames.end()) continue;
      if (x < frame->left() || x > frame->right() || point.y() < 0 || point.y() > height())
        continue;
      hit.tab = tab.get();
      const Geometry g = geometryOf(*tab, *frame);
      const QPointF logical(x, point.y());
      // The pointer is over this tab, so its close button shows.
      hit.onClose = g.close.contains(logical);
      hit.onDot = tab->isModified() && g.dot.adjusted(-3, -3, 3, 3).contains(logical);
      return hit;
    }
    return hit;
  }

  void paintTab(QPainter& painter, const DocumentModel& doc) {
    const QRectF frame = frames.value(doc.id());
    if (frame.isNull()) return;
    const bool active = doc.id() == activeID();
    const bool hovering = doc.id() == hovered_;
    const bool dragging = drag && drag->id == doc.id();
    const Geometry g = geometryOf(doc, frame);

    painter.save();
    QRectF visualFrame = toVisual(frame);
    if (dragging) {
      const qreal dx = isRightToLeft() ? -drag->translation : drag->translation;
      painter.translate(dx, 0);
      painter.translate(visualFrame.center());
      painter.scale(1.03, 1.03);
      painter.translate(-visualFrame.center());
      if (drag->willTearOff) painter.setOpacity(0.5);
    }
    const QPainterPath shape = topShape(visualFrame, kCorner);
    if (dragging) drawShadow(painter, shape, 0.22, 8, QPointF(0, 2));
    if (active) {
      if (!dragging) drawShadow(painter, shape, 0.1, 3, QPointF(0, -1));
      painter.fillPath(shape, TYColor::color(Token::surface));
      painter.save();
      painter.setClipPath(shape);
      painter.fillRect(QRectF(visualFrame.left(), visualFrame.top(), visualFrame.width(), 2),
                       TYColor::color(Token::primary));
      painter.restore();
    } else if (hovering || dragging) {
      QColor fill = TYColor::color(Token::surface);
      fill.setAlphaF(dragging ? 1.0 : 0.55);
      painter.fillPath(shape, fill);
    }

    const QRectF icon = toVisual(g.icon);
    painter.drawPixmap(
        icon.topLeft(),
        TYIcon::pixmap(tabIcon(doc), 13, TYColor::color(active ? Token::primary : Token::textMuted),
                       devicePixelRatioF()));

    const QFont font = titleFont(active);
    painter.setFont(font);
    painter.setPen(TYColor::color(active ? Token::textDefault : Token::textMuted));
    const QRectF title = toVisual(g.title);
    const QString shown =
        QFontMetrics(font).elidedText(tabTitle(doc), Qt::ElideMiddle, int(title.width()));
    // A file name reads in its own direction; it stands at the tab's leading edge.
    QTextOption text(Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    text.setTextDirection(tabTitle(doc).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    text.setWrapMode(QTextOption::NoWrap);
    painter.drawText(title, shown, text);

    if (doc.isModified()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(TYColor::color(Token::primary));
      painter.drawEllipse(toVisual(g.dot));
    }

    if (active || hovering) {
      const QRectF close = toVisual(g.close);
      const bool hot = hovering && closeHover_;
      if (hot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TYColor::color(Token::borderStrong));
        painter.drawEllipse(QRectF(close.center() - QPointF(10, 10), QSizeF(20, 20)));
      }
      const int glyph = 10;
      painter.drawPixmap(close.center() - QPointF(glyph / 2.0, glyph / 2.0),
                         TYIcon::pixmap("xmark", glyph,
                                        TYColor::color(hot ? Token::textDefault : Token::textMuted),
                                        devicePixelRatioF()));
    }
    painter.restore();
  }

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
