// The application's windows by identifier ("tessary-main", "tessary-batch", …): each kind of
// window is registered once with how to make it, and opened by its identifier from anywhere.
// A single-instance window that is already open is brought to the front instead.
//
// Main thread only.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

namespace tessary {

class Scenes {
 public:
  struct Scene {
    // Makes a new top-level window; the registry shows it and keeps no ownership (the window
    // should delete itself on close).
    std::function<QWidget*()> make;
    bool singleInstance = true;
    QSize defaultSize;
  };

  // Declares a kind of window; registering an identifier again replaces it.
  static void registerScene(const QString& id, Scene scene);
  // Declares the single-instance scene `id` of `Window`s, each deleting itself on close.
  template <typename Window>
  static void registerWindow(const QString& id, QSize defaultSize = {}) {
    registerScene(id, {[] {
                         auto* window = new Window;
                         window->setAttribute(Qt::WA_DeleteOnClose);
                         return window;
                       },
                       true, defaultSize});
  }
  static bool isRegistered(const QString& id);

  // Opens a window of the scene (or brings the open one of a single-instance scene forward,
  // raised and activated); nothing for an unknown identifier. Returns the window.
  static QWidget* open(const QString& id);
  // The open window of a single-instance scene, if any.
  static QWidget* openWindow(const QString& id);
  // Forgets every scene; for tests.
  static void resetForTests();
};

}  // namespace tessary
