// A writer that stops for good in the middle of its output, so that a test can kill it there.
//
//   interrupted_writer new|replace TARGET [named]
//
// Writes 1 MiB to TARGET (a folder for "new", the file for "replace"), says "writing" on its
// standard output once half of it is written and then waits to be killed. "named" stands for
// a file system without unnamed files.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>

#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const bool replace = std::strcmp(argv[1], "replace") == 0;
  const QString target = tessary::platform::pathFromNative(argv[2]);
  tessary::FileSystemCalls calls = tessary::FileSystemCalls::system();
  if (argc > 3 && std::strcmp(argv[3], "named") == 0) {
    auto real = calls.openAt;
    calls.openAt = [real](int dir, const char* name, int flags, mode_t mode) {
      if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
      }
      return real(dir, name, flags, mode);
    };
  }
  auto real = calls.write;
  calls.write = [real](int fd, const void* data, size_t size) -> ssize_t {
    const ssize_t written = real(fd, data, size / 2);
    ::write(STDOUT_FILENO, "writing\n", 8);
    for (;;) ::pause();
    return written;
  };
  const auto bytes = tessary::EngineBytes::fromByteArray(QByteArray(1 << 20, 'n'));
  if (replace)
    return tessary::ServiceOutput::writeReplacingSafely(target, bytes, calls).ok() ? 0 : 1;
  return tessary::ServiceOutput::writeNew(target, "out.pdf", bytes, calls).ok() ? 0 : 1;
}
