// The rows of the thumbnail rail: the local page order over the thumbnail cache's slots. A row
// holds its page's slot only while it is painted; each slot's arrival repaints the one row that
// shows it. Main thread.
#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Document/ThumbnailCache.h"

namespace tessary::thumbnails {

// Rows kept holding their slot beyond those on screen, so a short scroll back finds them.
constexpr int kHeldMargin = 4;

enum Role { ImageRole = Qt::UserRole + 1, PageRole, CurrentRole };

class PageListModel : public QAbstractListModel {
 public:
  PageListModel(ThumbnailCache& cache, QObject* parent);

  QList<int> order;
  // position of each page in `order`
  std::vector<int> positionOf;
  // `order` is 0, 1, 2, …: known when it is set, not counted on every change of the document.
  bool isIdentity = true;
  // The page the document view is on; marked in its row.
  int currentPage = -1;

  void setOrder(QList<int> newOrder);

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Lets go of the slots of rows away from positions first..last.
  void release(int first, int last);
  void releaseAll();
  int heldCount() const { return int(held_.size()); }
  int positionAt(int page) const;

 private:
  struct Held {
    std::shared_ptr<ThumbnailSlot> slot;
    QMetaObject::Connection connection;
  };

  void reindex();
  ThumbnailSlot* hold(int page);

  ThumbnailCache& cache_;
  std::unordered_map<int, Held> held_;
};

}  // namespace tessary::thumbnails
