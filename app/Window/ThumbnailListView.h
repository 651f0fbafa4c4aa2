// The list of the thumbnail rail and the painting of its rows. Clicks select as a list does; a
// press on a row and a move drags the row (or the selected rows it belongs to) to a gap between
// rows; Delete asks to delete the selection. Main thread.
#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QStyledItemDelegate>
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

QFont numberFont();
int rowHeight();

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(QObject* parent, const QElapsedTimer& clock);

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const QElapsedTimer& clock_;
};

// The list: clicks select as a list does; a press on a row and a move drags the row (or the
// selected rows it belongs to) to a gap between rows.
class PageList : public QListView {
 public:
  explicit PageList(ThumbnailRail* rail);
  ThumbnailRail* rail() const { return rail_; }
  PageListModel* pages() const { return static_cast<PageListModel*>(model()); }

  std::function<void()> onDelete;
  std::function<bool()> canDelete;
  std::function<void()> onScrolledByHand;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int dropPositionAt(const QPoint& at) const;

  ThumbnailRail* rail_;
  int pressRow_ = -1;
  int deferredRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
  QList<int> dragged_;
  int dropPosition_ = -1;
};

}  // namespace tessary::thumbnails
