#include "Shell/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "AppPreferences.h"
#include "Batch/BatchRunner.h"
#include "Batch/WatchedFolderStore.h"
#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/FilePath.h"
#include "Platform/PdfDocument.h"
#include "Shell/AboutWindow.h"
#include "Shell/MenuBar.h"
#include "Shell/OpenRouter.h"
#include "Shell/QuitPolicy.h"
#include "Shell/ServiceProvider.h"
#include "Shell/SettingsWindow.h"
#include "Shell/SingleInstance.h"
#include "Shell/ZiveziZidevar.h"
#include "Theme.h"
#include "Tools/Forms/Forms.h"
#include "Tools/WindowRequests.h"
#include "Window/BatchWindow.h"
#include "Window/CertificateSignWindow.h"
#include "Window/DocumentWindow.h"
#include "Window/ImageConvertWindow.h"
#include "Window/Scenes.h"
#include "Window/WatchedFoldersPane.h"

namespace tessary {

namespace {

constexpr const char* mainScene = "tessary-main";
// How long a program the bus started waits for a request before it ends.
constexpr int serviceIdleMs = 10000;

QString executableDir(const char* argv0) {
  // The link the kernel keeps names the program even when it was started through a symlink.
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  if (self.exists()) return QFileInfo(self.canonicalFilePath()).absolutePath();
  return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

void registerScenes() {
  Scenes::registerScene(QString::fromLatin1(mainScene),
                        {[]() -> QWidget* {
                           auto* window = new DocumentWindow;
                           window->setAttribute(Qt::WA_DeleteOnClose);
                           window->setMinimumSize(900, 600);
                           return window;
                         },
                         false, QSize(1100, 700)});
  AboutWindow::registerScenes();
  SettingsWindow::registerScene();
  ImageConvertWindow::registerScene();
  CertificateSignWindow::registerScene();
  BatchWindow::registerScene();
  BatchWindow::setWatchedPaneFactory([]() -> QWidget* {
    return new WatchedFoldersPane(WatchedFolderStore::shared(), PresetStore::shared());
  });
  // The tool forms ask for windows by identifier, as the menus do.
  WindowRequests::setOpener([](const QString& id) { Scenes::open(id); });
}

// A running batch keeps the program alive with no window open and is asked about on quitting.
void followBatchRuns() {
  QuitPolicy::setBatchRunning([] { return BatchRunner::anyRunning(); });
  QuitPolicy::keepRunningWhile(QStringLiteral("batch-run"),
                               [] { return BatchRunner::anyRunning(); });
  QObject::connect(&BatchRunner::activity(), &BatchRunnerActivity::runningChanged,
                   [] { QuitPolicy::quitIfIdle(); });
}

}  // namespace

int Application::run(int argc, char** argv) {
  configurePdfiumPath(executableDir(argc > 0 ? argv[0] : ""));

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessary"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(SingleInstance::applicationId));

  // A later start hands its files to the running program and ends. Started by the bus, the
  // program waits for the request that started it instead of opening a window.
  // From argv itself: Qt's own list would lose file names that are not UTF-8.
  const QStringList arguments = platform::argumentsFromNative(argc, argv).mid(1);
  const bool startedByBus = arguments.contains(QStringLiteral("--gapplication-service"));
  const QStringList files = SingleInstance::pdfArguments(arguments, QDir::currentPath());
  SingleInstance instance(QDBusConnection::sessionBus());
  const auto role =
      instance.start(files, {[] { OpenRouter::shared().activate(); },
                             [](const QStringList& paths) { OpenRouter::shared().open(paths); },
                             [](QDBusConnection bus) { ServiceProvider::exportOn(bus); }});
  if (role == SingleInstance::Role::forwarded) return 0;

  TYFont::registerFonts();
  AppPreferences& preferences = AppPreferences::shared();
  L10n::shared().follow(preferences);
  // Pages, thumbnails and printouts draw the note themselves, off the interface thread.
  platform::PdfPage::setUndrawableNote(L("viewer.pageUndrawable"));
  QObject::connect(&L10n::shared(), &L10n::languageChanged, &app,
                   [] { platform::PdfPage::setUndrawableNote(L("viewer.pageUndrawable")); });
  Theme::shared().start(app, preferences);

  registerScenes();
  registerToolForms();
  DocumentWindow::setMenuBuilder([](DocumentWindow& window) {
    MenuBar* bar = MenuBar::install(window, window.workspace(), window.panelState());
    if (QMenu* help = bar->helpMenu()) help->addAction(ZiveziZidevar::shared().makeMenuAction(bar));
  });
  OpenRouter::shared().setDeliver(OpenRouter::toWindows);

  // Closing the last window ends the program unless work without a window goes on.
  QApplication::setQuitOnLastWindowClosed(false);
  QuitPolicy::quitWhenTheLastWindowCloses();
  followBatchRuns();

  // Watched folders keep the program running without a window and are asked about on quitting;
  // once the last one stops with no window open, the program ends.
  QuitPolicy::keepRunningWhile(QStringLiteral("watchedFolders"), [] {
    const WatchedFolderStore& store = WatchedFolderStore::shared();
    return store.watchingCount() > 0 || store.runningCount() > 0;
  });
  QuitPolicy::setFoldersWatched([] { return WatchedFolderStore::shared().watchingCount(); });
  QObject::connect(&WatchedFolderStore::shared(), &WatchedFolderStore::changed, &app,
                   [] { QuitPolicy::quitIfIdle(); });
  // A service request keeps the program alive until its last alert is answered.
  QuitPolicy::keepRunningWhile(QStringLiteral("serviceRequests"),
                               [] { return ServiceProvider::shared().runningCount() > 0; });
  QObject::connect(&ServiceProvider::shared(), &ServiceProvider::runningChanged, &app,
                   [] { QuitPolicy::quitIfIdle(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit,
                   [] { WatchedFolderStore::shared().stopAll(); });

  QTimer::singleShot(0, &app, [] {
    ZiveziZidevar::shared().start();
    WatchedFolderStore::shared().startAll();
  });
  if (startedByBus && files.isEmpty()) {
    QTimer::singleShot(serviceIdleMs, &app, [] { QuitPolicy::quitIfIdle(); });
  } else {
    OpenRouter::toWindows(files);
  }
  return QApplication::exec();
}

}  // namespace tessary
