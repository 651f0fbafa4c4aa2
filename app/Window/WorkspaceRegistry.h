// The document windows of the process and where files from outside a window go: a file already
// open in any window has its tab brought forward; other files go to the last active window; with
// no window they wait in the open queue until a window comes on screen. Tabs torn off a window
// wait in the hand-off queue for the new window that adopts them.
//
// Main thread only. Windows are held weakly; a window that has gone is skipped.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "Document/WorkspaceModel.h"

namespace tessary {

class WorkspaceRegistry {
 public:
  static WorkspaceRegistry& shared();

  // A window came on screen: it is registered and becomes the last active one.
  void registerWorkspace(WorkspaceModel* workspace);
  // A window left the screen; another live window (or none) becomes the last active one.
  void unregister(WorkspaceModel* workspace);
  // The window was activated, its active tab changed or it was handed a file.
  void noteActive(WorkspaceModel* workspace);
  WorkspaceModel* lastActive() const;
  QList<WorkspaceModel*> liveWorkspaces() const;

  // Finds the file among every window's tabs (same file on disk, else equal paths): activates
  // that tab, brings its window to the front and answers true.
  bool focusExisting(const QString& path);
  // Opens the files in order in `target`: each already open file is brought forward; the first
  // other file opens in the active tab when it is empty, every other one in a new tab.
  void openMany(const QStringList& paths, WorkspaceModel* target);
  // openMany into the last active window; false when there is no window (nothing was done).
  bool openInFrontmost(const QStringList& paths);
  // The same file: same device and inode when both exist, else equal absolute paths.
  static bool sameFile(const QString& a, const QString& b);

 private:
  QList<QPointer<WorkspaceModel>> entries_;
  QPointer<WorkspaceModel> lastActive_;
};

// Files that arrived while no window could take them; the next window takes them all.
class ServiceOpenQueue {
 public:
  static ServiceOpenQueue& shared();
  void enqueue(const QStringList& paths);
  QStringList drainAll();
  bool isEmpty() const { return queue_.isEmpty(); }

 private:
  QStringList queue_;
};

// Tabs torn off a window, each waiting for the new window that adopts it.
class DetachedTabHandoff {
 public:
  static DetachedTabHandoff& shared();
  void enqueue(WorkspaceModel::Tab tab);
  WorkspaceModel::Tab takeFirst();
  bool isEmpty() const { return queue_.isEmpty(); }

 private:
  QList<WorkspaceModel::Tab> queue_;
};

}  // namespace tessary
