// The model of one document window: its tabs in strip order, the active one, whether any holds
// unsaved changes, and the window that shows them. It decides where an opened file goes (the
// active empty tab, a new tab, or the window that already shows it), keeps the one
// document-less tab, the home tab, at the left end, and never leaves a window without a tab.
//
// Main thread only. Each tab's unsaved-changes state reaches `anyModified()` on a later turn of
// the event loop, so that a tab may change inside its own operations without the workspace
// reacting in the middle of them.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>

#include "Document/DocumentModel.h"

namespace tessary {

class WorkspaceModel : public QObject {
  Q_OBJECT
 public:
  using Tab = std::shared_ptr<DocumentModel>;

  WorkspaceModel();
  ~WorkspaceModel() override;

  // ---- published state (each change emits changed()) ----
  const QList<Tab>& tabs() const { return tabs_; }
  QUuid activeID() const { return activeID_; }
  bool anyModified() const { return anyModified_; }

  // The tab whose id is activeID(), else the first one: never fails on a stale id.
  DocumentModel* active() const;
  Tab activeTab() const;
  int activeIndex() const;
  // One tab, and it holds no document.
  bool isSingleEmptyTab() const;
  // The tab holding this model, if it is one of this window's.
  Tab tabOf(const DocumentModel* doc) const;

  // The window that shows this workspace; set by its close guard, empty once it has gone.
  QWidget* hostWindow() const { return hostWindow_.data(); }
  void setHostWindow(QWidget* window) { hostWindow_ = window; }

  // Shows the home tab, moved to the left end, or makes one there.
  DocumentModel* newTab();
  // The window that already shows the file, else a new tab, or the active tab when it is empty.
  void openSmart(const QString& path);
  // A new tab at the right end; on failure the tabs stay and the active tab shows why.
  void openInNewTab(const QString& path);
  // A tab torn off another window; the lone home tab gives way to it.
  void adopt(Tab doc);
  // Takes the tab out without asking about unsaved changes; the caller gets it, unchanged.
  Tab detach(DocumentModel* doc);
  // Asks about unsaved changes, then removes the tab.
  void closeTab(DocumentModel* doc);
  void moveTab(const QUuid& id, int toIndex);
  void nextTab();
  void prevTab();
  void activate(const QUuid& id);

  // How a file already open in any window is found and brought forward (the window registry
  // installs it); answers whether it was found. Without one, nothing is found.
  using FocusExisting = std::function<bool(const QString& path)>;
  static void setFocusExisting(FocusExisting focus);

 signals:
  // Some published member changed.
  void changed();

 private:
  struct Subscription {
    QMetaObject::Connection connection;
    bool lastModified = false;
  };

  void subscribe(const Tab& doc);
  void unsubscribe(const QUuid& id);
  void scheduleRecompute();
  void recomputeModified();
  void removeTab(const QUuid& id);
  int indexOf(const QUuid& id) const;
  void setTabs(QList<Tab> tabs);
  void setActiveID(const QUuid& id);
  // After removing the tab that stood at `index`: a fresh tab when none is left, else the
  // neighbour that took its place becomes active if it was.
  void afterRemoval(int index, bool wasActive);
  static void normalizeHome(QList<Tab>& tabs);
  static bool isEmpty(const Tab& doc) { return !doc->pdfDocument(); }

  QList<Tab> tabs_;
  QUuid activeID_;
  bool anyModified_ = false;
  QPointer<QWidget> hostWindow_;
  QHash<QUuid, Subscription> subscriptions_;
};

}  // namespace tessary
