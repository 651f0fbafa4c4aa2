/*
 * Decides at start-up whether this process serves requests or passes its files on, and turns
 * arguments and URIs into paths. start() puts the service object on the bus first and claims the
 * name second, so a caller that sees the name finds the object already there. When either step
 * fails, forward() sends one blocking call to the name's owner, and the reply decides between
 * ending and running alone. On the serving side, incoming calls are filtered, answered, and only
 * then passed to the handlers from the event loop.
 */
#include "Shell/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "Platform/FilePath.h"

namespace tessary {

namespace {

constexpr const char* interfaceName = "org.freedesktop.Application";
// A second start waits this long for the first to answer before running alone.
constexpr int forwardTimeoutMs = 5000;

bool isPdfName(const QString& path) { return QFileInfo(path).suffix().toLower() == u"pdf"; }

}  // namespace

// The object served on the bus; its slots are the interface's methods.
class ApplicationService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  ApplicationService(SingleInstance::Handlers handlers, QObject* parent)
      : QObject(parent), handlers_(std::move(handlers)) {}

 public slots:
  // The caller waits for the reply, so the work runs after it has been sent: opening may ask
  // for a password.
  void Activate(const QVariantMap& platformData) {
    Q_UNUSED(platformData);
    later([this] {
      if (handlers_.activate) handlers_.activate();
    });
  }
  void Open(const QStringList& uris, const QVariantMap& platformData) {
    Q_UNUSED(platformData);
    const QStringList paths = SingleInstance::pdfPathsFromUris(uris);
    // The filtered list is captured by value because the slot has returned by the time the work
    // runs. A request with no usable PDF still activates, so the caller sees a window.
    later([this, paths] {
      if (paths.isEmpty()) {
        if (handlers_.activate) handlers_.activate();
      } else if (handlers_.open) {
        handlers_.open(paths);
      }
    });
  }
  void ActivateAction(const QString& actionName, const QVariantList& parameter,
                      const QVariantMap& platformData) {
    Q_UNUSED(parameter);
    Q_UNUSED(platformData);
    // The program offers no actions to the desktop.
    sendErrorReply(QDBusError::NotSupported,
                   QStringLiteral("No action named \"%1\"").arg(actionName));
  }

 private:
  // A zero timeout runs the work on the next pass of the event loop. With this object as context,
  // pending work is dropped if the service is destroyed first.
  void later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }

  SingleInstance::Handlers handlers_;
};

QString SingleInstance::objectPathFor(const QString& appId) {
  QString path = QStringLiteral("/") + appId;
  // Object paths allow no hyphen, so "io.my-app.X" becomes "/io/my_app/X".
  path.replace('.', '/').replace('-', '_');
  return path;
}

SingleInstance::SingleInstance(QDBusConnection bus, QString appId, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), appId_(std::move(appId)) {}

SingleInstance::~SingleInstance() {
  // Each step is undone only if start() completed it; the service object itself is a child and
  // goes with this one.
  if (service_) bus_.unregisterObject(objectPathFor(appId_));
  if (ownsName_) bus_.unregisterService(appId_);
}

SingleInstance::Role SingleInstance::start(const QStringList& paths, Handlers handlers) {
  if (!bus_.isConnected() || !bus_.interface()) return Role::alone;
  // Copied out before the handlers are moved into the service, as it is called after that.
  const auto exportMore = handlers.exportMore;
  auto* service = new ApplicationService(std::move(handlers), this);
  if (!bus_.registerObject(objectPathFor(appId_), service, QDBusConnection::ExportAllSlots)) {
    delete service;
    return forward(paths) ? Role::forwarded : Role::alone;
  }
  service_ = service;
  if (exportMore) exportMore(bus_);
  // Without queueing, a refused claim stays refused: the bus will not hand over the name later,
  // when this process has already chosen another role.
  const auto reply =
      bus_.interface()->registerService(appId_, QDBusConnectionInterface::DontQueueService,
                                        QDBusConnectionInterface::DontAllowReplacement);
  if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
    ownsName_ = true;
    return Role::primary;
  }
  // Withdrawn before forwarding, so that this process no longer answers at the path while it acts
  // as a client.
  bus_.unregisterObject(objectPathFor(appId_));
  delete service_;
  service_ = nullptr;
  return forward(paths) ? Role::forwarded : Role::alone;
}

bool SingleInstance::forward(const QStringList& paths) {
  QDBusMessage call;
  const QVariantMap platformData;
  if (paths.isEmpty()) {
    call = QDBusMessage::createMethodCall(appId_, objectPathFor(appId_),
                                          QString::fromLatin1(interfaceName),
                                          QStringLiteral("Activate"));
    call << platformData;
  } else {
    QStringList uris;
    for (const QString& path : paths)
      uris << platform::urlFromPath(path).toString(QUrl::FullyEncoded);
    call = QDBusMessage::createMethodCall(
        appId_, objectPathFor(appId_), QString::fromLatin1(interfaceName), QStringLiteral("Open"));
    call << uris << platformData;
  }
  // The GUI keeps handling events during the wait. An error or a timeout comes back as an error
  // message, which counts as not forwarded.
  const QDBusMessage reply = bus_.call(call, QDBus::BlockWithGui, forwardTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

QStringList SingleInstance::pdfArguments(const QStringList& arguments, const QString& workingDir) {
  QStringList paths;
  const QDir base(workingDir);
  for (const QString& argument : arguments) {
    QString path = argument;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(argument).hasMatch()) {
      // An address: only local files are opened.
      const QUrl url(argument);
      if (!url.isLocalFile()) continue;
      path = platform::pathFromUrl(url);
    }
    if (path.isEmpty() || !isPdfName(path)) continue;
    // With "/home/u" as the base, "../a.pdf" becomes "/home/a.pdf"; an absolute argument ignores
    // the base.
    paths << QDir::cleanPath(base.absoluteFilePath(path));
  }
  return paths;
}

QStringList SingleInstance::pdfPathsFromUris(const QStringList& uris) {
  QStringList paths;
  for (const QString& uri : uris) {
    const QUrl url(uri);
    if (!url.isValid() || !url.isLocalFile()) continue;
    const QString path = platform::pathFromUrl(url);
    // Only absolute paths: a relative one would be read against this process's folder.
    if (!QDir::isAbsolutePath(path) || !isPdfName(path)) continue;
    paths << QDir::cleanPath(path);
  }
  return paths;
}

}  // namespace tessary

#include "SingleInstance.moc"
