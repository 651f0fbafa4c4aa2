// The list of the thumbnail rail and the painting of its rows. Clicks select as a list does; a
// press on a row and a move drags the row (or the selected rows it belongs to) to a gap between
// rows; Delete asks to delete the selection. Main thread.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>

#include "DesignSystem.h"
#include "Window/ThumbnailListModel.h"
#include "Window/ThumbnailRail.h"

namespace tessary::thumbnails {

using Token = TYColor::Token;

constexpr int kCellHeight = 130;
constexpr int kRowPadding = 4;
constexpr int kNumberGap = 6;
constexpr int kSideInset = 10;
constexpr int kCellRadius = 11;

inline QFont numberFont() { return TYFont::system(11, QFont::Medium, TYFont::Design::tabular); }

inline int rowHeight() {
  return kRowPadding + kCellHeight + kNumberGap + QFontMetrics(numberFont()).height() + kRowPadding;
}

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(QObject* parent, const QElapsedTimer& clock)
      : QStyledItemDelegate(parent), clock_(clock) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {120, rowHeight()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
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
    painter->setPen(
        QPen(selected || current ? TYColor::color(Token::primary) : TYColor::color(Token::border),
             frame));
    painter->drawRoundedRect(cell.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2),
                             kCellRadius, kCellRadius);

    const QImage image = index.data(ImageRole).value<QImage>();
    const QRectF inner = cell.adjusted(4, 4, -4, -4);
    if (!image.isNull()) {
      QSizeF size = image.deviceIndependentSize();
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

 private:
  const QElapsedTimer& clock_;
};

// The list: clicks select as a list does; a press on a row and a move drags the row (or the
// selected rows it belongs to) to a gap between rows.
class PageList : public QListView {
 public:
  explicit PageList(ThumbnailRail* rail) : QListView(rail), rail_(rail) {}
  ThumbnailRail* rail() const { return rail_; }
  PageListModel* pages() const { return static_cast<PageListModel*>(model()); }

  std::function<void()> onDelete;
  std::function<bool()> canDelete;
  std::function<void()> onScrolledByHand;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (onScrolledByHand) onScrolledByHand();
    QListView::wheelEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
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
        return;
      }
    }
    QListView::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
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
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
          dragged_ << index.row();
        std::sort(dragged_.begin(), dragged_.end());
      } else {
        dragged_ = {pressRow_};
      }
    }
    if (!dragging_) return;
    // Near an edge the list scrolls on.
    const int edge = 24;
    if (at.y() < edge) verticalScrollBar()->setValue(verticalScrollBar()->value() - edge);
    if (at.y() > viewport()->height() - edge)
      verticalScrollBar()->setValue(verticalScrollBar()->value() + edge);
    dropPosition_ = dropPositionAt(at);
    viewport()->update();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (dragging_) {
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
      selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    pressRow_ = -1;
    QListView::mouseReleaseEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The row moves of the menu, from the keyboard: Alt with an arrow, Home or End.
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::AltModifier) {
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
          selectionModel()->setCurrentIndex(model()->index(to, 0), QItemSelectionModel::NoUpdate);
        }
        event->accept();
        return;
      }
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        event->modifiers() == Qt::NoModifier) {
      if (canDelete && canDelete()) {
        onDelete();
        event->accept();
        return;
      }
    }
    QListView::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = byKeyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid()) return;
    std::unique_ptr<QMenu> menu(rail_->moveMenu(index.row(), this));
    menu->exec(byKeyboard ? viewport()->mapToGlobal(visualRect(index).center())
                          : event->globalPos());
  }

  void paintEvent(QPaintEvent* event) override {
    QListView::paintEvent(event);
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
        y = visualRect(model()->index(count - 1, 0)).bottom();
      }
      painter.setPen(QPen(TYColor::color(Token::primary), 2, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(kSideInset, y + 0.5),
                       QPointF(viewport()->width() - kSideInset, y + 0.5));
    }
  }

 private:
  int dropPositionAt(const QPoint& at) const {
    const int count = model()->rowCount();
    const QModelIndex index = indexAt(QPoint(viewport()->width() / 2, at.y()));
    if (!index.isValid()) return at.y() < 0 ? 0 : count;
    const QRect rect = visualRect(index);
    return at.y() < rect.center().y() ? index.row() : index.row() + 1;
  }

  ThumbnailRail* rail_;
  int pressRow_ = -1;
  int deferredRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
  QList<int> dragged_;
  int dropPosition_ = -1;
};

}  // namespace tessary::thumbnails
