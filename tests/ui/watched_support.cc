/*
 * Supports the watched-folder tests with event-loop waits, a writer that moves in step with a
 * watcher's size readings, a guard that drops file-access capabilities, and a fixture. The waits
 * pump Qt events through `waitFor`, so queued work can go on while a test waits. `SteppedWriter`
 * and the function from its `reader()` share one locked state: the writer publishes a piece, the
 * reading consumes it, and only then does `writeNext` succeed. The fixture builds the preset store
 * first, because `makeStore` and `savePreset` both use it.
 */
#include "watched_support.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "Localization/L10n.h"

namespace watchtest {

tessary::FolderWatchTiming quickTiming() {
  tessary::FolderWatchTiming timing;
  timing.pollMs = 60;
  timing.rescanMs = 150;
  return timing;
}

bool waitFor(const std::function<bool()>& done, int milliseconds) {
  return QTest::qWaitFor(done, milliseconds);
}

bool idle(tessary::FolderWatcher& watcher, int milliseconds) {
  // Held by shared pointer because the callback may still run after the wait has timed out and
  // this function has returned.
  auto done = std::make_shared<bool>(false);
  watcher.whenIdle([done] { *done = true; });
  return waitFor([done] { return *done; }, milliseconds);
}

bool settled(tessary::WatchedFolderStore& store, const QUuid& folderID) {
  // A run that ends may hand names back for retries, which start more work: round after round
  // until one in which nothing more happened.
  int changes = 0;
  // The lambda refers to the local counter, so every way out of the loop must reach the disconnect
  // below.
  const QMetaObject::Connection counting =
      QObject::connect(&store, &tessary::WatchedFolderStore::changed, [&changes] { ++changes; });
  bool quiet = false;
  for (int round = 0; round < 50 && !quiet; ++round) {
    const int before = changes;
    tessary::FolderWatcher* watcher = store.watcherForTests(folderID);
    if (!watcher || !idle(*watcher)) break;
    if (!waitFor([&] { return store.runningCount() == 0; })) break;
    quiet = changes == before;
  }
  QObject::disconnect(counting);
  return quiet;
}

struct SteppedWriter::Shared {
  QByteArray native;
  std::mutex lock;
  std::condition_variable changed;
  size_t written = 0;
  size_t read = 0;
  bool finished = false;
};

// The path is kept in its encoded form because readings compare raw bytes; another spelling of the
// same path would not match.
SteppedWriter::SteppedWriter(const QString& path, std::string bytes, size_t pieces)
    : shared_(std::make_shared<Shared>()), bytes_(std::move(bytes)), pieces_(pieces) {
  shared_->native = QFile::encodeName(path);
}

SteppedWriter::~SteppedWriter() { finish(); }

std::function<std::optional<qint64>(const QByteArray&)> SteppedWriter::reader() const {
  // Captures the shared state rather than the writer, so the function stays usable after the
  // writer is destroyed.
  return [shared = shared_](const QByteArray& native) -> std::optional<qint64> {
    if (native != shared->native) return tessary::FolderWatcher::fileSize(native);
    std::unique_lock lock(shared->lock);
    // The next reading waits for the next piece.
    shared->changed.wait_for(lock, std::chrono::seconds(20),
                             [&] { return shared->finished || shared->written > shared->read; });
    const auto size = tessary::FolderWatcher::fileSize(native);
    ++shared->read;
    shared->changed.notify_all();
    return size;
  };
}

bool SteppedWriter::writeNext() {
  // Also covers zero pieces, before the divisions below.
  if (written_ == pieces_) return false;
  // Multiplying before dividing spreads the remainder and loses no byte: 10 bytes in 3 pieces give
  // the ranges 0-3, 3-6 and 6-10.
  const size_t from = bytes_.size() * written_ / pieces_;
  const size_t to = bytes_.size() * (written_ + 1) / pieces_;
  QFile file(QFile::decodeName(shared_->native));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  file.write(bytes_.data() + from, qint64(to - from));
  file.close();
  ++written_;
  {
    std::lock_guard lock(shared_->lock);
    // Published only after the file is closed, so a reading released by this count finds the piece
    // on disk.
    shared_->written = written_;
  }
  shared_->changed.notify_all();
  return waitFor([this] {
    std::lock_guard lock(shared_->lock);
    return shared_->read >= written_;
  });
}

void SteppedWriter::finish() {
  {
    std::lock_guard lock(shared_->lock);
    shared_->finished = true;
  }
  shared_->changed.notify_all();
}

void placeFile(const QString& path, const std::string& bytes) {
  const QString temporary = path + ".part";
  QFile file(temporary);
  // A failed assertion returns from this helper only; the calling test goes on with the failure
  // recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), qint64(bytes.size()));
  file.close();
  // Over an existing file too, in one step.
  ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()),
            0);
}

namespace {

constexpr unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool capabilities(bool set, __user_cap_data_struct (&data)[2]) {
  // Process id 0 means the calling thread. Version 3 of this interface uses two 32-bit words per
  // set, hence the array of two.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

PermissionsApply::PermissionsApply() {
  __user_cap_data_struct data[2] = {};
  if (!capabilities(false, data)) return;
  effective_[0] = data[0].effective;
  effective_[1] = data[1].effective;
  if (!(data[0].effective & overrides)) return;
  // Only the effective set shrinks; the permitted set keeps both bits, which lets the destructor
  // raise them again.
  data[0].effective &= ~overrides;
  changed_ = capabilities(true, data);
  EXPECT_TRUE(changed_);
}

PermissionsApply::~PermissionsApply() {
  if (!changed_) return;
  __user_cap_data_struct data[2] = {};
  // Reads the current sets again so that only the effective words are put back.
  capabilities(false, data);
  data[0].effective = effective_[0];
  data[1].effective = effective_[1];
  EXPECT_TRUE(capabilities(true, data));
}

void WatchedTest::SetUp() {
  ModelTest::SetUp();
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  presets = std::make_unique<tessary::PresetStore>(settings());
}

void WatchedTest::TearDown() {
  presets.reset();
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
  ModelTest::TearDown();
}

std::unique_ptr<QSettings> WatchedTest::settings() const {
  return std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
}

std::unique_ptr<tessary::WatchedFolderStore> WatchedTest::makeStore() {
  auto store = std::make_unique<tessary::WatchedFolderStore>(settings(), *presets);
  store->setWatcherTimingForTests(quickTiming());
  return store;
}

tessary::BatchPreset WatchedTest::savePreset(const QString& name, QList<tessary::BatchTool> tools) {
  tessary::BatchPreset preset;
  preset.name = name;
  for (tessary::BatchTool tool : tools) preset.steps.append(tessary::BatchStep(tool));
  return presets->save(preset);
}

QString WatchedTest::makeFolder(const QString& name) {
  const QString path = folder.filePath(name);
  EXPECT_TRUE(QDir().mkpath(path));
  return path;
}

}  // namespace watchtest
