/*
 * Maps rows to pages through a local order and supplies the data the row delegate paints.
 * setOrder() replaces the order, and reindex() rebuilds the inverse table that positionAt() reads.
 * Asking for a row's image holds its cache slot and listens for its picture, until release() or
 * releaseAll() lets go.
 */
#include "Window/ThumbnailListModel.h"

#include <QLocale>
#include <utility>

#include "Localization/L10n.h"

namespace tessary::thumbnails {

PageListModel::PageListModel(ThumbnailCache& cache, QObject* parent)
    : QAbstractListModel(parent), cache_(cache) {}

// A new length resets the model. With the same length, selection and current row follow their
// pages: if page 0 is selected and 0, 1, 2 becomes 1, 2, 0, the selection goes from row 0 to row
// 2.
void PageListModel::setOrder(QList<int> newOrder) {
  if (newOrder.size() != order.size()) {
    beginResetModel();
    order = std::move(newOrder);
    reindex();
    endResetModel();
    return;
  }
  if (newOrder == order) return;
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  std::vector<int> pageAt;
  pageAt.reserve(before.size());
  // The pages must be read from the old order, before it is replaced below.
  for (const QModelIndex& index : before) pageAt.push_back(order.value(index.row(), -1));
  order = std::move(newOrder);
  reindex();
  for (size_t i = 0; i < pageAt.size(); ++i)
    after << (pageAt[i] >= 0 ? index(positionOf[size_t(pageAt[i])]) : QModelIndex());
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

int PageListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(order.size());
}

QVariant PageListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= order.size()) return {};
  const int page = order[index.row()];
  switch (role) {
    case PageRole:
      return page;
    case CurrentRole:
      return page == currentPage;
    case ImageRole:
      // Reading the image has a side effect on held_, hence the cast.
      return const_cast<PageListModel*>(this)->hold(page)->image();
    case Qt::DisplayRole: {
      // In the interface language's digits, as every other number.
      QLocale locale = L10n::shared().locale();
      locale.setNumberOptions(QLocale::OmitGroupSeparator);
      return locale.toString(index.row() + 1);
    }
    case Qt::AccessibleTextRole:
      return L("rail.pageLabel", index.row() + 1, int(order.size()));
    default:
      return {};
  }
}

Qt::ItemFlags PageListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void PageListModel::release(int first, int last) {
  for (auto it = held_.begin(); it != held_.end();) {
    const int position = positionAt(it->first);
    // With 10 to 15 on screen, positions 6 to 19 are kept.
    if (position < first - kHeldMargin || position > last + kHeldMargin) {
      // The slot is shared and may outlive this entry, so its signal is cut explicitly.
      QObject::disconnect(it->second.connection);
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}

void PageListModel::releaseAll() {
  for (auto& entry : held_) QObject::disconnect(entry.second.connection);
  held_.clear();
}

int PageListModel::positionAt(int page) const {
  return page >= 0 && size_t(page) < positionOf.size() ? positionOf[size_t(page)] : -1;
}

void PageListModel::reindex() {
  positionOf.assign(size_t(order.size()), -1);
  isIdentity = true;
  for (qsizetype i = 0; i < order.size(); ++i) {
    // Order 2, 0, 1 gives positions 1, 2, 0 for pages 0, 1, 2.
    if (order[i] >= 0 && order[i] < order.size()) positionOf[size_t(order[i])] = int(i);
    if (order[i] != i) isIdentity = false;
  }
}

ThumbnailSlot* PageListModel::hold(int page) {
  auto found = held_.find(page);
  if (found != held_.end()) return found->second.slot.get();
  std::shared_ptr<ThumbnailSlot> slot = cache_.slot(page);
  ThumbnailSlot* raw = slot.get();
  Held held{std::move(slot), {}};
  // Captures the page, not the row, because the order may change before the picture arrives.
  held.connection = QObject::connect(raw, &ThumbnailSlot::imageChanged, this, [this, page] {
    const int position = positionAt(page);
    if (position >= 0) emit dataChanged(index(position), index(position), {ImageRole});
  });
  held_.emplace(page, std::move(held));
  return raw;
}

}  // namespace tessary::thumbnails
