#include "Shell/ServiceClient.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QUrl>

#include "Localization/L10n.h"
#include "Platform/FilePath.h"
#include "Shell/ServiceProvider.h"
#include "Shell/ShortcutActions.h"
#include "Shell/SingleInstance.h"

namespace tessary {

using actions::printLine;

namespace {

// Starting the program on the way may take a while on a slow disk.
constexpr int callTimeoutMs = 120000;

const QStringList& messages() {
  static const QStringList names = {QStringLiteral("compressPDF"), QStringLiteral("mergePDFs"),
                                    QStringLiteral("openInApp"), QStringLiteral("extractText"),
                                    QStringLiteral("pdfToImages")};
  return names;
}

}  // namespace

QStringList serviceFileUris(const QStringList& files, const QString& workingDir) {
  const QDir base(workingDir);
  QStringList uris;
  for (const QString& file : files)
    uris << platform::urlFromPath(QDir::cleanPath(base.absoluteFilePath(file)))
                .toString(QUrl::FullyEncoded);
  return uris;
}

int runServiceCommand(const QStringList& arguments) {
  QStringList files = arguments.mid(1);
  // "--" ends the options: every later argument is a file, even one that starts with "-".
  if (!files.isEmpty() && files.first() == QLatin1String("--")) files.removeFirst();
  if (arguments.isEmpty() || !messages().contains(arguments.first()) || files.isEmpty()) {
    printLine(
        stderr,
        QStringLiteral("usage: tessary-client service %1 [--] FILE...").arg(messages().join('|')));
    return 2;
  }
  // Registered before the first connection, so that the register of types outlives the bus's
  // thread: that thread may still hand on a late message while the process ends, and without
  // the register it prints warnings after the command's answer.
  qRegisterMetaType<QDBusMessage>();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    printLine(stderr, L("service.unreachable", bus.lastError().message()));
    return 1;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QString::fromLatin1(SingleInstance::applicationId),
      QString::fromLatin1(ServiceProvider::objectPath),
      QString::fromLatin1(ServiceProvider::interfaceName), arguments.first());
  call << serviceFileUris(files, QDir::currentPath());
  const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
  if (reply.type() == QDBusMessage::ReplyMessage) return 0;
  if (reply.errorName() == QLatin1String("io.tessary.Tessary.Error.NoPdf")) {
    printLine(stderr, reply.errorMessage());
  } else {
    printLine(stderr, L("service.unreachable", reply.errorMessage()));
  }
  return 1;
}

}  // namespace tessary
