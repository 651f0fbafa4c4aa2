/*
 * Checks how the desktop's colour settings are read and watched over D-Bus, using a private bus
 * and a portal that answers from a table. The fixture starts a dbus-daemon, takes the address from
 * its output, and opens connections by name: "portal" serves the FakePortal, "client" goes to the
 * code under test. A case either fills the table and reads the scheme back, or announces changes
 * and counts what the watcher emits. The portal must live on its own thread, because the reading
 * call blocks the test's thread until the answer arrives.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QThread>
#include <map>
#include <optional>
#include <vector>

#include "DesignSystem.h"
#include "gui_application.h"

using tessary::Appearance;
using tessary::Contrast;
using tessary::DesktopScheme;
using tessary::TYColor;

namespace {

// A settings portal that answers from a table, wrapping its values twice as older portals do.
class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  // Keyed by the setting's name alone; Read() checks the group separately.
  std::map<QString, uint> values;

 public slots:
  // A wrong group or a missing key is answered with a string instead of a D-Bus error, so the
  // reader also has to cope with a value of the wrong type. This is what a case without "contrast"
  // gets.
  QDBusVariant Read(const QString& group, const QString& key) {
    const auto found = values.find(key);
    if (group != QStringLiteral("org.freedesktop.appearance") || found == values.end()) {
      return QDBusVariant(QStringLiteral("not a number"));
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(found->second)));
  }

 public:
  // Changes a value and announces it as the portal does.
  void announce(const QString& group, const QString& key, uint value) {
    values[key] = value;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    // The signal carries its value wrapped once, unlike the doubly wrapped reply of Read().
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    // connectToBus() with a name already in use returns that same connection, so the signal leaves
    // from the one that servePortal() registered the service on.
    QDBusConnection::connectToBus(address, QStringLiteral("portal")).send(signal);
  }
  QString address;
};

// A bus of the test's own, with the portal served from a thread of its own so that the blocking
// call of the code under test can be answered.
class DesktopSchemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    // --nofork keeps the daemon a direct child, so that killing the process in TearDown() ends the
    // bus itself. The printed address is the only way the test learns where to connect.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon_.waitForStarted(5000));
    ASSERT_TRUE(daemon_.waitForReadyRead(5000));
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    ASSERT_FALSE(address_.isEmpty());
    portal_.address = address_;
    thread_.start();
    // From here on calls from the bus run in that thread's event loop. The move comes before
    // servePortal() registers the object.
    portal_.moveToThread(&thread_);
  }
  // The connections are closed while the portal's thread and the daemon still run. The thread must
  // have finished before the fixture is destroyed, since destroying a running QThread aborts the
  // program.
  void TearDown() override {
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    thread_.quit();
    thread_.wait();
    daemon_.kill();
    daemon_.waitForFinished();
  }

  void servePortal() {
    QDBusConnection server = QDBusConnection::connectToBus(address_, QStringLiteral("portal"));
    ASSERT_TRUE(server.isConnected()) << server.lastError().message().toStdString();
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    // ExportAllSlots puts Read() on the bus; announce() is not a slot and stays a local call.
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal_,
                                      QDBusConnection::ExportAllSlots));
  }
  DesktopScheme read() {
    QDBusConnection client = client_();
    return TYColor::readDesktopScheme(client);
  }
  QDBusConnection client_() {
    return QDBusConnection::connectToBus(address_, QStringLiteral("client"));
  }

  FakePortal portal_;

 private:
  QProcess daemon_;
  QString address_;
  QThread thread_;
};

// A colour scheme of 1 means dark, 2 light, and 0 no answer at all. Contrast differs: 0 is an
// answer, standard, and only a missing value leaves it open.
TEST_F(DesktopSchemeTest, ReadsColourSchemeAndContrastFromThePortal) {
  struct Case {
    std::map<QString, uint> values;
    std::optional<Appearance> appearance;
    std::optional<Contrast> contrast;
  };
  const std::vector<Case> cases{
      {{{"color-scheme", 1}, {"contrast", 1}}, Appearance::dark, Contrast::high},
      {{{"color-scheme", 2}, {"contrast", 0}}, Appearance::light, Contrast::standard},
      {{{"color-scheme", 0}}, std::nullopt, std::nullopt},
      {{}, std::nullopt, std::nullopt},
  };
  servePortal();
  for (const Case& c : cases) {
    portal_.values = c.values;
    const DesktopScheme scheme = read();
    EXPECT_EQ(scheme.appearance, c.appearance);
    EXPECT_EQ(scheme.contrast, c.contrast);
  }
}

// The bus is running, but servePortal() is not called, so nobody owns the portal's name and the
// call fails.
TEST_F(DesktopSchemeTest, NoPortalGivesNoAnswer) {
  const DesktopScheme scheme = read();
  EXPECT_FALSE(scheme.appearance.has_value());
  EXPECT_FALSE(scheme.contrast.has_value());
}

TEST_F(DesktopSchemeTest, ChangesOfTheDesktopSchemeAreFollowedWhileRunning) {
  servePortal();
  portal_.values = {{"color-scheme", 2}};
  QDBusConnection client = client_();
  tessary::DesktopSchemeWatcher watcher(client);
  ASSERT_TRUE(watcher.isListening());
  int changes = 0;
  QObject::connect(&watcher, &tessary::DesktopSchemeWatcher::changed, [&] { ++changes; });

  // Another group's change, and a key of the group that does not concern colours, are ignored.
  portal_.announce(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                   1);
  portal_.announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
  portal_.announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
  // Signals reach the watcher only through this thread's event loop. The loop ends at the first
  // change, or gives up after 200 turns of at least 5 ms, about a second or more.
  for (int turn = 0; turn < 200 && changes == 0; ++turn) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  EXPECT_EQ(changes, 1);
}

TEST_F(DesktopSchemeTest, WithoutABusNothingIsWatched) {
  // A failed connection is still returned as an object, only not connected, and its name stays
  // registered until it is disconnected below.
  QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                       QStringLiteral("none"));
  tessary::DesktopSchemeWatcher watcher(none);
  EXPECT_FALSE(watcher.isListening());
  QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace

#include "desktop_scheme_test.moc"
