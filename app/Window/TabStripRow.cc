/*
 * Lays out, paints and handles the mouse for a scrolling row of document tabs. relayout() measures
 * every tab and stores its frame by id in an unscrolled space that starts at the leading edge; hit
 * testing, dropping and painting all read those frames, so they are only as fresh as the last
 * relayout. toVisual() takes a frame to widget coordinates and logicalX() brings the pointer back,
 * which keeps scrolling and right-to-left mirroring out of the other code. A press records a tab,
 * moves may turn it into a drag, and the release decides between moving, tearing off, closing and
 * activating.
 */
#include "Window/TabStripRow.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "Tools/Surfaces.h"

namespace tessary::tabs {

// Measuring, painting and the tooltip all take the title from here, so they agree. A tab without a
// PDF is the home tab; a PDF without a file URL is still untitled.
QString tabTitle(const DocumentModel& doc) {
  if (!doc.pdfDocument()) return L("Inicio");
  if (!doc.fileURL()) return L("Sin título");
  return doc.displayName();
}

const char* tabIcon(const DocumentModel& doc) {
  return doc.pdfDocument() ? "doc.text" : "house.fill";
}

// The active weight is wider, so a tab's width depends on whether it is active. tabWidth() and
// paintTab() must both use this font or the text no longer fits its frame.
QFont titleFont(bool active) {
  return TYFont::system(12.5, active ? QFont::DemiBold : QFont::Normal);
}

QPainterPath topShape(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.moveTo(rect.bottomLeft());
  path.lineTo(rect.left(), rect.top() + radius);
  // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping -90
  // runs from the left edge up to the top edge.
  path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
  path.lineTo(rect.right() - radius, rect.top());
  path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(rect.bottomRight());
  path.closeSubpath();
  return path;
}

// A soft shadow of `path`, drawn as a few widening rims of falling opacity.
void drawShadow(QPainter& painter, const QPainterPath& path, qreal opacity, qreal radius,
                QPointF offset) {
  painter.save();
  painter.translate(offset);
  // The rims overlap, so the shade is darkest next to the path. With radius 8 and opacity 0.22
  // there are 8 strokes from 16 down to 2 wide, each with alpha int(56.1 / 8) = 7; half of every
  // stroke lies outside the path, so the shadow reaches 8 pixels out.
  const int steps = std::max(2, int(radius));
  for (int i = steps; i >= 1; --i) {
    QColor shade(0, 0, 0, int(255 * opacity / steps));
    QPen pen(shade, 2.0 * i * radius / steps);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.restore();
}

TabStripRow::TabStripRow(TabStrip* strip, WorkspaceModel* workspace, int barHeight, int threshold)
    : QWidget(strip),
      strip_(strip),
      workspace_(workspace),
      barHeight_(barHeight),
      threshold_(threshold) {
  // Without tracking, moves arrive only while a button is down and the hover highlight would not
  // follow the pointer.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(barHeight);
}

void TabStripRow::relayout() {
  frames.clear();
  qreal x = kRowInset;
  for (const auto& tab : tabs()) {
    const bool active = tab->id() == activeID();
    const qreal width = tabWidth(*tab, active);
    frames.insert(tab->id(), QRectF(x, 0, width, barHeight_));
    x += width + kTabSpacing;
  }
  // The loop leaves one spacing too many after the last tab; it is swapped for the closing inset.
  contentWidth_ = x - kTabSpacing + kRowInset;
  clampOffset();
  update();
}

void TabStripRow::revealActive() {
  const QRectF frame = frames.value(activeID());
  if (frame.isNull()) return;
  // The leading edge is handled first, so for a tab wider than the row the trailing edge has the
  // last word. Example: a frame from 380 to 500 in a row 300 wide at offset 0 gives 500 + 8 - 300
  // = 208.
  if (frame.left() - offset_ < 0) offset_ = frame.left() - kRowInset;
  if (frame.right() - offset_ > width()) offset_ = frame.right() + kRowInset - width();
  clampOffset();
  update();
}

// The result is a position in the list without the dragged tab. With centers at 68, 192 and 316,
// dragging the first tab to x = 200 passes only the second, so the answer is 1. `x` is in row
// space, as logicalX() gives it.
int TabStripRow::insertionIndex(qreal x, const QUuid& dragging) const {
  int count = 0;
  for (const auto& tab : tabs()) {
    if (tab->id() == dragging) continue;
    auto frame = frames.find(tab->id());
    if (frame == frames.end()) continue;
    if (x > frame->center().x()) {
      ++count;
    } else {
      // Frames grow along the tab order, so the first center not yet passed ends the count.
      break;
    }
  }
  return count;
}

// Once the workspace is gone this is a shared empty list, so callers can loop without a check of
// their own.
const QList<WorkspaceModel::Tab>& TabStripRow::tabs() const {
  static const QList<WorkspaceModel::Tab> none;
  return workspace_ ? workspace_->tabs() : none;
}

WorkspaceModel::Tab TabStripRow::tabById(const QUuid& id) const {
  for (const auto& tab : tabs())
    if (tab->id() == id) return tab;
  return nullptr;
}

bool TabStripRow::event(QEvent* event) {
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

// Tab widths do not depend on the row's width, but the largest allowed offset does.
void TabStripRow::resizeEvent(QResizeEvent*) { relayout(); }

void TabStripRow::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  const int step = delta.x() != 0 ? delta.x() : delta.y();
  // A usual wheel notch of 120 units scrolls 60 pixels. A sideways delta wins over a vertical one
  // when both are present.
  offset_ -= step / 2.0;
  clampOffset();
  update();
  event->accept();
}

void TabStripRow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Hit hit = hitAt(event->position().toPoint());
  // A press on empty space leaves this unset, and then neither a drag nor a click can follow.
  press_ = hit.tab ? std::optional<QUuid>(hit.tab->id()) : std::nullopt;
  pressOnClose_ = hit.onClose;
  pressPos_ = event->position();
  drag.reset();
}

void TabStripRow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // A press on the close button never becomes a drag. While another press is held the hover state
  // stays as it was, since this branch returns before the hit test.
  if ((event->buttons() & Qt::LeftButton) && press_ && !pressOnClose_) {
    if (!drag && (at - pressPos_).manhattanLength() < kDragStart) return;
    const qreal y = at.y();
    qreal translation = at.x() - pressPos_.x();
    // The translation is kept in row direction, positive towards the trailing edge; paintTab()
    // turns it back for drawing.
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

void TabStripRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QUuid> pressed = press_;
  // The press is over whatever happens next, so it is cleared ahead of the calls below, which may
  // change the tabs.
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
      // The pointer's position picks the place, not the center of the tab being dragged.
      if (workspace_) workspace_->moveTab(id, insertionIndex(logicalX(at.x()), id));
    }
    return;
  }
  if (!pressed) return;
  const Hit hit = hitAt(at.toPoint());
  // A click counts only when it ends on the tab where it began.
  if (!hit.tab || hit.tab->id() != *pressed) return;
  if (pressOnClose_ && hit.onClose) {
    // Holds the tab across the question about unsaved changes.
    WorkspaceModel::Tab tab = tabById(*pressed);
    if (tab && workspace_) workspace_->closeTab(tab.get());
    return;
  }
  // Also reached when only one end of the click was on the close button: closing needs both press
  // and release there.
  if (workspace_) workspace_->activate(*pressed);
}

void TabStripRow::paintEvent(QPaintEvent*) {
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
  // Painted last so that the dragged tab lies over its neighbours.
  if (dragged) paintTab(painter, *dragged);
}

qreal TabStripRow::tabWidth(const DocumentModel& doc, bool active) const {
  const qreal title = QFontMetricsF(titleFont(active)).horizontalAdvance(tabTitle(doc));
  // The fixed parts are icon, gaps and close button, 80 in all, and 93 with the modified dot. A 60
  // wide title gives 140; above 130 an unmodified tab stops at the 210 limit and its title is
  // elided. Keep these numbers in step with geometryOf().
  qreal width = 11 + 13 + 7 + title + 7 + 4 + 7 + kCloseSquare + 7;
  if (doc.isModified()) width += 6 + 7;
  return std::clamp<qreal>(std::ceil(width), kTabMinWidth, kTabMaxWidth);
}

void TabStripRow::clampOffset() {
  // The inner maximum keeps the upper bound from falling below 0 when all tabs fit, as std::clamp
  // needs ordered bounds.
  offset_ = std::clamp<qreal>(offset_, 0, std::max<qreal>(0, contentWidth_ - width()));
}

// Inverse of logicalX(). With width 400 and offset 50, a frame from 100 to 220 shifts to 50 to
// 170, and mirrored it covers 230 to 350; logicalX(350) gives 100 again, the leading edge.
QRectF TabStripRow::toVisual(const QRectF& rect) const {
  QRectF shifted = rect.translated(-offset_, 0);
  if (isRightToLeft())
    shifted = QRectF(width() - shifted.right(), shifted.top(), shifted.width(), shifted.height());
  return shifted;
}

TabStripRow::Geometry TabStripRow::geometryOf(const DocumentModel& doc, const QRectF& frame) const {
  Geometry g;
  g.frame = frame;
  const qreal mid = frame.center().y();
  // The close square has its place even while the button is not drawn, so the title does not jump
  // when the pointer enters.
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

TabStripRow::Hit TabStripRow::hitAt(const QPoint& point) const {
  Hit hit;
  const qreal x = logicalX(point.x());
  for (const auto& tab : tabs()) {
    auto frame = frames.find(tab->id());
    if (frame == frames.end()) continue;
    // The spacing between two tabs belongs to neither, so a point there hits nothing.
    if (x < frame->left() || x > frame->right() || point.y() < 0 || point.y() > height()) continue;
    hit.tab = tab.get();
    const Geometry g = geometryOf(*tab, *frame);
    const QPointF logical(x, point.y());
    // The pointer is over this tab, so its close button shows.
    hit.onClose = g.close.contains(logical);
    // The dot is only 6 wide, so its target grows by 3 on every side; that still leaves 4 clear
    // before the close square.
    hit.onDot = tab->isModified() && g.dot.adjusted(-3, -3, 3, 3).contains(logical);
    return hit;
  }
  return hit;
}

void TabStripRow::paintTab(QPainter& painter, const DocumentModel& doc) {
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
    // Scales about the tab's own center; without the pair of translations it would grow away from
    // the widget's origin and drift.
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
    // The clip makes the 2 pixel bar follow the rounded top corners.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(visualFrame.left(), visualFrame.top(), visualFrame.width(), 2),
                     TYColor::color(Token::primary));
    painter.restore();
  } else if (hovering || dragging) {
    QColor fill = TYColor::color(Token::surface);
    // A dragged tab is opaque so that the tabs beneath do not show through.
    fill.setAlphaF(dragging ? 1.0 : 0.55);
    painter.fillPath(shape, fill);
  }
  // Each tab is a control: with more contrast it shows its edge, the active one over its bar.
  drawStrongEdge(painter, *this, topShape(visualFrame.adjusted(0.5, 0.5, -0.5, 0), kCorner));

  const QRectF icon = toVisual(g.icon);
  painter.drawPixmap(
      icon.topLeft(),
      TYIcon::pixmap(tabIcon(doc), 13, TYColor::color(active ? Token::primary : Token::textMuted),
                     devicePixelRatioF()));

  const QFont font = titleFont(active);
  painter.setFont(font);
  painter.setPen(TYColor::color(active ? Token::textDefault : Token::textMuted));
  const QRectF title = toVisual(g.title);
  // Eliding in the middle keeps both the start of a file name and its extension readable.
  const QString shown =
      QFontMetrics(font).elidedText(tabTitle(doc), Qt::ElideMiddle, int(title.width()));
  // A file name reads in its own direction; it stands at the tab's leading edge.
  QTextOption text(Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
  // The direction comes from the full title, not from the elided text.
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
      // The highlight is a circle of 20 inside the 24 wide square that takes the click.
      painter.drawEllipse(QRectF(close.center() - QPointF(10, 10), QSizeF(20, 20)));
    }
    const int glyph = 10;
    painter.drawPixmap(
        close.center() - QPointF(glyph / 2.0, glyph / 2.0),
        TYIcon::pixmap("xmark", glyph, TYColor::color(hot ? Token::textDefault : Token::textMuted),
                       devicePixelRatioF()));
  }
  painter.restore();
}

}  // namespace tessary::tabs
