/*
 * Keeps a list of weak pointers to the open workspaces, plus the last active one, and uses them to
 * decide where a file goes. Opening several files runs each path through focusExisting first and
 * only then into a tab of the target. Opening can run long enough for a window to close, so
 * targets are held weakly across it. The two queues are plain process-wide holding places, emptied
 * by their callers.
 */
#include "Window/WorkspaceRegistry.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Platform/FilePath.h"

namespace tessary {

namespace {

// The path made absolute and clean, with its symbolic links resolved when the file exists.
QString resolved(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist; "/a/../b/x.pdf" then becomes
  // "/b/x.pdf".
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void bringForward(QWidget* window) {
  if (!window) return;
  // Raising a minimized window does not restore it.
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace

WorkspaceRegistry& WorkspaceRegistry::shared() {
  // Made on first use and not deleted, so it can still be called while the process shuts down. The
  // hook below is installed once, with it.
  static WorkspaceRegistry* registry = [] {
    auto* made = new WorkspaceRegistry;
    // Opening a file from any window looks through every window first.
    WorkspaceModel::setFocusExisting(
        [](const QString& path) { return WorkspaceRegistry::shared().focusExisting(path); });
    return made;
  }();
  return *registry;
}

void WorkspaceRegistry::registerWorkspace(WorkspaceModel* workspace) {
  if (!workspace) return;
  // Removing an earlier entry keeps the list free of duplicates and moves the workspace to the
  // end: A, B becomes B, A when A registers again.
  entries_.removeIf([workspace](const QPointer<WorkspaceModel>& entry) {
    return !entry || entry.data() == workspace;
  });
  entries_.append(workspace);
  lastActive_ = workspace;
}

void WorkspaceRegistry::unregister(WorkspaceModel* workspace) {
  entries_.removeIf([workspace](const QPointer<WorkspaceModel>& entry) {
    return !entry || entry.data() == workspace;
  });
  if (!lastActive_ || lastActive_.data() == workspace) {
    // Falls back to the earliest registered window left: with A, B, C and C leaving as the last
    // active, A takes over.
    const QList<WorkspaceModel*> live = liveWorkspaces();
    lastActive_ = live.isEmpty() ? nullptr : live.first();
  }
}

void WorkspaceRegistry::noteActive(WorkspaceModel* workspace) {
  if (workspace) lastActive_ = workspace;
}

WorkspaceModel* WorkspaceRegistry::lastActive() const { return lastActive_.data(); }

QList<WorkspaceModel*> WorkspaceRegistry::liveWorkspaces() const {
  QList<WorkspaceModel*> live;
  for (const QPointer<WorkspaceModel>& entry : entries_)
    if (entry) live << entry.data();
  return live;
}

bool WorkspaceRegistry::focusExisting(const QString& path) {
  // Walks a copy of the list, since activating a tab or window may run code that changes entries_.
  // The first match in registration order wins.
  for (WorkspaceModel* workspace : liveWorkspaces()) {
    for (const WorkspaceModel::Tab& tab : workspace->tabs()) {
      const std::optional<QString>& file = tab->fileURL();
      if (!file || !sameFile(*file, path)) continue;
      workspace->activate(tab->id());
      bringForward(workspace->hostWindow());
      lastActive_ = workspace;
      return true;
    }
  }
  return false;
}

void WorkspaceRegistry::openMany(const QStringList& paths, WorkspaceModel* target) {
  if (!target) return;
  QPointer<WorkspaceModel> guarded = target;
  bool first = true;
  for (const QString& path : paths) {
    // Opening may ask for a password: the window can go while the question is up.
    if (!guarded) return;
    // Only the first path in the list may fill an empty active tab, whatever becomes of it. With
    // two new files, the first fills that tab and the second gets its own, even if the first
    // failed to open.
    const bool mayFillActive = first;
    first = false;
    if (focusExisting(path)) continue;
    const WorkspaceModel::Tab active = guarded->activeTab();
    if (mayFillActive && !active->pdfDocument()) {
      active->openFile(path);
    } else {
      guarded->openInNewTab(path);
    }
  }
}

bool WorkspaceRegistry::openInFrontmost(const QStringList& paths) {
  WorkspaceModel* target = lastActive_.data();
  if (!target) {
    const QList<WorkspaceModel*> live = liveWorkspaces();
    if (!live.isEmpty()) target = live.first();
  }
  if (!target) return false;
  QPointer<WorkspaceModel> guarded = target;
  openMany(paths, target);
  // focusExisting may have made another window the last active one; the target takes that place
  // back if it still exists.
  if (guarded) lastActive_ = guarded;
  return true;
}

bool WorkspaceRegistry::sameFile(const QString& a, const QString& b) {
  const QString left = resolved(a);
  const QString right = resolved(b);
  if (left == right) return true;
  // Different paths can still name one file, as hard links do, so device and inode decide. If
  // either file cannot be examined, they count as different.
  struct stat leftStat {};
  struct stat rightStat {};
  if (::stat(platform::nativePath(left).constData(), &leftStat) != 0 ||
      ::stat(platform::nativePath(right).constData(), &rightStat) != 0)
    return false;
  return leftStat.st_dev == rightStat.st_dev && leftStat.st_ino == rightStat.st_ino;
}

// ---- queues ----

ServiceOpenQueue& ServiceOpenQueue::shared() {
  static ServiceOpenQueue queue;
  return queue;
}

void ServiceOpenQueue::enqueue(const QStringList& paths) { queue_ << paths; }

// Empties the queue in the same step, so files that arrive while the caller opens these form a new
// batch.
QStringList ServiceOpenQueue::drainAll() { return std::exchange(queue_, {}); }

DetachedTabHandoff& DetachedTabHandoff::shared() {
  static DetachedTabHandoff handoff;
  return handoff;
}

void DetachedTabHandoff::enqueue(WorkspaceModel::Tab tab) {
  // Null tabs are kept out, so a null from takeFirst can only mean that the queue is empty.
  if (tab) queue_.append(std::move(tab));
}

WorkspaceModel::Tab DetachedTabHandoff::takeFirst() {
  return queue_.isEmpty() ? WorkspaceModel::Tab{} : queue_.takeFirst();
}

}  // namespace tessary
