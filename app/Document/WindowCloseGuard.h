// Stands between a document window and its close button: the window shows the edited mark while
// any tab has unsaved changes, and closing it asks about each modified tab, in tab order, before
// the window goes. It also tells the workspace which window shows it.
//
// In Qt the close event is both the question and the notice of closing, so the window's own
// close handling still runs whenever the guard lets the window go.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Document/WorkspaceModel.h"

namespace tessary {

class WindowCloseGuard : public QObject {
  Q_OBJECT
 public:
  // Guards `workspace`; owned by `parent` (normally the window's content).
  explicit WindowCloseGuard(WorkspaceModel* workspace, QObject* parent = nullptr);
  ~WindowCloseGuard() override;

  // Puts the guard on `window`, leaving the window it guarded before; installing on the same
  // window again changes nothing. The edited mark follows on a later turn of the event loop.
  void install(QWidget* window);
  QWidget* installedWindow() const { return window_.data(); }

  // The close decision: true lets the window go. Asks about every modified tab in tab order and
  // stops at the first refusal (cancel, or a save that left the document modified).
  bool shouldClose();

  // While set, every guard lets its window go without asking: quitting has already asked about
  // each document, and the windows close as the program ends.
  static void setQuitAnswered(bool answered);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleSyncDirty();
  void syncDirty();

  QPointer<WorkspaceModel> workspace_;
  QPointer<QWidget> window_;
};

}  // namespace tessary
