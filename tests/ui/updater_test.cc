// The updater: inactive without a key or a checker, and a thin layer over the checker once
// started.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "Localization/L10n.h"
#include "Shell/SettingsWindow.h"
#include "Shell/ZiveziZidevar.h"
#include "app/gui_application.h"

namespace {

using tessary::UpdateChecker;
using tessary::ZiveziZidevar;

// A checker the test drives: it records what it is asked and reports what the test says.
struct FakeChecker : UpdateChecker {
  struct Log {
    int starts = 0;
    int checks = 0;
    bool automatic = false;
    std::function<void(bool)> report;
  };
  explicit FakeChecker(Log& log) : log(log) {}
  void start(std::function<void(bool)> canCheckChanged) override {
    ++log.starts;
    log.report = std::move(canCheckChanged);
    log.report(initial);
  }
  bool automaticChecks() const override { return log.automatic; }
  void setAutomaticChecks(bool on) override { log.automatic = on; }
  void checkForUpdates() override { ++log.checks; }
  Log& log;
  bool initial = false;
};

// The lines the updater writes to its log category while it lives.
struct LogCapture {
  static inline QStringList lines;
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtInfoMsg && QByteArray(context.category) == "tessary.redorivi.ZiveziZidevar")
      lines << text;
  }
  LogCapture() {
    lines.clear();
    previous = qInstallMessageHandler(&handler);
  }
  ~LogCapture() { qInstallMessageHandler(previous); }
  QtMessageHandler previous;
};

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override { guiApplication(); }
  ZiveziZidevar::MakeChecker maker(FakeChecker::Log& log, int* made, bool initial = false) {
    return [&log, made, initial](const QString&) {
      ++*made;
      auto checker = std::make_unique<FakeChecker>(log);
      checker->initial = initial;
      return checker;
    };
  }
};

TEST_F(UpdaterTest, WithoutAKeyOrACheckerItStaysInactiveWithOneLogLine) {
  // The program is built without a key: the shared updater never starts.
  EXPECT_TRUE(ZiveziZidevar::configuredKey().isEmpty());
  for (const QString& key : {QString(), QStringLiteral(""), QStringLiteral("   ")}) {
    LogCapture capture;
    ZiveziZidevar updates;
    FakeChecker::Log log;
    int made = 0;
    updates.start(key, maker(log, &made));
    EXPECT_FALSE(updates.isActive());
    EXPECT_FALSE(updates.canCheck());
    EXPECT_FALSE(updates.automaticChecks());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(capture.lines.size(), 1);

    // The menu has no item for it; the settings show no update controls.
    QObject owner;
    QAction* item = updates.makeMenuAction(&owner);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->text(), tessary::D("direct.updates.check"));
    updates.setAutomaticChecks(true);
    updates.checkForUpdates();
    EXPECT_FALSE(updates.automaticChecks());
  }
  // A key but nothing built in to check with: inactive as well.
  LogCapture capture;
  ZiveziZidevar updates;
  updates.start(QStringLiteral("key"), [](const QString&) { return nullptr; });
  EXPECT_FALSE(updates.isActive());
  EXPECT_EQ(capture.lines.size(), 1);
  LogCapture shared;
  ZiveziZidevar::shared().start();
  EXPECT_FALSE(ZiveziZidevar::shared().isActive());
  EXPECT_EQ(shared.lines.size(), 1);
}

TEST_F(UpdaterTest, StartsOnceAndFollowsTheCheckersState) {
  ZiveziZidevar updates;
  FakeChecker::Log log;
  int made = 0;
  QSignalSpy changes(&updates, &ZiveziZidevar::changed);
  updates.start(QStringLiteral("key"), maker(log, &made, /*initial=*/true));
  EXPECT_TRUE(updates.isActive());
  // The first value arrives at once.
  EXPECT_TRUE(updates.canCheck());
  updates.start(QStringLiteral("key"), maker(log, &made));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(log.starts, 1);

  QObject owner;
  QAction* item = updates.makeMenuAction(&owner);
  EXPECT_TRUE(item->isVisible());
  EXPECT_TRUE(item->isEnabled());
  log.report(false);
  EXPECT_FALSE(updates.canCheck());
  EXPECT_FALSE(item->isEnabled());

  // A report from another thread lands on the main thread.
  QThread* worker = QThread::create([&] { log.report(true); });
  worker->start();
  worker->wait();
  delete worker;
  EXPECT_FALSE(updates.canCheck());
  EXPECT_TRUE(QTest::qWaitFor([&] { return updates.canCheck(); }));
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(log.checks, 1);

  // The automatic setting is the checker's own.
  updates.setAutomaticChecks(true);
  EXPECT_TRUE(log.automatic);
  EXPECT_TRUE(updates.automaticChecks());
  EXPECT_GE(changes.count(), 3);
}

TEST_F(UpdaterTest, SettingsControlsDriveTheCheckerAndFollowItsState) {
  ZiveziZidevar updates;
  FakeChecker::Log log;
  int made = 0;
  QWidget window;
  auto* controls = new tessary::ZiveziZidevarSettings(updates, &window);
  window.show();
  EXPECT_FALSE(controls->isVisible());

  updates.start(QStringLiteral("key"), maker(log, &made, /*initial=*/false));
  EXPECT_TRUE(controls->isVisible());
  auto* automatic = controls->findChild<QCheckBox*>("automaticChecks");
  auto* checkNow = controls->findChild<QPushButton*>("checkNow");
  ASSERT_TRUE(automatic && checkNow);
  EXPECT_EQ(automatic->text(), tessary::D("direct.updates.automatic"));
  EXPECT_FALSE(checkNow->isEnabled());
  QTest::mouseClick(checkNow, Qt::LeftButton);
  EXPECT_EQ(log.checks, 0);

  log.report(true);
  EXPECT_TRUE(checkNow->isEnabled());
  QTest::mouseClick(checkNow, Qt::LeftButton);
  EXPECT_EQ(log.checks, 1);

  QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(6, automatic->height() / 2));
  EXPECT_TRUE(log.automatic);
  EXPECT_TRUE(automatic->isChecked());
  // Changed behind the controls' back: they show the checker's value.
  log.automatic = false;
  log.report(false);
  EXPECT_FALSE(automatic->isChecked());
}

TEST_F(UpdaterTest, UpdaterTextsAreNotFormats) {
  // Percent signs and placeholders in a text are shown as they stand.
  EXPECT_EQ(tessary::D("direct.updates.no.such %1 100%"),
            QStringLiteral("direct.updates.no.such %1 100%"));
  EXPECT_NE(tessary::D("direct.updates.check"), QStringLiteral("direct.updates.check"));
}

}  // namespace
