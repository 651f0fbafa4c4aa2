/*
 * Reads a file through POSIX calls in chunks until the end of input, and reports a failure as an
 * errno with no partial bytes. Readable things other than directories take the same path as
 * regular files.
 */
#include "Platform/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Platform/FilePath.h"

namespace tessary::platform {

std::optional<QByteArray> readWholeFile(const QString& path, int* error) {
  const auto fail = [error](int code) -> std::optional<QByteArray> {
    if (error) *error = code;
    return std::nullopt;
  };
  const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return fail(errno);
  if (S_ISDIR(status.st_mode)) return fail(EISDIR);
  QByteArray data;
  // The size is a hint that saves regrowth; the loop goes on to the real end, even when the file
  // has grown since.
  if (S_ISREG(status.st_mode)) data.reserve(qsizetype(status.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // errno is stored before `closer` closes the descriptor, which could change it.
    if (got < 0) return fail(errno);
    if (got == 0) break;
    data.append(chunk, got);
  }
  return data;
}

}  // namespace tessary::platform
