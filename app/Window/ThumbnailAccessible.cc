/*
 * Presents the page list to assistive technologies as a list with one child object per page. The
 * factory wraps a PageList in PageListAccessible, whose child() creates row objects on first
 * request, registers them with Qt and keeps their ids by page. A row stores its page rather than
 * its position and asks the model for the position at each call, so it stays right after a
 * reorder. Its actions go to the list's selection model or to the rail.
 */
#include "Window/ThumbnailAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include "Localization/L10n.h"
#include "Window/ThumbnailListView.h"

namespace tessary::thumbnails {

namespace {

// One row for assistive technologies: its position among the rows, and the actions select,
// move up, move down, move to the start and move to the end. A row is its page, wherever the
// local order has put it.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RowAccessible(PageList* list, int page) : list_(list), page_(page) {}

  // -1 when the list is gone or the page is no longer in the order. The methods below test this
  // first, which also covers a null list_.
  int position() const { return list_ ? list_->pages()->positionAt(page_) : -1; }
  bool isValid() const override { return position() >= 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QRect rect() const override {
    if (position() < 0) return {};
    // The view answers in viewport coordinates, and screen readers need global ones.
    const QRect row = list_->visualRect(list_->pages()->index(position()));
    return QRect(list_->viewport()->mapToGlobal(row.topLeft()), row.size());
  }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || position() < 0) return {};
    // Spoken positions start at 1: the row at position 4 of 10 is announced with 5 and 10.
    return L("rail.pageLabel", position() + 1, list_->pages()->rowCount({}));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.selected =
        position() >= 0 && list_->selectionModel()->isSelected(list_->pages()->index(position()));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt finds the actions through this call. The cast comes before the conversion to void*
    // because the action interface is the second base and sits at a different address than `this`.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // doAction() compares against these same translated names, so a new action has to be added in
  // both places.
  QStringList actionNames() const override {
    return {pressAction(), L("rail.moveUp"), L("rail.moveDown"), L("rail.moveToStart"),
            L("rail.moveToEnd")};
  }
  QString localizedActionDescription(const QString& name) const override { return name; }
  // Every move is offered; one that makes no sense is ignored by the rail.
  void doAction(const QString& name) override {
    // Read once, before a move changes it. The targets are row positions: from 3 in a list of 10,
    // the moves ask for 2, 4, 0 and 9.
    const int p = position();
    if (p < 0) return;
    const int count = list_->pages()->rowCount({});
    if (name == pressAction()) {
      list_->selectionModel()->setCurrentIndex(list_->pages()->index(p),
                                               QItemSelectionModel::ClearAndSelect);
    } else if (name == L("rail.moveUp")) {
      list_->rail()->moveRow(p, p - 1);
    } else if (name == L("rail.moveDown")) {
      list_->rail()->moveRow(p, p + 1);
    } else if (name == L("rail.moveToStart")) {
      list_->rail()->moveRow(p, 0);
    } else if (name == L("rail.moveToEnd")) {
      list_->rail()->moveRow(p, count - 1);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // A client may keep a row longer than the list lives; the pointer then turns null and the row
  // reports itself invalid.
  QPointer<PageList> list_;
  int page_;
};

// Keeps the row objects for as long as it lives itself, so asking twice for the same page gives
// the same object.
class PageListAccessible : public QAccessibleWidget {
 public:
  explicit PageListAccessible(PageList* list)
      : QAccessibleWidget(list, QAccessible::List), list_(list) {}
  ~PageListAccessible() override {
    // The rows belong to Qt's accessibility registry, not to a QObject parent, so they are removed
    // from it here; this also deletes them.
    for (QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return list_->pages()->rowCount({}); }
  QAccessibleInterface* child(int index) const override {
    const QList<int>& order = list_->pages()->order;
    if (index < 0 || index >= order.size()) return nullptr;
    // With the order 2, 0, 1 the child at 0 is the row of page 2. After a change to 0, 2, 1 that
    // same object is the child at 1.
    const int page = order[index];
    auto found = rows_.find(page);
    if (found != rows_.end()) return QAccessible::accessibleInterface(*found);
    auto* row = new RowAccessible(list_, page);
    rows_.insert(page, QAccessible::registerAccessibleInterface(row));
    return row;
  }
  // The row reports its own position, so the answer follows the current order without a search.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && child->role() == QAccessible::ListItem)
      return static_cast<const RowAccessible*>(child)->position();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The point comes in global coordinates. Where no row lies under it the answer is null.
    const QModelIndex index = list_->indexAt(list_->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
  }

 private:
  PageList* list_;
  // Mutable because child() is const but fills it. An entry stays when its page leaves the order;
  // its row is then invalid until the page returns.
  mutable QHash<int, QAccessible::Id> rows_;
};

}  // namespace

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* pageListFactory(const QString&, QObject* object) {
  if (auto* list = dynamic_cast<PageList*>(object)) return new PageListAccessible(list);
  return nullptr;
}

}  // namespace tessary::thumbnails
