// What the watched-folder tests share: a private preset store and watched-folder store over
// their own settings file, quick watcher timings, waiting on the event loop, and the file-system
// calls the scenarios need.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Batch/BatchPreset.h"
#include "Batch/FolderWatcher.h"
#include "Batch/WatchedFolderStore.h"
#include "document/model_support.h"

namespace watchtest {

// Short enough that a test waits little, long enough that two readings still bracket a write.
tessary::FolderWatchTiming quickTiming();

// Runs the event loop until `done` holds or `milliseconds` pass; whether it held.
bool waitFor(const std::function<bool()>& done, int milliseconds = 10000);

// Until `watcher` has taken in everything done so far and has nothing left to do; whether it
// got there.
bool idle(tessary::FolderWatcher& watcher, int milliseconds = 20000);

// Until the folder's watcher is idle and nothing it handed over is still being processed, nor
// the retries that processing asked for; whether it got there.
bool settled(tessary::WatchedFolderStore& store, const QUuid& folderID);

// Writes a file piece by piece in step with a watcher's size readings: each reading of the file
// comes after a piece more than the one before, so no two agree before the file is complete,
// however slow the machine.
// The file appears with the first piece.
class SteppedWriter {
 public:
  SteppedWriter(const QString& path, std::string bytes, size_t pieces);
  ~SteppedWriter();
  // For the watcher's `readSize`: other files read as usual.
  std::function<std::optional<qint64>(const QByteArray&)> reader() const;
  // Writes the next piece and runs the event loop until the file has been read after it;
  // false when there is none left or it was not read.
  bool writeNext();
  size_t pieces() const { return pieces_; }
  // Closes the file; readings no longer wait for pieces.
  void finish();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::string bytes_;
  size_t pieces_;
  size_t written_ = 0;
};

// Writes `bytes` to `path` through a temporary name outside the watched folder's PDFs and one
// rename, so that the file appears complete.
void placeFile(const QString& path, const std::string& bytes);

// While it lives, the calling thread opens only what its file permissions allow, as a user
// without administrator rights would (tests run as root too).
class PermissionsApply {
 public:
  PermissionsApply();
  ~PermissionsApply();

 private:
  unsigned effective_[2] = {0, 0};
  bool changed_ = false;
};

class WatchedTest : public doctest::ModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<QSettings> settings() const;
  // A store over the test's settings file, as after a restart.
  std::unique_ptr<tessary::WatchedFolderStore> makeStore();
  tessary::BatchPreset savePreset(const QString& name, QList<tessary::BatchTool> tools);
  // A new empty folder inside the test folder.
  QString makeFolder(const QString& name);

  std::unique_ptr<tessary::PresetStore> presets;
};

}  // namespace watchtest
