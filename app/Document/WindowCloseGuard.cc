#include "Document/WindowCloseGuard.h"

#include <QCloseEvent>
#include <QEvent>

namespace tessary {

namespace {

bool quitAnswered = false;

}  // namespace

void WindowCloseGuard::setQuitAnswered(bool answered) { quitAnswered = answered; }

WindowCloseGuard::WindowCloseGuard(WorkspaceModel* workspace, QObject* parent)
    : QObject(parent), workspace_(workspace) {
  if (workspace)
    connect(workspace, &WorkspaceModel::changed, this, &WindowCloseGuard::scheduleSyncDirty);
}

WindowCloseGuard::~WindowCloseGuard() {
  if (window_) window_->removeEventFilter(this);
}

void WindowCloseGuard::install(QWidget* window) {
  if (!window || window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  window->installEventFilter(this);
  if (workspace_) workspace_->setHostWindow(window);
  scheduleSyncDirty();
}

void WindowCloseGuard::scheduleSyncDirty() {
  QMetaObject::invokeMethod(this, &WindowCloseGuard::syncDirty, Qt::QueuedConnection);
}

void WindowCloseGuard::syncDirty() {
  if (window_ && workspace_) window_->setWindowModified(workspace_->anyModified());
}

bool WindowCloseGuard::shouldClose() {
  // The tabs are asked themselves: the workspace's summary follows them a turn late, and a tab
  // changed just before the close must not slip through.
  if (!workspace_ || quitAnswered) return true;
  // A copy, holding every tab: the questions are modal and the list may change meanwhile.
  const QList<WorkspaceModel::Tab> tabs = workspace_->tabs();
  for (const WorkspaceModel::Tab& tab : tabs) {
    if (!tab->isModified()) continue;
    bool proceed = false;
    tab->confirmDiscardIfNeeded({}, [&proceed] { proceed = true; });
    if (!proceed) return false;
  }
  return true;
}

bool WindowCloseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.data() || event->type() != QEvent::Close) return false;
  if (shouldClose()) return false;  // the window's own close handling decides the rest
  event->ignore();
  return true;
}

}  // namespace tessary
