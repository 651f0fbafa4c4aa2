// One running program per session, on a private session bus: the first start serves
// org.freedesktop.Application, a later one hands its PDFs over (or asks for a window) and ends,
// and without a bus each start runs alone. Also what reaches the program from outside a window
// waits for a modal dialog, and where the program finds the engine's library.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "Localization/L10n.h"
#include "Shell/Application.h"
#include "Shell/OpenRouter.h"
#include "Shell/ServiceClient.h"
#include "Shell/ServiceProvider.h"
#include "Shell/SingleInstance.h"
#include "app/gui_application.h"

namespace {

using tessary::SingleInstance;
using Role = tessary::SingleInstance::Role;

// A session bus of the test's own, never the user's.
class PrivateBus : public ::testing::Test {
 protected:
  void SetUp() override {
    guiApplication();
    daemon.start(QStringLiteral("dbus-daemon"),
                 {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
  }
  void TearDown() override {
    for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
    daemon.terminate();
    daemon.waitForFinished();
  }
  // A connection of its own, as another process would have.
  QDBusConnection connect() {
    const QString name = QStringLiteral("test-%1").arg(names.size());
    names << name;
    return QDBusConnection::connectToBus(address, name);
  }

  QProcess daemon;
  QString address;
  QStringList names;
};

TEST_F(PrivateBus, TheFirstStartServesAndALaterOneHandsItsPdfsOver) {
  QList<QStringList> opened;
  int activated = 0;
  SingleInstance first(connect());
  ASSERT_EQ(first.start(
                {}, {[&] { ++activated; }, [&](const QStringList& paths) { opened << paths; }, {}}),
            Role::primary);

  const QString dir = QDir::tempPath();
  SingleInstance second(connect());
  EXPECT_EQ(second.start({dir + "/a b.pdf", dir + "/c.PDF"}, {}), Role::forwarded);
  QTRY_COMPARE(opened.size(), 1);
  EXPECT_EQ(opened[0], (QStringList{dir + "/a b.pdf", dir + "/c.PDF"}));

  // A start without files asks for a window.
  SingleInstance third(connect());
  EXPECT_EQ(third.start({}, {}), Role::forwarded);
  QTRY_COMPARE(activated, 1);
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(PrivateBus, OnlyLocalPdfsAreOpenedAndActionsAreRefused) {
  QList<QStringList> opened;
  int activated = 0;
  SingleInstance first(connect());
  ASSERT_EQ(first.start(
                {}, {[&] { ++activated; }, [&](const QStringList& paths) { opened << paths; }, {}}),
            Role::primary);
  QDBusConnection caller = connect();
  const QString path = SingleInstance::objectPathFor(SingleInstance::applicationId);
  EXPECT_EQ(path, "/io/tessary/Tessary");

  QDBusMessage open = QDBusMessage::createMethodCall(SingleInstance::applicationId, path,
                                                     "org.freedesktop.Application", "Open");
  open << QStringList{"https://example.org/x.pdf", "file:///tmp/notes.txt", "file:///tmp/x.pdf"}
       << QVariantMap{};
  EXPECT_EQ(caller.call(open, QDBus::BlockWithGui).type(), QDBusMessage::ReplyMessage);
  QTRY_COMPARE(opened.size(), 1);
  EXPECT_EQ(opened[0], QStringList{"/tmp/x.pdf"});

  // Nothing openable: a window is shown instead.
  QDBusMessage nothing = QDBusMessage::createMethodCall(SingleInstance::applicationId, path,
                                                        "org.freedesktop.Application", "Open");
  nothing << QStringList{"file:///tmp/notes.txt"} << QVariantMap{};
  caller.call(nothing, QDBus::BlockWithGui);
  QTRY_COMPARE(activated, 1);

  QDBusMessage action = QDBusMessage::createMethodCall(
      SingleInstance::applicationId, path, "org.freedesktop.Application", "ActivateAction");
  action << QString("quit") << QVariantList{} << QVariantMap{};
  const QDBusMessage refused = caller.call(action, QDBus::BlockWithGui);
  EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(refused.errorName(), "org.freedesktop.DBus.Error.NotSupported");
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(PrivateBus, WhenTheFirstHasEndedTheNextStartServes) {
  {
    SingleInstance first(connect());
    ASSERT_EQ(first.start({}, {}), Role::primary);
  }
  SingleInstance next(connect());
  EXPECT_EQ(next.start({"/tmp/x.pdf"}, {}), Role::primary);
}

// The command the file managers run reaches the requests the first start serves: the objects
// are on the bus before its name, so the call that starts the program finds them.
TEST_F(PrivateBus, TheClientCommandReachesTheServedRequests) {
  const auto client = [&](const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    environment.insert("LANGUAGE", "en");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSARY_TEST_CLIENT), arguments);
    // This process serves the bus meanwhile. The end may come to light while serving, after
    // which waiting for it reports nothing more: the state is what tells.
    while (process.state() != QProcess::NotRunning) {
      process.waitForFinished(20);
      QCoreApplication::processEvents();
    }
    return std::pair{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
  };
  // Nobody serves the name yet.
  auto [code, said] = client({"service", "compressPDF", "/tmp/a.pdf"});
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(said.startsWith(tessary::L("service.unreachable", QString()))) << said.toStdString();

  SingleInstance first(connect());
  ASSERT_EQ(first.start({}, {{},
                             {},
                             [](QDBusConnection bus) {
                               ASSERT_TRUE(tessary::ServiceProvider::exportOn(bus));
                             }}),
            Role::primary);
  std::tie(code, said) = client({"service", "compressPDF", "--", "-letter.docx", "notes.txt"});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(said.trimmed().toStdString(), tessary::L("service.noPdf").toStdString());
  std::tie(code, said) = client({"service", "shred", "a.pdf"});
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(said.startsWith("usage:")) << said.toStdString();
}

TEST(ServiceClient, FilesAreSentAsAbsoluteFileAddresses) {
  EXPECT_EQ(tessary::serviceFileUris({"a b.pdf", "../up/-x.pdf", "/abs/q'$(x).pdf", "50%.pdf"},
                                     "/work/here"),
            (QStringList{"file:///work/here/a%20b.pdf", "file:///work/up/-x.pdf",
                         "file:///abs/q'$(x).pdf", "file:///work/here/50%25.pdf"}));
}

TEST(SingleInstanceAlone, WithoutABusEachStartRunsAlone) {
  guiApplication();
  QDBusConnection none =
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "no-bus");
  SingleInstance alone(none);
  EXPECT_EQ(alone.start({"/tmp/x.pdf"}, {}), Role::alone);
  QDBusConnection::disconnectFromBus("no-bus");
}

TEST(SingleInstanceArguments, OnlyPdfsAreTakenAsAbsolutePaths) {
  const QStringList arguments{"report.pdf",        "../up/Scan.PDF",    "/abs/notes.txt",
                              "file:///abs/b.pdf", "http://host/c.pdf", "/abs/./d.pdf"};
  EXPECT_EQ(
      SingleInstance::pdfArguments(arguments, "/work/here"),
      (QStringList{"/work/here/report.pdf", "/work/up/Scan.PDF", "/abs/b.pdf", "/abs/d.pdf"}));
  EXPECT_EQ(SingleInstance::pdfPathsFromUris(
                {"file:///a/x%20y.pdf", "x.pdf", "file:relative.pdf", "mailto:a@b.c"}),
            QStringList{"/a/x y.pdf"});
}

TEST(OpenRouter, RequestsWaitForAModalDialogThenRunInOrder) {
  guiApplication();
  auto& router = tessary::OpenRouter::shared();
  QList<QStringList> delivered;
  router.setDeliver([&](const QStringList& paths) { delivered << paths; });

  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  router.open({"/tmp/a.pdf"});
  router.activate();
  router.open({"/tmp/b.pdf", "/tmp/c.pdf"});
  // It has looked twice and found the dialog still open.
  const int waits = router.waitsForDialogs();
  ASSERT_TRUE(QTest::qWaitFor([&] { return router.waitsForDialogs() >= waits + 2; }));
  EXPECT_TRUE(delivered.isEmpty());

  dialog.accept();
  QTRY_COMPARE(delivered.size(), 3);
  EXPECT_EQ(delivered, (QList<QStringList>{{"/tmp/a.pdf"}, {}, {"/tmp/b.pdf", "/tmp/c.pdf"}}));
  EXPECT_EQ(router.pendingCount(), 0);
  router.setDeliver({});
}

TEST(StartUp, TheEngineLibraryPathIsTheProgramsOwnAndReplacesAnInheritedOne) {
  const QByteArray saved = qgetenv("PDFCORE_PDFIUM_PATH");
  qputenv("PDFCORE_PDFIUM_PATH", "/elsewhere/libpdfium.so");
  tessary::Application::configurePdfiumPath("/opt/tessary/bin");
  EXPECT_EQ(qgetenv("PDFCORE_PDFIUM_PATH"), "/opt/tessary/lib/libpdfium.so");
  qputenv("PDFCORE_PDFIUM_PATH", saved);
}

}  // namespace
