#include "watched_support.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>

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

void placeFile(const QString& path, const std::string& bytes) {
  const QString temporary = path + ".part";
  QFile file(temporary);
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
  data[0].effective &= ~overrides;
  changed_ = capabilities(true, data);
  EXPECT_TRUE(changed_);
}

PermissionsApply::~PermissionsApply() {
  if (!changed_) return;
  __user_cap_data_struct data[2] = {};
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
