/*
 * Watches one directory through inotify and sums up what happened as two flags, changed and gone.
 * `wait` sleeps on the watch and on an eventfd together, so that `wake` can end the sleep early
 * from elsewhere. Both descriptors are non-blocking, which the loops that read until nothing is
 * left depend on.
 */
#include "Platform/DirectoryEvents.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Platform/FilePath.h"

namespace tessary::platform {

namespace {

constexpr uint32_t entryEvents =
    IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
constexpr uint32_t selfEvents = IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

DirectoryEvents::DirectoryEvents(const QString& path) {
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_ < 0 || wake_ < 0) {
    error_ = errno;
    return;
  }
  // IN_ONLYDIR makes this fail for a path that is not a directory.
  watch_ = ::inotify_add_watch(inotify_, nativePath(path).constData(),
                               entryEvents | selfEvents | IN_ONLYDIR);
  if (watch_ < 0) error_ = errno;
}

DirectoryEvents::~DirectoryEvents() {
  if (inotify_ >= 0) ::close(inotify_);
  if (wake_ >= 0) ::close(wake_);
}

void DirectoryEvents::drainWake() {
  uint64_t count = 0;
  // One read takes the whole count and resets it; the next fails and ends the loop.
  while (::read(wake_, &count, sizeof count) > 0) {
  }
}

void DirectoryEvents::wake() {
  if (wake_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void DirectoryEvents::pause(int milliseconds) {
  if (wake_ < 0) return;
  pollfd fds{wake_, POLLIN, 0};
  while (::poll(&fds, 1, milliseconds) < 0 && errno == EINTR) {
  }
}

DirectoryEvents::Events DirectoryEvents::wait(int timeoutMs) {
  Events events;
  if (!isOpen()) {
    pause(timeoutMs);
    return events;
  }
  pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_, POLLIN, 0}};
  int ready = 0;
  while ((ready = ::poll(fds, 2, timeoutMs)) < 0 && errno == EINTR) {
  }
  // A timeout or a failed poll gives the same empty result.
  if (ready <= 0) return events;
  if (fds[1].revents) drainWake();
  if (!fds[0].revents) return events;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t offset = 0; offset < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      // Records vary in length: the fixed header is followed by `len` bytes of name, so a 16-byte
      // header with `len` 16 advances by 32.
      offset += ssize_t(sizeof(inotify_event) + event->len);
      // After these the watch no longer stands for the directory at its path.
      if (event->mask & (selfEvents | IN_UNMOUNT | IN_IGNORED)) {
        events.gone = true;
        continue;
      }
      // Events were lost: everything may have changed.
      if (event->mask & IN_Q_OVERFLOW) events.changed = true;
      if (event->mask & entryEvents) events.changed = true;
    }
  }
  return events;
}

}  // namespace tessary::platform
