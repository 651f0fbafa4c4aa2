/*
 * Paints the thumbnail rows and turns mouse, keyboard and menu input into page moves. The delegate
 * reads the model's roles and draws highlight, framed picture and number. In PageList a press
 * records a row, a move past the drag distance collects the dragged rows and tracks a drop gap,
 * and the release passes both to the rail, which carries out the move. Drop positions are gaps
 * between rows, from 0 to the row count, not rows.
 */
#include "Window/ThumbnailListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

namespace tessary::thumbnails {

QFont numberFont() { return TYFont::system(11, QFont::Medium, TYFont::Design::tabular); }

// The same stack that paint() draws from top to bottom; a change to one needs the other, or the
// number is cut off.
int rowHeight() {
  return kRowPadding + kCellHeight + kNumberGap + QFontMetrics(numberFont()).height() + kRowPadding;
}

RowDelegate::RowDelegate(QObject* parent, const QElapsedTimer& clock)
    : QStyledItemDelegate(parent), clock_(clock) {}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {120, rowHeight()};
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Reaches 4 pixels further out than the cell on each side, so the selection shows around the
  // frame.
  const QRectF row = QRectF(option.rect).adjusted(kSideInset - 4, 1, -(kSideInset - 4), -1);
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) {
    QColor fill = TYColor::color(Token::primary);
    fill.setAlphaF(0.16);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(row, kCellRadius + 3, kCellRadius + 3);
  }
  const QRectF cell(option.rect.left() + kSideInset, option.rect.top() + kRowPadding,
                    option.rect.width() - 2 * kSideInset, kCellHeight);
  // The page the view is on has a stronger frame than a selected one.
  const bool current = index.data(CurrentRole).toBool();
  const qreal frame = current ? 2 : 1;
  painter->setBrush(TYColor::color(Token::surface2));
  painter->setPen(QPen(
      selected || current ? TYColor::color(Token::primary) : TYColor::color(Token::border), frame));
  // A pen is centered on its line, so insetting by half its width keeps the frame inside the cell:
  // 1 pixel for the current page, half a pixel for the others.
  painter->drawRoundedRect(cell.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2), kCellRadius,
                           kCellRadius);

  // This request makes the model hold the page's slot, and the row is repainted when the picture
  // arrives.
  const QImage image = index.data(ImageRole).value<QImage>();
  const QRectF inner = cell.adjusted(4, 4, -4, -4);
  if (!image.isNull()) {
    QSizeF size = image.deviceIndependentSize();
    // Fits the picture whole and keeps its proportions: 200 by 100 in a space of 50 by 50 becomes
    // 50 by 25.
    size.scale(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center().x() - size.width() / 2,
                        inner.center().y() - size.height() / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    painter->setPen(QPen(TYColor::color(Token::border), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
  } else {
    // Waiting for the page: a turning arc.
    const QRectF spinner(cell.center().x() - 8, cell.center().y() - 8, 16, 16);
    painter->setPen(QPen(TYColor::color(Token::textSubtle), 2, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    // One degree every 4 ms, a full turn in 1.44 s. The angle comes from the clock, so it does not
    // depend on how often the row is repainted. drawArc counts sixteenths of a degree, and the
    // negative start turns the arc clockwise.
    const int turn = int((clock_.elapsed() / 4) % 360);
    painter->drawArc(spinner, -turn * 16, 270 * 16);
  }

  QFont font = numberFont();
  if (current) font.setWeight(QFont::Bold);
  painter->setFont(font);
  painter->setPen(TYColor::color(current ? Token::primaryInk : Token::textMuted));
  const QRectF number(option.rect.left(), cell.bottom() + kNumberGap, option.rect.width(),
                      QFontMetrics(numberFont()).height());
  painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

PageList::PageList(ThumbnailRail* rail) : QListView(rail), rail_(rail) {}

void PageList::wheelEvent(QWheelEvent* event) {
  // Told before the base class scrolls, so the listener runs while the old scroll position still
  // stands.
  if (onScrolledByHand) onScrolledByHand();
  QListView::wheelEvent(event);
}

void PageList::mousePressEvent(QMouseEvent* event) {
  // Every press starts afresh, which also drops a deferred row left over from an earlier drag.
  dragging_ = false;
  deferredRow_ = -1;
  pressRow_ = -1;
  if (event->button() == Qt::LeftButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    pressRow_ = index.isValid() ? index.row() : -1;
    pressPos_ = event->position().toPoint();
    // A press on one of several selected rows may begin dragging them all: the selection
    // narrows to this row only if the press ends without a drag.
    if (index.isValid() && selectionModel()->isSelected(index) &&
        selectionModel()->selectedIndexes().size() > 1 && event->modifiers() == Qt::NoModifier) {
      deferredRow_ = index.row();
      setFocus(Qt::MouseFocusReason);
      // The base class is left out because it would narrow the selection at once and the other
      // rows could not be dragged along.
      return;
    }
  }
  QListView::mousePressEvent(event);
}

void PageList::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || pressRow_ < 0) {
    QListView::mouseMoveEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  if (!dragging_ && (at - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
    dragged_.clear();
    const QModelIndex pressed = model()->index(pressRow_, 0);
    if (selectionModel()->isSelected(pressed)) {
      // Selected indexes come in no promised order; sorting hands the rows to the rail from top to
      // bottom.
      for (const QModelIndex& index : selectionModel()->selectedIndexes()) dragged_ << index.row();
      std::sort(dragged_.begin(), dragged_.end());
    } else {
      // The pressed row can be unselected, for instance after a press with a modifier took it out
      // of the selection; then it travels alone.
      dragged_ = {pressRow_};
    }
  }
  // Movement short of the drag distance is not passed to the base class, so it cannot extend the
  // selection.
  if (!dragging_) return;
  // Near an edge the list scrolls on.
  const int edge = 24;
  // One step of 24 pixels for each move event inside the edge zone; the scroll bar keeps the value
  // within its range.
  if (at.y() < edge) verticalScrollBar()->setValue(verticalScrollBar()->value() - edge);
  if (at.y() > viewport()->height() - edge)
    verticalScrollBar()->setValue(verticalScrollBar()->value() + edge);
  // Worked out after the scrolling, since another row may now be under the pointer.
  dropPosition_ = dropPositionAt(at);
  viewport()->update();
}

void PageList::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    // Cleared before the rail is called, so repaints caused by the move show no drop line.
    dragging_ = false;
    pressRow_ = -1;
    const int drop = dropPositionAt(event->position().toPoint());
    viewport()->update();
    rail_->moveRows(dragged_, drop);
    return;
  }
  if (deferredRow_ >= 0) {
    const QModelIndex index = model()->index(deferredRow_, 0);
    deferredRow_ = -1;
    // The press ended without a drag, so it was a plain click: the selection now narrows to this
    // row.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }
  pressRow_ = -1;
  QListView::mouseReleaseEvent(event);
}

void PageList::keyPressEvent(QKeyEvent* event) {
  // The row moves of the menu, from the keyboard: Alt with an arrow, Home or End.
  const QModelIndex current = currentIndex();
  if (current.isValid() && event->modifiers() == Qt::AltModifier) {
    // From row 2 of 10 the targets are 1, 3, 0 and 9. -1 stands for a key that is not handled
    // here.
    const int from = current.row();
    const int last = model()->rowCount() - 1;
    int to = -1;
    switch (event->key()) {
      case Qt::Key_Up:
        to = from - 1;
        break;
      case Qt::Key_Down:
        to = from + 1;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = last;
        break;
      default:
        break;
    }
    if (to != -1) {
      if (to >= 0 && to <= last && to != from) {
        rail_->moveRow(from, to);
        // The current row goes along with the page, so pressing the key again moves the same page
        // further. NoUpdate leaves the selection alone.
        selectionModel()->setCurrentIndex(model()->index(to, 0), QItemSelectionModel::NoUpdate);
      }
      event->accept();
      return;
    }
  }
  if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
      event->modifiers() == Qt::NoModifier) {
    // Without permission to delete, the key goes on to the base class.
    if (canDelete && canDelete()) {
      onDelete();
      event->accept();
      return;
    }
  }
  QListView::keyPressEvent(event);
}

void PageList::contextMenuEvent(QContextMenuEvent* event) {
  const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  // A menu opened from the keyboard has no useful pointer position, so it belongs to the current
  // row and opens at that row's center.
  const QModelIndex index = byKeyboard ? currentIndex() : indexAt(event->pos());
  if (!index.isValid()) return;
  // Owned here although the list is passed along: exec() blocks until the menu closes, and then
  // the menu is deleted instead of piling up with each use.
  std::unique_ptr<QMenu> menu(rail_->moveMenu(index.row(), this));
  menu->exec(byKeyboard ? viewport()->mapToGlobal(visualRect(index).center()) : event->globalPos());
}

void PageList::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  // Drawn after the base class so that the line lies on top of the rows.
  if (dragging_ && dropPosition_ >= 0) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = model()->rowCount();
    int y = 0;
    if (count == 0) {
      y = 2;
    } else if (dropPosition_ < count) {
      y = visualRect(model()->index(dropPosition_, 0)).top();
    } else {
      // The gap after the last row has no row of its own, so it borrows the bottom edge of the
      // last one.
      y = visualRect(model()->index(count - 1, 0)).bottom();
    }
    painter.setPen(QPen(TYColor::color(Token::primary), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(kSideInset, y + 0.5),
                     QPointF(viewport()->width() - kSideInset, y + 0.5));
  }
}

int PageList::dropPositionAt(const QPoint& at) const {
  const int count = model()->rowCount();
  // Probes the middle of the viewport, so a pointer that strays sideways still finds its row.
  const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, at.y()));
  if (!index.isValid()) return at.y() < 0 ? 0 : count;
  const QRect rect = visualRect(index);
  // The upper half of a row means the gap before it, the lower half the gap after it. With rows
  // 100 high and no scrolling, y = 130 gives 1 and y = 170 gives 2.
  return at.y() < rect.center().y() ? index.row() : index.row() + 1;
}

}  // namespace tessary::thumbnails
