/*
 * Holds a window's tabs as shared handles and names the active one by id. Opening, adopting and
 * moving work on a copy of the list and publish it through setters that emit changed() only on a
 * difference; removals edit the fields directly and let afterRemoval() announce them. Tabs are
 * subscribed by id on entry and unsubscribed on leaving, and a flip of their modified state queues
 * a recount of the window's own flag.
 */
#include "Document/WorkspaceModel.h"

#include <algorithm>
#include <utility>

namespace tessary {

namespace {

// One function for the whole process, shared by the workspaces; empty until installed, so
// openSmart() tests it before calling.
WorkspaceModel::FocusExisting& focusExisting() {
  static WorkspaceModel::FocusExisting focus;
  return focus;
}

}  // namespace

void WorkspaceModel::setFocusExisting(FocusExisting focus) { focusExisting() = std::move(focus); }

WorkspaceModel::WorkspaceModel() {
  Tab home = std::make_shared<DocumentModel>();
  tabs_ = {home};
  activeID_ = home->id();
  subscribe(home);
}

// Members are destroyed before the QObject base drops its connections, so a signal sent while the
// tabs are released would otherwise reach a lambda that reads a destroyed table.
WorkspaceModel::~WorkspaceModel() {
  for (const Subscription& subscription : std::as_const(subscriptions_))
    disconnect(subscription.connection);
}

// ---- readers ----

int WorkspaceModel::indexOf(const QUuid& id) const {
  for (int i = 0; i < tabs_.size(); ++i)
    if (tabs_[i]->id() == id) return i;
  return -1;
}

// The fallback to the first tab relies on the list never being empty, which the constructor and
// afterRemoval() ensure.
WorkspaceModel::Tab WorkspaceModel::activeTab() const {
  const int index = indexOf(activeID_);
  return index >= 0 ? tabs_[index] : tabs_.first();
}

DocumentModel* WorkspaceModel::active() const { return activeTab().get(); }

int WorkspaceModel::activeIndex() const { return std::max(0, indexOf(activeID_)); }

bool WorkspaceModel::isSingleEmptyTab() const {
  return tabs_.size() == 1 && isEmpty(tabs_.first());
}

WorkspaceModel::Tab WorkspaceModel::tabOf(const DocumentModel* doc) const {
  for (const Tab& tab : tabs_)
    if (tab.get() == doc) return tab;
  return {};
}

// ---- published writers: assign only what differs ----

void WorkspaceModel::setTabs(QList<Tab> tabs) {
  // Handles compare by address, so the same models in the same order count as no change.
  if (tabs == tabs_) return;
  tabs_ = std::move(tabs);
  emit changed();
}

// Does not check that the id is in the list; callers publish the list first.
void WorkspaceModel::setActiveID(const QUuid& id) {
  if (id == activeID_) return;
  activeID_ = id;
  emit changed();
}

// ---- unsaved-changes tracking ----

void WorkspaceModel::subscribe(const Tab& doc) {
  // Overwriting an entry would lose its connection handle and leave the old connection live.
  unsubscribe(doc->id());
  Subscription subscription;
  subscription.lastModified = doc->isModified();
  QPointer<DocumentModel> weakDoc = doc.get();
  const QUuid id = doc->id();
  // The capture is weak because a strong handle, stored in the document's own connection, would
  // keep the document alive.
  subscription.connection = connect(doc.get(), &DocumentModel::changed, this, [this, weakDoc, id] {
    auto found = subscriptions_.find(id);
    if (!weakDoc || found == subscriptions_.end()) return;
    // Starting unmodified, signals that find false, true, true queue one recount.
    if (found->lastModified == weakDoc->isModified()) return;
    found->lastModified = weakDoc->isModified();
    scheduleRecompute();
  });
  subscriptions_.insert(id, subscription);
  // The current value counts as a delivery of its own.
  scheduleRecompute();
}

void WorkspaceModel::unsubscribe(const QUuid& id) {
  auto found = subscriptions_.find(id);
  if (found == subscriptions_.end()) return;
  disconnect(found->connection);
  subscriptions_.erase(found);
}

void WorkspaceModel::scheduleRecompute() {
  QMetaObject::invokeMethod(this, &WorkspaceModel::recomputeModified, Qt::QueuedConnection);
}

// Reads the tabs as they are now, so several queued calls are harmless: the later ones find
// nothing changed.
void WorkspaceModel::recomputeModified() {
  const bool modified =
      std::any_of(tabs_.cbegin(), tabs_.cend(), [](const Tab& tab) { return tab->isModified(); });
  if (modified == anyModified_) return;
  anyModified_ = modified;
  emit changed();
}

// ---- operations ----

DocumentModel* WorkspaceModel::newTab() {
  QList<Tab> tabs = tabs_;
  // An existing home tab is reused with its subscription; the handle is copied out before erase()
  // invalidates the iterator.
  auto home = std::find_if(tabs.begin(), tabs.end(), isEmpty);
  Tab shown;
  if (home != tabs.end()) {
    shown = *home;
    tabs.erase(home);
  } else {
    shown = std::make_shared<DocumentModel>();
    subscribe(shown);
  }
  tabs.prepend(shown);
  setTabs(std::move(tabs));
  setActiveID(shown->id());
  return shown.get();
}

void WorkspaceModel::openSmart(const QString& path) {
  if (const FocusExisting& focus = focusExisting(); focus && focus(path)) return;
  // The tab is held through the open, which may run a modal password question.
  const Tab target = activeTab();
  if (!isEmpty(target)) {
    openInNewTab(path);
    return;
  }
  target->openFile(path);
}

void WorkspaceModel::openInNewTab(const QString& path) {
  Tab doc = std::make_shared<DocumentModel>();
  // Opened before it joins the list, so a failed or cancelled open has nothing to undo.
  doc->openFile(path);
  if (isEmpty(doc)) {
    // Its failure, which names the file, is shown where the user is; a cancelled password
    // question is no failure.
    if (doc->statusMessage().kind() == ToolRunState::Kind::failure)
      activeTab()->setStatusMessage(doc->statusMessage());
    return;
  }
  subscribe(doc);
  setTabs(QList<Tab>(tabs_) << doc);
  setActiveID(doc->id());
}

void WorkspaceModel::adopt(Tab doc) {
  if (!doc) return;
  if (indexOf(doc->id()) >= 0) {
    setActiveID(doc->id());
    return;
  }
  subscribe(doc);
  if (isSingleEmptyTab()) {
    // Must come before setTabs(), after which the replaced home tab can no longer be reached
    // through the list.
    unsubscribe(tabs_.first()->id());
    setTabs({doc});
  } else {
    QList<Tab> tabs = tabs_;
    tabs << doc;
    normalizeHome(tabs);
    setTabs(std::move(tabs));
  }
  setActiveID(doc->id());
  // Brings anyModified() up to date before returning, without waiting for the queued recount.
  recomputeModified();
}

// Expects the tab to be out of the list already. With A, B, C, removing active C at 2 gives min(2,
// 1) = 1, so B; removing active A at 0 also gives B. Setting the fields directly lets one signal
// cover list and id.
void WorkspaceModel::afterRemoval(int index, bool wasActive) {
  if (tabs_.isEmpty()) {
    Tab fresh = std::make_shared<DocumentModel>();
    subscribe(fresh);
    tabs_ = {fresh};
    activeID_ = fresh->id();
  } else if (wasActive) {
    activeID_ = tabs_[std::min(index, int(tabs_.size()) - 1)]->id();
  }
  emit changed();
}

WorkspaceModel::Tab WorkspaceModel::detach(DocumentModel* doc) {
  if (!doc) return {};
  const QUuid id = doc->id();
  const int index = indexOf(id);
  if (index < 0) return tabOf(doc);
  unsubscribe(id);
  const bool wasActive = id == activeID_;
  Tab detached = tabs_.takeAt(index);
  afterRemoval(index, wasActive);
  recomputeModified();
  return detached;
}

void WorkspaceModel::removeTab(const QUuid& id) {
  const int index = indexOf(id);
  // The tab may have left the list while its question was open.
  if (index < 0) return;
  unsubscribe(id);
  const bool wasActive = id == activeID_;
  // Released only once the list no longer holds it.
  const Tab removed = tabs_.takeAt(index);
  afterRemoval(index, wasActive);
  recomputeModified();
}

void WorkspaceModel::closeTab(DocumentModel* doc) {
  // Held strongly while its question runs: the window may drop it meanwhile, and the question
  // is that model's own call.
  const Tab tab = tabOf(doc);
  if (!tab) return;
  // The callback may outlive the workspace, so it holds a weak pointer and an id.
  QPointer<WorkspaceModel> workspace = this;
  const QUuid id = tab->id();
  tab->confirmDiscardIfNeeded({}, [workspace, id] {
    if (workspace) workspace->removeTab(id);
  });
}

void WorkspaceModel::moveTab(const QUuid& id, int toIndex) {
  const int index = indexOf(id);
  if (index < 0) return;
  QList<Tab> tabs = tabs_;
  Tab moved = tabs.takeAt(index);
  // The target counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
  tabs.insert(std::clamp(toIndex, 0, int(tabs.size())), moved);
  normalizeHome(tabs);
  setTabs(std::move(tabs));
}

void WorkspaceModel::nextTab() {
  if (tabs_.size() < 2) return;
  setActiveID(tabs_[(activeIndex() + 1) % tabs_.size()]->id());
}

void WorkspaceModel::prevTab() {
  if (tabs_.size() < 2) return;
  // Adding the size avoids a negative index: from 0 of 3, (0 + 3 - 1) % 3 = 2.
  setActiveID(tabs_[(activeIndex() + tabs_.size() - 1) % tabs_.size()]->id());
}

void WorkspaceModel::activate(const QUuid& id) {
  if (indexOf(id) >= 0) setActiveID(id);
}

// Moves only the first empty tab; the others keep their order.
void WorkspaceModel::normalizeHome(QList<Tab>& tabs) {
  auto home = std::find_if(tabs.begin(), tabs.end(), isEmpty);
  if (home == tabs.end() || home == tabs.begin()) return;
  Tab moved = *home;
  tabs.erase(home);
  tabs.prepend(moved);
}

}  // namespace tessary
