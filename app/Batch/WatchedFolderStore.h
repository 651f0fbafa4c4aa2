// Watched folders: folders paired with a preset, whose new PDFs are put through the preset and
// written into a subfolder of the same folder. The inputs stay where they are.
//
// The store owns the list, keeps it in the settings as JSON, holds one running watcher per
// watched folder, runs the processing when a watcher hands files over, and reports every
// outcome through one status line, `lastActivity`, never through alerts.
//
// Main thread only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Batch/FolderWatcher.h"

class QSettings;

namespace tessary {

class BatchRunner;
class PresetStore;
struct BatchPreset;

struct WatchedFolder {
  QUuid id = QUuid::createUuid();
  // Finds the folder again after a rename within its parent (Platform/FolderBookmark.h).
  QByteArray bookmark;
  // Where the folder was when added or last found again; shown and used in status texts.
  QString displayPath;
  QUuid presetID;
  // The user's wish; the folder may still be unwatched after a start that failed.
  bool isEnabled = true;
  // Relative to the folder: where the results go. Fixed when the folder is added.
  QString outputSubfolder;

  friend bool operator==(const WatchedFolder&, const WatchedFolder&) = default;
};

class WatchedFolderStore : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* defaultsKey = "tessary.redorivi.watchedFolders";
  // Where a stored value that could not be read is put aside before the next save replaces it.
  static constexpr const char* unreadableKey = "tessary.redorivi.watchedFolders.unreadable";
  // Per folder, the contents of its files already dealt with, so that a restart neither repeats
  // nor misses work.
  static constexpr const char* contentsKey = "tessary.redorivi.watchedFolders.contents";

  // Reads the list from `settings`, which the store keeps; restarts folders when a preset of
  // `presets` changes. Nothing is started here.
  WatchedFolderStore(std::unique_ptr<QSettings> settings, PresetStore& presets,
                     QObject* parent = nullptr);
  ~WatchedFolderStore() override;

  // The store in the user's settings file, over the shared preset store.
  static WatchedFolderStore& shared();

  // In the order added.
  const QList<WatchedFolder>& folders() const { return folders_; }
  const std::optional<QString>& lastActivity() const { return lastActivity_; }

  void add(const QString& path, const QUuid& presetID);
  void remove(const WatchedFolder& folder);
  void setEnabled(bool enabled, const WatchedFolder& folder);
  // Restarts the folders of that preset with its current steps (or disables them).
  void presetDidChange(const QUuid& presetID);
  // Starts every enabled folder, in list order; once, at start-up.
  void startAll();
  // Stops every watcher; the list is unchanged.
  void stopAll();

  bool isWatching(const QUuid& folderID) const;
  int watchingCount() const { return int(watchers_.size()); }
  // Processing runs in progress.
  int runningCount() const { return int(runners_.size()); }

  // The stored form: a JSON array of objects with six members in a fixed order.
  static QByteArray encode(const QList<WatchedFolder>& folders);
  // Nothing unless the whole array reads; one bad element spoils it.
  static std::optional<QList<WatchedFolder>> decode(const QByteArray& bytes);

  // For tests: the timing of watchers started from now on, what is done to each before it
  // starts, and a running watcher.
  void setWatcherTimingForTests(const FolderWatcher::Timing& timing) { timing_ = timing; }
  void setWatcherSetupForTests(std::function<void(FolderWatcher&)> setup) {
    setup_ = std::move(setup);
  }
  FolderWatcher* watcherForTests(const QUuid& folderID) const { return watcherOf(folderID); }

 signals:
  // The list, the status line or what is watched changed.
  void changed();

 private:
  FolderWatcher* watcherOf(const QUuid& folderID) const;
  void load();
  void persist();
  void persistContents();
  void remember(const QUuid& folderID, const QHash<QString, QByteArray>& digests);
  void start(const WatchedFolder& folder);
  void stopWatcher(const QUuid& folderID);
  void report(const QString& text);
  void folderGone(const QUuid& folderID);
  void process(const QStringList& files, const BatchPreset& preset, const QString& directory,
               const WatchedFolder& folder);

  std::unique_ptr<QSettings> settings_;
  PresetStore& presets_;
  QList<WatchedFolder> folders_;
  // Per folder, per file name, the digest of the contents dealt with.
  std::map<QUuid, QHash<QString, QByteArray>> contents_;
  std::optional<QString> lastActivity_;
  std::map<QUuid, std::unique_ptr<FolderWatcher>> watchers_;
  QSet<BatchRunner*> runners_;
  // The stored value could not be read: put aside before the next write.
  std::optional<QByteArray> unreadable_;
  FolderWatcher::Timing timing_;
  std::function<void(FolderWatcher&)> setup_;
};

}  // namespace tessary
