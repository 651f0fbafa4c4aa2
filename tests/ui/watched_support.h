// What the watched-folder tests share: a private preset store and watched-folder store over
// their own settings file, quick watcher timings, waiting on the event loop, and the file-system
// calls the scenarios need.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "Batch/BatchPreset.h"
#include "Batch/FolderWatcher.h"
#include "Batch/WatchedFolderStore.h"
#include "document/model_support.h"

namespace watchtest {

// Short enough that a test waits little, long enough that two readings still bracket a write.
tessary::FolderWatchTiming quickTiming();

// Runs the event loop until `done` holds or `milliseconds` pass; whether it held.
bool waitFor(const std::function<bool()>& done, int milliseconds = 10000);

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
