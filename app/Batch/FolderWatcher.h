// Watches one directory for new PDF files and hands each over once its size has stopped
// changing.
//
// All of its own work (listing, size polling, delayed rescans, retries) runs on a thread of its
// own, so a slow folder delays nothing else; the handlers are called on the main thread. Only
// directory events, rescans and retries cause work: there is no initial scan and no periodic
// timer. Files already present when watching begins are never handed over unless they change.
//
// A file is handed over only when its contents differ from those last handed over (or found at
// the start) under its name: touching it, or writing the same bytes again, is no change.
//
// Made, started and destroyed on the main thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/FolderBookmark.h"

namespace tessary {

// The watcher's constants; tests shorten them.
struct FolderWatchTiming {
  int readings = 5;         // size readings per file in one scan
  int pollMs = 400;         // between two readings
  int rescanMs = 2000;      // delay of a rescan after an unstable file
  int emptyScanLimit = 30;  // unstable scans after which an empty file stops asking for rescans
  int retryLimit = 3;       // hand-overs again after failures, per name and watcher
};

class FolderWatcher : public QObject {
  Q_OBJECT
 public:
  using Timing = FolderWatchTiming;

  explicit FolderWatcher(QString directory, Timing timing = {}, QObject* parent = nullptr);
  ~FolderWatcher() override;

  const QString& directory() const { return directory_; }

  // Called on the main thread with the files that became ready in one scan, in scan order.
  std::function<void(const QStringList&)> onNewFiles;
  // Called once on the main thread when the directory itself was deleted, moved, renamed or
  // no longer is where it was; nothing is reported after it.
  std::function<void()> onGone;

  // Reads a file's size while it settles: nothing when it is no regular file or cannot be read.
  // Set before `start`; tests put readers of their own here.
  std::function<std::optional<qint64>(const QByteArray& nativePath)> readSize = &fileSize;
  static std::optional<qint64> fileSize(const QByteArray& nativePath);
  // Called on the main thread after each scan, after the files it handed over; set before
  // `start`.
  std::function<void()> onScanFinished;

  // Keys of files not to hand over; set before `start`.
  void setSeen(const QSet<QString>& keys);
  // Per file name, the contents already dealt with (as `handedOverContents` gives them); set
  // before `start`. A seen file
  // whose contents differ from these is handed over once watching begins; one with no contents
  // known is taken as dealt with when `unknownAreDone`, else handed over too.
  void setKnownContents(const QHash<QString, QByteArray>& digests, bool unknownAreDone);
  // Called on the main thread with the contents of files taken as dealt with at the start, and
  // of those read again there and found unchanged.
  std::function<void(const QHash<QString, QByteArray>&)> onBaseline;
  // The contents last handed over under `name`: their digest and when the file was read; any
  // thread.
  std::optional<QByteArray> handedOverContents(const QString& name) const;
  // The digest of a file's contents; nothing when it cannot be read.
  static std::optional<QByteArray> digest(const QString& path);

  // Every regular PDF file ("*.pdf" in any case) now in the directory, by key. Nothing when the
  // directory cannot be listed.
  std::optional<QHash<QString, QString>> currentPDFs() const;
  // "name|size|inode" of a regular file; nothing when it is none or cannot be read.
  static std::optional<QString> key(const QString& path);

  // Begins watching; false when the directory cannot be opened and watched, and then nothing is
  // ever reported.
  bool start();
  bool isWatching() const;
  // Stops watching; nothing is reported afterwards.
  void stop();

  // Makes the named files eligible again after a failed processing (at most `retryLimit` times
  // per name) and asks for a rescan. Any thread.
  void retry(const QStringList& names);

  // Calls `done` on the main thread, after any hand-over that comes first, once the watcher has
  // taken in everything that happened before this call and no rescan or retry is waiting, or
  // once it has stopped for good. Tests wait on it rather than on the clock.
  void whenIdle(std::function<void()> done);

  // What the watcher's thread holds; for tests. Waits for the thread's current work.
  QSet<QString> seenForTests() const;

 private:
  struct Core;
  QString directory_;
  std::shared_ptr<Core> core_;
};

}  // namespace tessary
