/*
 * Decides when the process ends. A user's request goes through requestQuit(), which asks about
 * running work and unsaved documents first; a window going away leads to quitIfIdle(), which asks
 * nothing and quits only with no window open and no reason to stay. Both end in quitNow() and
 * share one State, filled by callbacks that other parts register.
 */
#include "Shell/QuitPolicy.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "Document/DocumentModel.h"
#include "Document/WindowCloseGuard.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"

namespace tessary {

namespace {

struct State {
  std::map<QString, std::function<bool()>> reasons;
  std::function<bool()> batchRunning;
  std::function<int()> foldersWatched;
  std::function<void()> quit;
};

State& state() {
  static State instance;
  return instance;
}

void quitNow() {
  // A registered quit action replaces Qt's own quit.
  if (state().quit) {
    state().quit();
  } else {
    QCoreApplication::quit();
  }
}

// Watches top-level windows going away; the check runs once the closing has finished.
class LastWindowWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // pending_ merges several windows hidden in one go into a single check.
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        QuitPolicy::quitIfIdle();
      });
    }
    return false;
  }

 private:
  bool pending_ = false;
};

}  // namespace

void QuitPolicy::quitWhenTheLastWindowCloses() {
  static LastWindowWatch* watch = nullptr;
  if (watch) return;
  watch = new LastWindowWatch(qApp);
  qApp->installEventFilter(watch);
}

void QuitPolicy::setQuitAction(std::function<void()> quit) { state().quit = std::move(quit); }

void QuitPolicy::keepRunningWhile(const QString& name, std::function<bool()> holds) {
  // Registering a name again replaces its earlier callback.
  state().reasons[name] = std::move(holds);
}

void QuitPolicy::forget(const QString& name) { state().reasons.erase(name); }

bool QuitPolicy::anyReasonHolds() {
  for (const auto& [name, holds] : state().reasons) {
    if (holds && holds()) return true;
  }
  return false;
}

void QuitPolicy::setBatchRunning(std::function<bool()> running) {
  state().batchRunning = std::move(running);
}

void QuitPolicy::setFoldersWatched(std::function<int()> count) {
  state().foldersWatched = std::move(count);
}

// Asks in turn about the batch, the watched folders and each modified document; the first refusal
// ends it with false.
bool QuitPolicy::confirmQuit() {
  if (state().batchRunning && state().batchRunning()) {
    platform::Alert alert;
    alert.style = platform::Alert::Style::warning;
    alert.message = L("quit.batchRunning.title");
    alert.informativeText = L("quit.batchRunning.message");
    alert.buttons = {L("Cancelar"), L("quit.batchRunning.quit")};
    alert.escapeButton = 0;
    // Button 1 is the quit button; Cancel is 0, and Escape counts as Cancel.
    if (platform::Alerts::run(alert).button != 1) return false;
  }
  if (const int watched = state().foldersWatched ? state().foldersWatched() : 0; watched > 0) {
    platform::Alert alert;
    alert.style = platform::Alert::Style::warning;
    alert.message = L("quit.watching.title");
    alert.informativeText = L("quit.watching.message", watched);
    alert.buttons = {L("Cancelar"), L("quit.watching.quit")};
    alert.escapeButton = 0;
    if (platform::Alerts::run(alert).button != 1) return false;
  }
  // Each question runs the event loop, which may close documents: hold them weakly and skip
  // those that have gone.
  QList<QPointer<DocumentModel>> modified;
  for (DocumentModel* doc : DocumentModel::modifiedInstances()) modified.append(doc);
  for (const QPointer<DocumentModel>& doc : modified) {
    // Tested again because an earlier question may have led to this document being saved or
    // closed.
    if (!doc || !doc->isModified()) continue;
    bool proceed = false;
    // The callback writes to a local variable, so it has to run before this call returns; if it
    // does not, the quit is called off.
    doc->confirmDiscardIfNeeded({}, [&proceed] { proceed = true; });
    if (!proceed) return false;
  }
  return true;
}

void QuitPolicy::requestQuit() {
  if (!confirmQuit()) return;
  // Ending the event loop closes every window, and each would ask its questions again.
  WindowCloseGuard::setQuitAnswered(true);
  quitNow();
  WindowCloseGuard::setQuitAnswered(false);
}

// Popups, tooltips and windows without WA_QuitOnClose do not keep the program running.
bool QuitPolicy::anyWindowOpen() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isWindow() && widget->windowType() != Qt::Popup &&
        widget->windowType() != Qt::ToolTip && widget->testAttribute(Qt::WA_QuitOnClose))
      return true;
  }
  return false;
}

bool QuitPolicy::quitIfIdle() {
  // Hidden windows do not count, so work without a window needs a reason from keepRunningWhile().
  if (anyWindowOpen() || anyReasonHolds()) return false;
  quitNow();
  return true;
}

// Clears the callbacks; an installed window watch stays.
void QuitPolicy::resetForTests() {
  state().reasons.clear();
  state().batchRunning = {};
  state().foldersWatched = {};
  state().quit = {};
}

}  // namespace tessary
