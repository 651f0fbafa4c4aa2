#include "Services/ServiceOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Alerts.h"
#include "Platform/Desktop.h"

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
  return fs.openAt(AT_FDCWD, QFile::encodeName(folder).constData(),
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

struct Temporary {
  int fd = -1;
  QByteArray name;
};

// A new hidden file in the folder; the random part keeps concurrent writers apart.
std::optional<Temporary> createTemporary(const FileSystemCalls& fs, int folder, mode_t mode,
                                         int* error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temporary temporary;
    temporary.name =
        ".tessary-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
    temporary.fd = fs.openAt(folder, temporary.name.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (temporary.fd >= 0) return temporary;
    if (errno != EEXIST) break;
  }
  *error = errno;
  return std::nullopt;
}

// Writes and syncs the temporary and closes it; on failure it is removed too.
std::optional<WriteFailure> fillTemporary(const FileSystemCalls& fs, int folder,
                                          const Temporary& temporary, const EngineBytes& bytes) {
  std::optional<WriteFailure> failure;
  if (int error = writeAll(fs, temporary.fd, bytes.data(), bytes.size()); error != 0) {
    failure = WriteFailure{Step::write, error};
  } else if (fs.sync(temporary.fd) != 0) {
    failure = WriteFailure{Step::sync, errno};
  }
  // Some file systems report a failed write only when the file is closed.
  if (::close(temporary.fd) != 0 && !failure) failure = WriteFailure{Step::write, errno};
  if (failure) fs.unlinkAt(folder, temporary.name.constData());
  return failure;
}

// Gives the temporary the name `target` unless that name is taken: 0 or an errno (EEXIST when
// taken). Falls back to link and unlink where the file system knows no such rename.
int publishWithoutReplacing(const FileSystemCalls& fs, int folder, const QByteArray& temporary,
                            const QByteArray& target) {
  if (fs.renameAt(folder, temporary.constData(), target.constData(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (fs.linkAt(folder, temporary.constData(), target.constData()) != 0) return errno;
  fs.unlinkAt(folder, temporary.constData());
  return 0;
}

bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains(QChar(0));
}

// The last resort for a folder that takes no new file: writes over the file itself, putting
// the old contents back when that fails.
WriteOutcome overwriteInPlace(const FileSystemCalls& fs, int folder, const QByteArray& name,
                              const QString& path, const EngineBytes& bytes) {
  int fd = fs.openAt(folder, name.constData(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return failed(Step::createTemporary, errno);
  FileDescriptor file(fd);
  QByteArray original;
  char chunk[65536];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(Step::write, errno);
    if (got == 0) break;
    original.append(chunk, got);
  }
  auto replaceContents = [&](const uint8_t* data, size_t size) -> int {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (int error = writeAll(fs, fd, data, size); error != 0) return error;
    if (::ftruncate(fd, off_t(size)) != 0) return errno;
    return fs.sync(fd) == 0 ? 0 : errno;
  };
  if (int error = replaceContents(bytes.data(), bytes.size()); error != 0) {
    replaceContents(reinterpret_cast<const uint8_t*>(original.constData()),
                    size_t(original.size()));
    return failed(Step::write, error);
  }
  return {path, std::nullopt};
}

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
  };
  return calls;
}

QString WriteFailure::describe() const { return qt_error_string(error); }

QString ServiceOutput::numberedName(const QString& name, int n) {
  const QString number = QStringLiteral(" (%1)").arg(n);
  // A leading dot starts a hidden name, not an extension.
  const qsizetype dot = name.lastIndexOf('.');
  if (dot <= 0) return name + number;
  return name.left(dot) + number + name.mid(dot);
}

WriteOutcome ServiceOutput::writeNew(const QString& folder, const QString& name,
                                     const EngineBytes& bytes, const FileSystemCalls& fs) {
  if (!isPlainName(name)) return failed(Step::publish, EINVAL);
  return writeNewUnderFirstFree(
      folder,
      [&name](int n) -> std::optional<QString> {
        if (n > kLastNumber) return std::nullopt;
        return n == 1 ? name : numberedName(name, n);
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

  int error = 0;
  std::optional<Temporary> temporary = createTemporary(fs, dir.fd(), 0666, &error);
  if (!temporary) return failed(Step::createTemporary, error);
  if (auto failure = fillTemporary(fs, dir.fd(), *temporary, bytes)) return {QString(), failure};

  error = EEXIST;
  for (int n = 1;; ++n) {
    const std::optional<QString> next = n == 1 ? first : candidateName(n);
    if (!next) break;
    const QString& candidate = *next;
    if (!isPlainName(candidate)) {
      error = EINVAL;
      break;
    }
    const QByteArray target = QFile::encodeName(candidate);
    if (target.size() > NAME_MAX) {
      error = ENAMETOOLONG;
      break;
    }
    error = publishWithoutReplacing(fs, dir.fd(), temporary->name, target);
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
  fs.unlinkAt(dir.fd(), temporary->name.constData());
  return failed(error == EEXIST ? Step::noFreeName : Step::publish, error);
}

WriteOutcome ServiceOutput::writeReplacingSafely(const QString& path, const EngineBytes& bytes,
                                                 const FileSystemCalls& fs) {
  const QFileInfo info(path);
  const QByteArray name = QFile::encodeName(info.fileName());
  if (!isPlainName(info.fileName())) return failed(Step::publish, EINVAL);
  FileDescriptor dir(openFolder(fs, info.absolutePath()));
  if (dir.fd() < 0) return failed(Step::openFolder, errno);

  struct stat existing {};
  const bool exists = ::fstatat(dir.fd(), name.constData(), &existing, 0) == 0;
  int error = 0;
  std::optional<Temporary> temporary = createTemporary(fs, dir.fd(), 0666, &error);
  if (!temporary) {
    if (exists && (error == EACCES || error == EPERM)) {
      return overwriteInPlace(fs, dir.fd(), name, path, bytes);
    }
    return failed(Step::createTemporary, error);
  }
  // The replacement keeps the permissions of the file it replaces.
  if (exists) ::fchmod(temporary->fd, existing.st_mode & 07777);
  if (auto failure = fillTemporary(fs, dir.fd(), *temporary, bytes)) return {QString(), failure};

  if (fs.renameAt(dir.fd(), temporary->name.constData(), name.constData(), 0) != 0) {
    error = errno;
    fs.unlinkAt(dir.fd(), temporary->name.constData());
    return failed(Step::publish, error);
  }
  // The new contents are in place; this failure only means they may not survive a crash.
  if (fs.sync(dir.fd()) != 0) return {path, WriteFailure{Step::syncFolder, errno}};
  return {path, std::nullopt};
}

std::optional<QString> ServiceOutput::usableFixedFolder(const AppPreferences& preferences) {
  if (preferences.outputMode() != AppPreferences::OutputMode::fixedFolder) return std::nullopt;
  const QString folder = preferences.outputFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) return std::nullopt;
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
    platform::Desktop::open(QUrl::fromLocalFile(path));
  };
  return interaction;
}

std::function<void(const QString&, const WriteFailure&)> ServiceOutput::reportWriteFailure =
    &ServiceOutput::showWriteFailureAlert;

void ServiceOutput::showWriteFailureAlert(const QString& path, const WriteFailure& failure) {
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("save.failed", QFileInfo(path).fileName());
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
    QDir().mkpath(parent);  // where that fails, mkdir below says why
    for (int n = 1; n <= kLastNumber; ++n) {
      const QString path = parent + '/' + (n == 1 ? name : numberedName(name, n));
      // mkdir fails on any existing name, so two callers never end up with one folder.
      if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return path;
      failure = errno;
      if (failure != EEXIST) break;
    }
  }
  if (error) *error = failure;
  return std::nullopt;
}

WriteError::WriteError(QString path, WriteFailure failure)
    : std::runtime_error(QFile::encodeName(path).toStdString() + ": " +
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
