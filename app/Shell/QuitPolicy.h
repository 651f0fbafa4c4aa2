// When the application ends. Closing the last window ends it unless something still works
// without a window (a running batch, a service request, an enabled watched folder); those parts
// register here. Quitting asks about a running batch first, then about watched folders, then about
// each modified document in the order the documents were opened; the first refusal keeps everything
// as it was.
//
// Main thread only.
#pragma once

#include <QString>
#include <functional>

namespace tessary {

class QuitPolicy {
 public:
  // A reason to keep running with no window; `holds` answers whether it still does. A reason
  // registered again under the same name replaces the earlier one.
  static void keepRunningWhile(const QString& name, std::function<bool()> holds);
  static void forget(const QString& name);
  static bool anyReasonHolds();

  // Whether a batch is running, asked before quitting; the batch part installs it.
  static void setBatchRunning(std::function<bool()> running);
  // How many folders are being watched, asked before quitting; the watched folders install it.
  static void setFoldersWatched(std::function<int()> count);

  // The questions of quitting, in order; true when the application may end.
  static bool confirmQuit();
  // Quit chosen by the user: asks, then ends the event loop.
  static void requestQuit();

  // The last window has closed (or a reason has ended while none is open): ends the event loop
  // unless a reason holds. True when it ended it.
  static bool quitIfIdle();
  // Whether any window that counts for quitting is open: visible top-level windows.
  static bool anyWindowOpen();
  // From now on, a window that closes or hides while none other is open ends the program
  // (through quitIfIdle).
  static void quitWhenTheLastWindowCloses();
  // How the event loop is ended; tests watch it instead.
  static void setQuitAction(std::function<void()> quit);

  // Forgets every reason and the batch and folder checks; for tests.
  static void resetForTests();
};

}  // namespace tessary
