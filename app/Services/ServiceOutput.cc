#include "Services/ServiceOutput.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Alerts.h"
#include "Platform/Desktop.h"
#include "Platform/FilePath.h"

namespace tessary {

namespace {

using Step = WriteFailure::Step;

// Beyond this many taken names something else is wrong with the folder.
constexpr int kLastNumber = 9999;

WriteOutcome failed(Step step, int error) { return {QString(), WriteFailure{step, error}}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

int openFolder(const FileSystemCalls& fs, const QString& folder) {
  return fs.openAt(AT_FDCWD, platform::nativePath(folder).constData(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
}

// 0 or the errno of the failing write.
int writeAll(const FileSystemCalls& fs, int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t written = fs.write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;  // would loop for ever
    data += written;
    size -= size_t(written);
  }
  return 0;
}

const QByteArray kTemporaryPrefix = ".tessary-";
const QByteArray kTemporarySuffix = ".part";

QByteArray randomTemporaryName() {
  return kTemporaryPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
         kTemporarySuffix;
}

// Unnamed files are published through their /proc link; without /proc they could not be.
bool unnamedFilesCanBeLinked() {
  static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
  return usable;
}

// Named temporaries left by a writer that died: ours (the prefix, our user) and no longer
// locked by a live writer, which holds its lock until the file has its final name.
void removeLeftovers(int folder) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith(kTemporaryPrefix) || !name.endsWith(kTemporarySuffix)) continue;
    const int fd = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(folder, entry->d_name, 0);
    }
    ::close(fd);
  }
}

// The file being written before it gets its name: unnamed where the file system allows, else a
// hidden locked one. Removed unless published.
class Temporary {
 public:
  Temporary(const FileSystemCalls& fs, int folder) : fs_(fs), folder_(folder) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!name_.isEmpty()) fs_.unlinkAt(folder_, name_.constData());
    if (fd_ >= 0) ::close(fd_);
  }

  // 0 or the errno of the failure.
  int create(mode_t mode) {
    // Also where unnamed files work: a temporary gets a name for the instant of a replace, and
    // older writers named theirs throughout.
    removeLeftovers(folder_);
    if (unnamedFilesCanBeLinked()) {
      fd_ = fs_.openAt(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd_ >= 0) return 0;
      // Only a file system without unnamed files falls back; any other refusal is the folder's.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QByteArray name = randomTemporaryName();
      fd_ = fs_.openAt(folder_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0) {
        name_ = name;
        ::flock(fd_, LOCK_EX);
        return 0;
      }
      if (errno != EEXIST) break;
    }
    return errno;
  }

  int fd() const { return fd_; }

  // Gives it the name `target` unless that is taken: 0 or an errno (EEXIST when taken).
  int publishWithoutReplacing(const QByteArray& target) {
    if (name_.isEmpty()) return fs_.linkFile(fd_, folder_, target.constData()) == 0 ? 0 : errno;
    if (fs_.renameAt(folder_, name_.constData(), target.constData(), RENAME_NOREPLACE) == 0) {
      name_.clear();
      return 0;
    }
    // Where the file system knows no such rename, a link never replaces either.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (fs_.linkAt(folder_, name_.constData(), target.constData()) != 0) return errno;
    return 0;  // the temporary name goes with the destructor
  }

  // Puts it in place of `target` in one step: 0 or an errno.
  int publishReplacing(const QByteArray& target) {
    // Renaming needs a name: an unnamed file gets one for that instant, still locked.
    while (name_.isEmpty()) {
      const QByteArray name = randomTemporaryName();
      if (fs_.linkFile(fd_, folder_, name.constData()) == 0) {
        name_ = name;
      } else if (errno != EEXIST) {
        return errno;
      }
    }
    if (fs_.renameAt(folder_, name_.constData(), target.constData(), 0) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  const FileSystemCalls& fs_;
  int folder_;
  int fd_ = -1;
  QByteArray name_;  // empty while unnamed, and once published
};

// Writes and syncs the temporary.
std::optional<WriteFailure> fillTemporary(const FileSystemCalls& fs, const Temporary& temporary,
                                          const EngineBytes& bytes) {
  if (int error = writeAll(fs, temporary.fd(), bytes.data(), bytes.size()); error != 0) {
    return WriteFailure{Step::write, error};
  }
  if (fs.sync(temporary.fd()) != 0) return WriteFailure{Step::sync, errno};
  return std::nullopt;
}

bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains(QChar(0));
}

// The file a path leads to: symbolic links followed to the last one's target, which may not
// exist yet. Nothing (with ELOOP) for a chain that does not end.
std::optional<QByteArray> followLinks(QByteArray path, int* error) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (length < 0) {
      *error = errno;
      return std::nullopt;
    }
    target.truncate(length);
    if (!target.startsWith('/')) {
      const qsizetype slash = path.lastIndexOf('/');
      target = (slash < 0 ? QByteArray() : path.left(slash + 1)) + target;
    }
    path = target;
  }
  *error = ELOOP;
  return std::nullopt;
}

// Copies what is left of `from` into `to` from their current offsets, reading through `reading`
// and writing through `writing`: 0 or an errno.
int copyRest(const FileSystemCalls& reading, int from, const FileSystemCalls& writing, int to) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = reading.read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (int error = writeAll(writing, to, reinterpret_cast<const uint8_t*>(chunk), size_t(got));
        error != 0)
      return error;
  }
}

// Rewrites the file itself, for a file that must keep its identity (other hard links lead to
// it) or a folder that takes no new file. The old contents wait aside, in an unnamed file where
// the folder allows one, else in memory, and are written back when the new ones fail.
WriteOutcome rewriteInPlace(const FileSystemCalls& fs, int folder, const QByteArray& name,
                            const QString& path, const EngineBytes& bytes) {
  int fd = fs.openAt(folder, name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) return failed(Step::createTemporary, errno);
  FileDescriptor file(fd);
  // Our own copy: the calls on the user's file are the ones that count.
  const FileSystemCalls& own = FileSystemCalls::system();
  // Where the folder takes no new file, the old contents wait in memory instead.
  FileDescriptor asideFile(unnamedFilesCanBeLinked()
                               ? fs.openAt(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)
                               : -1);
  QByteArray asideBytes;
  if (asideFile.fd() >= 0) {
    if (int error = copyRest(fs, fd, own, asideFile.fd()); error != 0)
      return failed(Step::write, error);
  } else {
    char chunk[65536];
    for (;;) {
      ssize_t got = fs.read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return failed(Step::write, errno);
      if (got == 0) break;
      asideBytes.append(chunk, got);
    }
  }
  auto begin = [&]() -> int { return fs.seek(fd, 0, SEEK_SET) == 0 ? 0 : errno; };
  auto finish = [&](off_t size) -> int {
    if (fs.truncate(fd, size) != 0) return errno;
    return fs.sync(fd) == 0 ? 0 : errno;
  };
  int error = begin();
  if (error == 0) error = writeAll(fs, fd, bytes.data(), bytes.size());
  if (error == 0) error = finish(off_t(bytes.size()));
  if (error == 0) return {path, std::nullopt};
  // Back to the old contents; where that fails too, the file is not what it was.
  int restoreError = begin();
  if (restoreError == 0) {
    off_t size = 0;
    if (asideFile.fd() >= 0) {
      size = own.seek(asideFile.fd(), 0, SEEK_END);
      if (size < 0 || own.seek(asideFile.fd(), 0, SEEK_SET) != 0) {
        restoreError = errno;
      } else {
        restoreError = copyRest(own, asideFile.fd(), fs, fd);
      }
    } else {
      size = off_t(asideBytes.size());
      restoreError = writeAll(fs, fd, reinterpret_cast<const uint8_t*>(asideBytes.constData()),
                              size_t(asideBytes.size()));
    }
    if (restoreError == 0) restoreError = finish(size);
  }
  return {QString(), WriteFailure{Step::write, error, restoreError}};
}

// The number of bytes `text` takes in a file name.
qsizetype nameBytes(const QString& text) { return platform::nativePath(text).size(); }

}  // namespace

const FileSystemCalls& FileSystemCalls::system() {
  static const FileSystemCalls calls{
      [](int dir, const char* name, int flags, mode_t mode) {
        return ::openat(dir, name, flags, mode);
      },
      [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int dir, const char* from, const char* to, unsigned flags) {
        return ::renameat2(dir, from, dir, to, flags);
      },
      [](int dir, const char* from, const char* to) { return ::linkat(dir, from, dir, to, 0); },
      [](int dir, const char* name) { return ::unlinkat(dir, name, 0); },
      [](int fd, int dir, const char* name) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        return ::linkat(AT_FDCWD, self.constData(), dir, name, AT_SYMLINK_FOLLOW);
      },
      [](int fd, void* data, size_t size) { return ::read(fd, data, size); },
      [](int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); },
      [](int fd, off_t size) { return ::ftruncate(fd, size); },
  };
  return calls;
}

QString fileErrorReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return L("file.error.permission");
    case ENOENT:
      return L("file.error.notFound");
    case ENOTDIR:
      return L("file.error.notFolder");
    case EISDIR:
      return L("file.error.isFolder");
    case ENOSPC:
    case EDQUOT:
      return L("file.error.noSpace");
    case EROFS:
      return L("file.error.readOnly");
    case ENAMETOOLONG:
      return L("file.error.nameTooLong");
    case EEXIST:
      return L("file.error.noFreeName");
    case ELOOP:
      return L("file.error.linkLoop");
    case EIO:
      return L("file.error.io");
    default:
      return L("file.error.other", error);
  }
}

QString WriteFailure::describe() const {
  if (restoreError != 0) {
    return L("file.error.notRestored", fileErrorReason(error), fileErrorReason(restoreError));
  }
  return fileErrorReason(error);
}

QString ServiceOutput::fitBaseName(const QString& base, const QString& tail, int room) {
  const qsizetype limit = NAME_MAX - nameBytes(tail) - room;
  if (nameBytes(base) <= limit) return base;
  if (limit <= 0) return base;
  // Whole characters only, so that no letter is cut in half.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, base);
  qsizetype fits = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    if (nameBytes(base.left(at)) > limit) break;
    fits = at;
  }
  return base.left(fits);
}

QString ServiceOutput::numberedName(const QString& name, int n) {
  const QString number = n == 1 ? QString() : QStringLiteral(" (%1)").arg(n);
  // A leading dot starts a hidden name, not an extension.
  const qsizetype dot = name.lastIndexOf('.');
  const QString stem = dot <= 0 ? name : name.left(dot);
  const QString tail = number + (dot <= 0 ? QString() : name.mid(dot));
  return fitBaseName(stem, tail) + tail;
}

WriteOutcome ServiceOutput::writeNew(const QString& folder, const QString& name,
                                     const EngineBytes& bytes, const FileSystemCalls& fs) {
  if (!isPlainName(name)) return failed(Step::publish, EINVAL);
  return writeNewUnderFirstFree(
      folder,
      [&name](int n) -> std::optional<QString> {
        if (n > kLastNumber) return std::nullopt;
        return numberedName(name, n);
      },
      bytes, fs);
}

WriteOutcome ServiceOutput::writeNewUnderFirstFree(
    const QString& folder, const std::function<std::optional<QString>(int n)>& candidateName,
    const EngineBytes& bytes, const FileSystemCalls& fs) {
  const std::optional<QString> first = candidateName(1);
  if (!first || !isPlainName(*first)) return failed(Step::publish, EINVAL);
  FileDescriptor dir(openFolder(fs, folder));
  if (dir.fd() < 0) return failed(Step::openFolder, errno);

  Temporary temporary(fs, dir.fd());
  if (int error = temporary.create(0666); error != 0) return failed(Step::createTemporary, error);
  if (auto failure = fillTemporary(fs, temporary, bytes)) return {QString(), failure};

  int error = EEXIST;
  for (int n = 1;; ++n) {
    const std::optional<QString> next = n == 1 ? first : candidateName(n);
    if (!next) break;
    const QString& candidate = *next;
    if (!isPlainName(candidate)) {
      error = EINVAL;
      break;
    }
    const QByteArray target = platform::nativePath(candidate);
    if (target.size() > NAME_MAX) {
      error = ENAMETOOLONG;
      break;
    }
    error = temporary.publishWithoutReplacing(target);
    if (error == EEXIST) continue;
    if (error != 0) break;
    if (fs.sync(dir.fd()) != 0) {
      // Not known to survive a crash: take it back so that a failure leaves nothing.
      error = errno;
      fs.unlinkAt(dir.fd(), target.constData());
      return failed(Step::syncFolder, error);
    }
    return {folder + '/' + candidate, std::nullopt};
  }
  return failed(error == EEXIST ? Step::noFreeName : Step::publish, error);
}

WriteOutcome ServiceOutput::writeReplacingSafely(const QString& path, const EngineBytes& bytes,
                                                 const FileSystemCalls& fs) {
  if (!isPlainName(QFileInfo(path).fileName())) return failed(Step::publish, EINVAL);
  // What the name leads to is replaced, so a link keeps leading to the new contents.
  int error = 0;
  const std::optional<QByteArray> target =
      followLinks(platform::nativePath(QFileInfo(path).absoluteFilePath()), &error);
  if (!target) return failed(Step::openFolder, error);
  const qsizetype slash = target->lastIndexOf('/');
  const QByteArray name = target->mid(slash + 1);
  const QString folder =
      platform::pathFromNative(slash <= 0 ? QByteArray("/") : target->left(slash));
  if (name.isEmpty() || name == "." || name == "..") return failed(Step::publish, EINVAL);
  FileDescriptor dir(openFolder(fs, folder));
  if (dir.fd() < 0) return failed(Step::openFolder, errno);

  struct stat existing {};
  const bool exists = ::fstatat(dir.fd(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISREG(existing.st_mode);
  // Another name for the same file would keep the old contents after a swap.
  if (exists && existing.st_nlink > 1) return rewriteInPlace(fs, dir.fd(), name, path, bytes);

  Temporary temporary(fs, dir.fd());
  if (error = temporary.create(0666); error != 0) {
    if (exists && (error == EACCES || error == EPERM)) {
      return rewriteInPlace(fs, dir.fd(), name, path, bytes);
    }
    return failed(Step::createTemporary, error);
  }
  if (exists) {
    // The replacement keeps the owner where we may give it (the group at least), then the
    // permissions, which a change of owner may have cleared.
    if (::fchown(temporary.fd(), existing.st_uid, existing.st_gid) != 0)
      (void)::fchown(temporary.fd(), uid_t(-1), existing.st_gid);
    ::fchmod(temporary.fd(), existing.st_mode & 07777);
  }
  if (auto failure = fillTemporary(fs, temporary, bytes)) return {QString(), failure};

  if (error = temporary.publishReplacing(name); error != 0) return failed(Step::publish, error);
  // The new contents are in place; this failure only means they may not survive a crash.
  if (fs.sync(dir.fd()) != 0) return {path, WriteFailure{Step::syncFolder, errno}};
  return {path, std::nullopt};
}

std::optional<QString> ServiceOutput::usableFixedFolder(const AppPreferences& preferences) {
  if (preferences.outputMode() != AppPreferences::OutputMode::fixedFolder) return std::nullopt;
  const QString folder = preferences.outputFolder();
  struct stat info {};
  if (folder.isEmpty() || ::stat(platform::nativePath(folder).constData(), &info) != 0 ||
      !S_ISDIR(info.st_mode))
    return std::nullopt;
  if (::access(platform::nativePath(folder).constData(), W_OK | X_OK) != 0) return std::nullopt;
  return folder;
}

std::optional<QString> ServiceOutput::writeToolResult(const EngineBytes& bytes,
                                                      const QString& suggestedName, bool mayOpen,
                                                      const AppPreferences& preferences,
                                                      const Interaction& interaction,
                                                      const FileSystemCalls& fs) {
  std::optional<QString> written;
  const std::optional<QString> fixedFolder = usableFixedFolder(preferences);
  bool fixedFolderUnavailable =
      preferences.outputMode() == AppPreferences::OutputMode::fixedFolder && !fixedFolder;
  if (fixedFolder) {
    WriteOutcome outcome = writeNew(*fixedFolder, suggestedName, bytes, fs);
    if (outcome.ok()) {
      written = outcome.path;
    } else {
      fixedFolderUnavailable = true;
    }
  }
  if (!written) {
    if (!interaction.askSavePath) return std::nullopt;
    const std::optional<QString> chosen =
        interaction.askSavePath(suggestedName, fixedFolderUnavailable);
    if (!chosen) return std::nullopt;
    WriteOutcome outcome = writeReplacingSafely(*chosen, bytes, fs);
    if (!outcome.ok()) {
      if (interaction.reportFailure) interaction.reportFailure(*chosen, *outcome.failure);
      return std::nullopt;
    }
    written = outcome.path;
  }
  if (mayOpen && preferences.openResultOnFinish() && interaction.openFile) {
    interaction.openFile(*written);
  }
  return written;
}

std::optional<QString> ServiceOutput::writeToolResult(const EngineBytes& bytes,
                                                      const QString& suggestedName,
                                                      std::optional<platform::ContentType> type,
                                                      bool mayOpen) {
  return writeToolResult(bytes, suggestedName, mayOpen, AppPreferences::shared(),
                         defaultInteraction(type));
}

ServiceOutput::Interaction ServiceOutput::defaultInteraction(
    std::optional<platform::ContentType> type) {
  Interaction interaction;
  interaction.askSavePath = [type](const QString& suggestedName, bool fixedFolderUnavailable) {
    QList<platform::ContentType> types;
    if (type) types.append(*type);
    return platform::FilePanels::savePath(
        suggestedName, types, {}, fixedFolderUnavailable ? L("save.fixedFolderUnavailable") : "");
  };
  interaction.reportFailure = [](const QString& path, const WriteFailure& failure) {
    if (reportWriteFailure) reportWriteFailure(path, failure);
  };
  interaction.openFile = [](const QString& path) {
    platform::Desktop::open(platform::urlFromPath(path));
  };
  return interaction;
}

std::function<void(const QString&, const WriteFailure&)> ServiceOutput::reportWriteFailure =
    &ServiceOutput::showWriteFailureAlert;

void ServiceOutput::showWriteFailureAlert(const QString& path, const WriteFailure& failure) {
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("save.failed", platform::displayPath(QFileInfo(path).fileName()));
  alert.informativeText = failure.describe();
  alert.buttons = {L("Aceptar")};
  platform::Alerts::run(alert);
}

std::optional<ServiceOutput::OutputFolder> ServiceOutput::resolveOutputFolder() {
  return resolveOutputFolder(AppPreferences::shared());
}

std::optional<ServiceOutput::OutputFolder> ServiceOutput::resolveOutputFolder(
    const AppPreferences& preferences) {
  if (std::optional<QString> fixed = usableFixedFolder(preferences)) return OutputFolder{*fixed};
  std::optional<QString> chosen =
      platform::FilePanels::pickFolder(L("output.folderPanel.title"), L("Elegir"));
  if (!chosen) return std::nullopt;
  return OutputFolder{*chosen};
}

std::optional<QString> ServiceOutput::createFolder(const QString& parent, const QString& name,
                                                   int* error) {
  int failure = EINVAL;
  if (isPlainName(name)) {
    platform::makeFolders(parent);  // where that fails, mkdir below says why
    for (int n = 1; n <= kLastNumber; ++n) {
      const QString path = parent + '/' + (n == 1 ? name : numberedName(name, n));
      // mkdir fails on any existing name, so two callers never end up with one folder.
      if (::mkdir(platform::nativePath(path).constData(), 0777) == 0) return path;
      failure = errno;
      if (failure != EEXIST) break;
    }
  }
  if (error) *error = failure;
  return std::nullopt;
}

WriteError::WriteError(QString path, WriteFailure failure)
    : std::runtime_error(platform::nativePath(path).toStdString() + ": " +
                         failure.describe().toStdString()),
      path_(std::move(path)),
      failure_(failure) {}

QString ServiceOutput::writePagesAsPNG(const EngineBytes& pdf, const QString& parent,
                                       const QString& baseName, float dpi) {
  // Rendered this many at a time: few engine calls, a bounded amount of images in memory.
  constexpr uint32_t kRun = 16;
  const int32_t pageCount = PdfCoreBridge::pageCount(pdf);
  if (pageCount < 0) {
    throw PdfCoreError::ffi(-pageCount, QStringLiteral("no se pudo contar las páginas del PDF"));
  }
  int error = 0;
  const std::optional<QString> folder = createFolder(parent, baseName, &error);
  if (!folder) throw WriteError(parent + '/' + baseName, WriteFailure{Step::openFolder, error});

  const int digits = int(QString::number(pageCount).size());
  for (uint32_t first = 0; first < uint32_t(pageCount); first += kRun) {
    const QList<EngineBytes> images =
        PdfCoreBridge::renderPages(pdf, first, kRun, dpi / 72.0f, PdfCoreBridge::ImageFormat::png);
    if (images.isEmpty()) break;
    for (qsizetype i = 0; i < images.size(); ++i) {
      const QString name = QStringLiteral("page-%1.png").arg(first + i + 1, digits, 10, QChar('0'));
      WriteOutcome outcome = writeNew(*folder, name, images[i]);
      if (!outcome.ok()) throw WriteError(*folder + '/' + name, *outcome.failure);
    }
  }
  return *folder;
}

}  // namespace tessary
