// Tells assistive technology a short text (a match count, a result) without moving the focus.
// Qt has no announcement event here, so the text becomes the accessible name of a small live
// label in the origin's window, which screen readers speak when the name changes.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tessary::platform {

class Announcer {
 public:
  // `important` texts are raised as alerts, the others as name changes. An empty text says
  // nothing.
  static void announce(const QString& text, bool important, QWidget* origin);

  // Tests: every announcement also goes to `observer` while it is set.
  using Observer = std::function<void(const QString& text, bool important)>;
  static void setObserver(Observer observer);
};

}  // namespace tessary::platform
