#include "Shell/OpenRouter.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tessary {

namespace {
// How often a waiting request looks whether the dialog has closed.
constexpr int modalPollMs = 100;
}  // namespace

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
  pending_.append(QStringList{});
  schedule();
}

void OpenRouter::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  const int delay = QApplication::activeModalWidget() ? modalPollMs : 0;
  QTimer::singleShot(delay, qApp, [this] {
    scheduled_ = false;
    deliverPending();
  });
}

void OpenRouter::deliverPending() {
  while (!pending_.isEmpty()) {
    if (QApplication::activeModalWidget()) {
      schedule();
      return;
    }
    const QStringList paths = pending_.takeFirst();
    if (deliver_) deliver_(paths);
  }
}

}  // namespace tessary
