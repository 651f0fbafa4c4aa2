// What the desktop offers around documents: bringing the application to the front, opening a
// file or folder with its default program, and the list of recently used documents.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace tessary::platform {

class Desktop {
 public:
  // Raises and activates the application's active window (or its first window).
  static void activateApplication();
  // Brings one window to the front and gives it the keyboard, restoring it when minimised.
  static void activateWindow(QWidget* window);
  // The user's default program for the file, folder or web/mail address; false when none ran.
  static bool open(const QUrl& url);
};

// The desktop's recently used documents (the freedesktop list that file managers and file
// panels read), written safely; entries this application added, newest first.
class RecentDocuments {
 public:
  static void add(const QString& path);
  static QStringList list(int maxCount = 10);
  static void clear();
};

}  // namespace tessary::platform
