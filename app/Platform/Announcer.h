// Tells assistive technology a short text (a match count, a result) without moving the focus.
// Qt has no announcement event here, so the text becomes the accessible name of a small live
// label in a window, which screen readers speak when the name changes.
#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace tessary::platform {

class Announcer {
 public:
  struct Announcement {
    QObject* target;  // the window that says it, or the application when there is none
    QString text;
    int priority;  // 90 important, 50 otherwise
  };

  // Said in `origin`'s window. `important` texts are raised as alerts, the others as name
  // changes. An empty text says nothing.
  static void announce(const QString& text, bool important, QWidget* origin);
  // Said in the key window, else the first window shown, else nowhere but to the observer.
  static void announce(const QString& text, bool important);

  // Tests and logging: every announcement also goes to `observer` while it is set.
  using Observer = std::function<void(const Announcement&)>;
  static void setObserver(Observer observer);
};

}  // namespace tessary::platform
