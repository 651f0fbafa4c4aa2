/*
 * Presents the tabs of a TabStripRow, which are not widgets of their own, as children that
 * assistive technologies can read and act on. Qt asks the factory for the row's interface, and
 * that interface makes one for each tab the first time it is asked for. A tab's interface keeps
 * only the row and the tab's identifier and looks the document up at each call, so one that
 * outlives its tab reports itself invalid.
 */
#include "Window/TabStripAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include "Window/TabStripRow.h"

namespace tessary::tabs {

namespace {

// One tab for assistive technologies: its title, whether it is active or modified, and the
// actions select, close and move to a new window.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(TabStripRow* row, QUuid id) : row_(row), id_(id) {}

  bool isValid() const override { return row_ && row_->tabById(id_); }
  // There is no QObject behind a tab; Qt knows this interface by the identifier it gets when
  // registered in child().
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return row_ ? QAccessible::queryAccessibleInterface(row_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QRect rect() const override {
    if (!row_) return {};
    const QRect frame = row_->visualFrame(id_);
    // Screen coordinates are expected here, while the row gives the frame in its own.
    return QRect(row_->mapToGlobal(frame.topLeft()), frame.size());
  }
  QString text(QAccessible::Text kind) const override {
    WorkspaceModel::Tab tab = row_ ? row_->tabById(id_) : nullptr;
    if (!tab) return {};
    if (kind == QAccessible::Name) return TabStripRow::titleOf(*tab);
    if (kind == QAccessible::Value) {
      QStringList parts;
      if (row_->activeID() == id_) parts << L("tab.a11y.active");
      if (tab->isModified()) parts << L("tab.a11y.modified");
      return parts.join(QStringLiteral(", "));
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.selected = row_ && row_->activeID() == id_;
    state.invisible = !row_ || !row_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // The translated names double as keys: doAction() compares against the same texts, so the three
  // must differ from each other in every language.
  QStringList actionNames() const override {
    return {pressAction(), L("tab.close"), L("tab.tearOff")};
  }
  QString localizedActionDescription(const QString& name) const override {
    if (name == L("tab.close")) return L("tab.close.named", text(QAccessible::Name));
    return name;
  }
  // A tab closed in the meantime or an unknown name does nothing. Tearing off only emits the
  // strip's signal, and its receiver does the move.
  void doAction(const QString& name) override {
    WorkspaceModel::Tab tab = row_ ? row_->tabById(id_) : nullptr;
    if (!tab) return;
    if (name == pressAction())
      row_->workspace()->activate(id_);
    else if (name == L("tab.close"))
      row_->workspace()->closeTab(tab.get());
    else if (name == L("tab.tearOff"))
      emit row_->strip()->tearOffRequested(tab.get());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TabStripRow> row_;
  QUuid id_;
};

class TabRowAccessible : public QAccessibleWidget {
 public:
  explicit TabRowAccessible(TabStripRow* row)
      : QAccessibleWidget(row, QAccessible::PageTabList), row_(row) {}
  ~TabRowAccessible() override {
    // Registered interfaces belong to Qt's cache and not to this object, so they are deleted by
    // identifier. Those of closed tabs stay registered until then.
    for (QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return int(row_->tabs().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& tabs = row_->tabs();
    if (index < 0 || index >= tabs.size()) return nullptr;
    const QUuid id = tabs[index]->id();
    // A tab keeps one interface wherever it stands: after two tabs swap places, child(0) returns
    // the one that child(1) gave before. indexOfChild() compares pointers and depends on this.
    auto found = children_.find(id);
    if (found != children_.end()) return QAccessible::accessibleInterface(*found);
    auto* tab = new TabAccessible(row_, id);
    children_.insert(id, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QString text(QAccessible::Text kind) const override {
    // Named apart from the All tabs button beside it.
    return kind == QAccessible::Name ? L("tab.list") : QAccessibleWidget::text(kind);
  }

 private:
  TabStripRow* row_;
  // Filled on demand by child(), which is const, hence mutable.
  mutable QHash<QUuid, QAccessible::Id> children_;
};

}  // namespace

QAccessibleInterface* tabRowFactory(const QString&, QObject* object) {
  // Qt offers the factory objects of other classes too; a null answer leaves them to other
  // factories.
  if (auto* row = dynamic_cast<TabStripRow*>(object)) return new TabRowAccessible(row);
  return nullptr;
}

}  // namespace tessary::tabs
