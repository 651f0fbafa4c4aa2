// Changes among one directory's entries, from an inotify instance of its own.
//
// The directory is not held open: the kernel watch does not keep its volume busy, and the
// directory's going away (deleted, moved, renamed, its volume unmounted) is reported as such.
// One thread waits on it; `wake` may be called from any other.
#pragma once

#include <QString>

namespace tessary::platform {

class DirectoryEvents {
 public:
  explicit DirectoryEvents(const QString& path);
  ~DirectoryEvents();
  DirectoryEvents(const DirectoryEvents&) = delete;
  DirectoryEvents& operator=(const DirectoryEvents&) = delete;

  // Whether the watch was set up; when not, `error` holds the errno.
  bool isOpen() const { return inotify_ >= 0 && watch_ >= 0; }
  int error() const { return error_; }

  struct Events {
    // The directory itself was deleted, moved or renamed, or its volume went away.
    bool gone = false;
    // Some entry was created, written, removed or renamed.
    bool changed = false;
  };
  // Waits up to `timeoutMs` (-1: without end) for events or a wake, and reads all pending events.
  Events wait(int timeoutMs);
  // Sleeps up to `milliseconds`, leaving events pending; returns early on a wake.
  void pause(int milliseconds);
  // Ends the current or next wait or pause at once.
  void wake();

 private:
  void drainWake();

  int inotify_ = -1;
  int watch_ = -1;
  int wake_ = -1;
  int error_ = 0;
};

}  // namespace tessary::platform
