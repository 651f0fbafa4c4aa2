// Stands in for the desktop's file manager on a test's session bus: takes the name
// org.freedesktop.FileManager1 and prints every item it is asked to show, one file address per
// line, then a blank line after each request.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QStringList>
#include <cstdio>

class FileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public slots:
  void ShowItems(const QStringList& uris, const QString&) { print(uris); }
  void ShowFolders(const QStringList& uris, const QString&) { print(uris); }

 private:
  static void print(const QStringList& uris) {
    for (const QString& uri : uris) std::printf("%s\n", uri.toUtf8().constData());
    std::printf("\n");
    std::fflush(stdout);
  }
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  FileManager manager;
  if (!bus.registerObject("/org/freedesktop/FileManager1", &manager,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService("org.freedesktop.FileManager1")) {
    std::fprintf(stderr, "fake_file_manager: the name is taken or there is no bus\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "fake_file_manager.moc"
