// One running program per desktop session. The first process owns the application's name on
// the session bus and serves org.freedesktop.Application there; a later start hands its files
// (or a plain request to show a window) to it and ends. Without a session bus every process
// simply runs alone.
//
// Main thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace tessary {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* applicationId = "io.tessary.Tessary";
  // "/io/tessary/Tessary" for "io.tessary.Tessary".
  static QString objectPathFor(const QString& appId);

  struct Handlers {
    std::function<void()> activate;                      // show a window
    std::function<void(const QStringList& paths)> open;  // open these local PDFs
    // Puts further objects on the bus before the name is taken, so that a call that started
    // the program finds them.
    std::function<void(QDBusConnection bus)> exportMore;
  };

  SingleInstance(QDBusConnection bus, QString appId = QString::fromLatin1(applicationId),
                 QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Role {
    alone,      // no bus, or it refused us: run without serving
    primary,    // this process owns the name and serves it
    forwarded,  // another process has it and took the request: end this one
  };
  // Serves the name when it is free; otherwise hands `paths` (none: a plain activation) to its
  // owner. A failed hand-over leaves this process running alone.
  Role start(const QStringList& paths, Handlers handlers);

  // The PDFs among command-line arguments, as absolute paths; other files are dropped.
  static QStringList pdfArguments(const QStringList& arguments, const QString& workingDir);
  // The local PDFs among URIs received over the bus ("file://…"), as paths.
  static QStringList pdfPathsFromUris(const QStringList& uris);

 private:
  bool forward(const QStringList& paths);

  QDBusConnection bus_;
  QString appId_;
  QObject* service_ = nullptr;
  bool ownsName_ = false;
};

}  // namespace tessary
