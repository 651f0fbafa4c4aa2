// Requests from outside a window (files handed over by a later start, a plain request to show
// a window) wait while a modal dialog runs and are carried out, in arrival order, once it has
// closed: the dialog may be asking about the very document a file would replace.
//
// Main thread only.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

namespace tessary {

class OpenRouter {
 public:
  static OpenRouter& shared();

  // Where requests go: files to open, or none to show a window.
  using Deliver = std::function<void(const QStringList& paths)>;
  void setDeliver(Deliver deliver);

  // Where requests go in the program: files to the window that shows them or was active last;
  // with no document window they wait for a new one, which takes them when it comes on screen.
  // No files: the last active window comes forward, or a new one opens when there is none.
  static void toWindows(const QStringList& paths);

  void open(const QStringList& paths);
  void activate();
  int pendingCount() const { return int(pending_.size()); }
  // How often delivery found a modal dialog and waited; tests wait on it instead of the clock.
  int waitsForDialogs() const { return waits_; }

 private:
  void schedule();
  void deliverPending();

  Deliver deliver_;
  QList<QStringList> pending_;
  bool scheduled_ = false;
  int waits_ = 0;
};

}  // namespace tessary
