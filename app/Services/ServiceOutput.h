// Writing results to disk.
//
// Two functions touch the destination: `writeNew` creates an output file under a name that
// replaces nothing, and `writeReplacingSafely` replaces a file atomically. Both write the whole
// result to a temporary file in the destination folder and sync it before it gets its name, so
// a reader never sees a partial file and a failure leaves the folder as it was. The temporary
// has no name while it is written (where the file system allows), so a crash leaves nothing;
// where it must have one, it is locked while in use and removed by the next write to its folder
// after a crash.
#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "Platform/EngineBytes.h"
#include "Platform/FilePanels.h"

namespace tessary {

class AppPreferences;

// The system calls the writers make, so that tests can make any one of them fail.
struct FileSystemCalls {
  std::function<int(int dir, const char* name, int flags, mode_t mode)> openAt;
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> sync;
  // renameat2 semantics: `flags` may hold RENAME_NOREPLACE.
  std::function<int(int dir, const char* from, const char* to, unsigned flags)> renameAt;
  std::function<int(int dir, const char* from, const char* to)> linkAt;
  std::function<int(int dir, const char* name)> unlinkAt;
  // Gives an open file that has no name one in `dir`, never replacing: linkat semantics.
  std::function<int(int fd, int dir, const char* name)> linkFile;
  // What a file rewritten in place needs besides: reading its old contents, going back to its
  // start and cutting it to its new length.
  std::function<ssize_t(int fd, void* data, size_t size)> read;
  std::function<off_t(int fd, off_t offset, int whence)> seek;
  std::function<int(int fd, off_t size)> truncate;

  static const FileSystemCalls& system();
};

// Why a write did not happen. `step` names the call that failed; `error` is its errno (EEXIST
// when every numbered name was taken).
struct WriteFailure {
  enum class Step { openFolder, createTemporary, write, sync, publish, syncFolder, noFreeName };
  Step step;
  int error;
  // Not 0 when a file rewritten in place could not be given its old contents back either: the
  // errno of that, and the file may now be incomplete.
  int restoreError = 0;

  // The reason in the interface language.
  QString describe() const;
};

// The reason a file operation failed with `error` (an errno), in the interface language.
QString fileErrorReason(int error);

struct WriteOutcome {
  QString path;  // the file written; empty unless it was
  std::optional<WriteFailure> failure;

  bool ok() const { return !failure; }
};

class ServiceOutput {
 public:
  // `name` with " (n)" before its extension, or appended when it has none: "a.pdf" -> "a (2).pdf".
  // The part before the extension is shortened when the result would not fit in a file name.
  static QString numberedName(const QString& name, int n);
  // Room kept for a number " (9999)" by names that may still be numbered.
  static constexpr int kNumberRoom = 7;
  // `base`, cut at a character boundary where needed, so that it followed by `tail` and
  // `room` more bytes fits in one file name; the tail alone too long gives it whole.
  static QString fitBaseName(const QString& base, const QString& tail, int room = 0);

  // Creates `name` in `folder`, or the first free numbered name from " (2)" on when it is taken,
  // and fills it with `bytes`. Many writers racing for one name all get distinct files and none
  // replaces another's. On failure nothing is left in the folder.
  static WriteOutcome writeNew(const QString& folder, const QString& name, const EngineBytes& bytes,
                               const FileSystemCalls& fs = FileSystemCalls::system());
  // The same under the caller's names: `candidate(n)` for n = 1, 2, … is tried in turn until
  // one is free; when it gives nothing, the write fails with noFreeName.
  static WriteOutcome writeNewUnderFirstFree(
      const QString& folder, const std::function<std::optional<QString>(int n)>& candidate,
      const EngineBytes& bytes, const FileSystemCalls& fs = FileSystemCalls::system());

  // Replaces (or creates) the file at `path` with `bytes` in one step, keeping its permissions
  // and owner. A symbolic link stays a link: what it leads to is replaced, in its own folder. A
  // file with other hard links, and one in a folder that refuses a temporary file (no write
  // permission on it), is rewritten in place, its old contents kept aside until the new ones are
  // synced and written back should that fail. Every failure leaves the original byte for byte,
  // unless writing it back fails too, which the failure then says (`restoreError`).
  static WriteOutcome writeReplacingSafely(const QString& path, const EngineBytes& bytes,
                                           const FileSystemCalls& fs = FileSystemCalls::system());

  // The fixed output folder of the preferences when it is in use, exists and can be written to.
  static std::optional<QString> usableFixedFolder(const AppPreferences& preferences);

  // What writeToolResult needs of a window; each may be left empty where there is none.
  struct Interaction {
    // Asks where to save; `fixedFolderUnavailable` tells the panel to say why it is asking.
    std::function<std::optional<QString>(const QString& suggestedName, bool fixedFolderUnavailable)>
        askSavePath;
    std::function<void(const QString& path, const WriteFailure& failure)> reportFailure;
    std::function<void(const QString& path)> openFile;
  };

  // Writes a tool's result: into the fixed output folder under a free name without asking when
  // there is one, else (or when that fails) where `askSavePath` says, replacing safely. Opens the
  // result when `mayOpen` and the preferences ask for it. The path written, or nothing when the
  // user cancelled or the write failed (the failure reported).
  static std::optional<QString> writeToolResult(
      const EngineBytes& bytes, const QString& suggestedName, bool mayOpen,
      const AppPreferences& preferences, const Interaction& interaction,
      const FileSystemCalls& fs = FileSystemCalls::system());
  // The same for the application's windows: the save panel accepts `type` (any name when
  // none), a failed write is told by `reportWriteFailure`, and results open in the desktop's
  // program for them. Main thread.
  static std::optional<QString> writeToolResult(const EngineBytes& bytes,
                                                const QString& suggestedName,
                                                std::optional<platform::ContentType> type,
                                                bool mayOpen);
  // What that uses: the save panel, the failure alert and the desktop's opener.
  static Interaction defaultInteraction(std::optional<platform::ContentType> type);

  // Tells the user that a file could not be written; replaceable, by tests among others. By
  // default it brings the application to the front and shows `showWriteFailureAlert`.
  static std::function<void(const QString& path, const WriteFailure& failure)> reportWriteFailure;
  // A warning alert: "save.failed" with the file's name, the failure's description below it.
  static void showWriteFailureAlert(const QString& path, const WriteFailure& failure);

  // A folder to write several results into.
  struct OutputFolder {
    QString path;
    // Access to the folder was opened for this use and is to be closed when done; never on this
    // desktop, where folder access is not granted per use.
    bool scoped = false;
  };
  // The fixed output folder when it is configured and usable, else the one the user picks in a
  // folder panel; nothing when cancelled. Main thread.
  static std::optional<OutputFolder> resolveOutputFolder();
  static std::optional<OutputFolder> resolveOutputFolder(const AppPreferences& preferences);

  // Makes a new folder `name` in `parent`, or the first free numbered name (" (2)" on) when it
  // is taken; the folder made, which is new and was nobody else's. Intermediate folders are made
  // as needed.
  static std::optional<QString> createFolder(const QString& parent, const QString& name,
                                             int* error = nullptr);

  // Renders every page of `pdf` at `dpi` into a new folder `baseName` in `parent` as
  // "page-01.png", "page-02.png"…, numbered to the page count's digits. The folder written; on
  // failure the exception says why (PdfCoreError from the engine, WriteError for the disk) and
  // the pages written so far stay.
  static QString writePagesAsPNG(const EngineBytes& pdf, const QString& parent,
                                 const QString& baseName, float dpi);
};

// A failed write, for callers that report failures by exception.
class WriteError : public std::runtime_error {
 public:
  WriteError(QString path, WriteFailure failure);
  const QString& path() const { return path_; }
  const WriteFailure& failure() const { return failure_; }

 private:
  QString path_;
  WriteFailure failure_;
};

}  // namespace tessary
