/*
 * Holds requests in a queue and hands them on from the event loop, never straight from open() or
 * activate(). Both add to the queue and call schedule(); its timer runs deliverPending(), which
 * schedules again while a modal dialog is up.
 */
#include "Shell/OpenRouter.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Platform/Desktop.h"
#include "Window/DocumentWindow.h"
#include "Window/Scenes.h"
#include "Window/WorkspaceRegistry.h"

namespace tessary {

namespace {

// How often a waiting request looks whether the dialog has closed.
constexpr int modalPollMs = 100;
constexpr const char* mainScene = "tessary-main";

// The window that shows the last active workspace, or the newest document window.
QWidget* frontmostDocumentWindow() {
  // A last active workspace without a host window falls through to the newest window.
  if (WorkspaceModel* last = WorkspaceRegistry::shared().lastActive()) {
    if (QWidget* host = last->hostWindow()) return host;
  }
  const auto windows = DocumentWindow::all();
  return windows.isEmpty() ? nullptr : windows.last();
}

}  // namespace

void OpenRouter::toWindows(const QStringList& paths) {
  if (paths.isEmpty()) {
    if (QWidget* window = frontmostDocumentWindow()) {
      platform::Desktop::activateWindow(window);
    } else {
      Scenes::open(QString::fromLatin1(mainScene));
    }
    return;
  }
  if (WorkspaceRegistry::shared().openInFrontmost(paths)) {
    if (QWidget* window = frontmostDocumentWindow()) platform::Desktop::activateWindow(window);
    return;
  }
  // Queued before the window is opened, so the paths are there for it to take.
  ServiceOpenQueue::shared().enqueue(paths);
  Scenes::open(QString::fromLatin1(mainScene));
}

OpenRouter& OpenRouter::shared() {
  static OpenRouter router;
  return router;
}

void OpenRouter::setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

void OpenRouter::open(const QStringList& paths) {
  if (paths.isEmpty()) return;
  pending_.append(paths);
  schedule();
}

void OpenRouter::activate() {
  // An empty list stands for a request to show a window.
  pending_.append(QStringList{});
  schedule();
}

void OpenRouter::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  const int delay = QApplication::activeModalWidget() ? modalPollMs : 0;
  QTimer::singleShot(delay, qApp, [this] {
    // Cleared first, as deliverPending() may need to schedule again.
    scheduled_ = false;
    deliverPending();
  });
}

void OpenRouter::deliverPending() {
  while (!pending_.isEmpty()) {
    // Checked before each request, since carrying out the previous one may have opened a dialog.
    if (QApplication::activeModalWidget()) {
      ++waits_;
      schedule();
      return;
    }
    const QStringList paths = pending_.takeFirst();
    if (deliver_) deliver_(paths);
  }
}

}  // namespace tessary
