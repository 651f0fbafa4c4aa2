// What the desktop offers around documents: bringing the application to the front, opening a
// file or folder with its default program, and the list of recently used documents.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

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
  // Shows the files selected in the desktop's file manager; when none answers, opens the
  // folder of the first. False when nothing could be shown.
  static bool showItems(const QStringList& paths);
  // Tests: receives every showItems request instead of the desktop while it is set.
  static void setShowItemsScript(std::function<bool(const QStringList&)> script);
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
