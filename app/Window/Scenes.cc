#include "Window/Scenes.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "Platform/Desktop.h"

namespace tessary {

namespace {

struct Registered {
  Scenes::Scene scene;
  QPointer<QWidget> window;  // the open one, for single-instance scenes
};

std::map<QString, Registered>& registry() {
  static std::map<QString, Registered> scenes;
  return scenes;
}

}  // namespace

void Scenes::registerScene(const QString& id, Scene scene) {
  registry()[id] = Registered{std::move(scene), nullptr};
}

bool Scenes::isRegistered(const QString& id) { return registry().count(id) != 0; }

QWidget* Scenes::openWindow(const QString& id) {
  auto found = registry().find(id);
  return found == registry().end() ? nullptr : found->second.window.data();
}

namespace {

// A window opens over the middle of the window it was asked from (or of the screen), and wholly
// on that screen, title bar included, whatever the window manager would do: shrunk to fit when
// the screen is smaller than the window, its minimum size too. Another window of the same kind
// (a second document window) sits a step down and along from the one it came from, so that both
// can be told apart.
void placeOnScreen(QWidget* window, bool cascade) {
  QWidget* from = QApplication::activeWindow();
  QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  constexpr int titleBar = 32;  // not known before the window is on screen
  constexpr int cascadeStep = 28;
  const QSize room = area.size() - QSize(0, titleBar);
  window->setMinimumSize(window->minimumSize().boundedTo(room));
  const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
  QRect placed(QPoint(), size);
  placed.moveCenter(from ? from->frameGeometry().center() : area.center());
  if (from && cascade) placed.translate(cascadeStep, cascadeStep);
  placed.moveLeft(std::clamp(placed.left(), area.left(),
                             std::max(area.left(), area.right() + 1 - size.width())));
  placed.moveTop(std::clamp(placed.top(), area.top() + titleBar,
                            std::max(area.top() + titleBar, area.bottom() + 1 - size.height())));
  window->resize(size);
  window->move(placed.topLeft() - QPoint(0, titleBar));
}

}  // namespace

QWidget* Scenes::open(const QString& id) {
  auto found = registry().find(id);
  if (found == registry().end() || !found->second.scene.make) return nullptr;
  Registered& entry = found->second;
  if (entry.scene.singleInstance && entry.window) {
    platform::Desktop::activateWindow(entry.window);
    return entry.window;
  }
  QWidget* window = entry.scene.make();
  if (!window) return nullptr;
  if (entry.scene.defaultSize.isValid()) window->resize(entry.scene.defaultSize);
  if (entry.scene.singleInstance) entry.window = window;
  placeOnScreen(window, !entry.scene.singleInstance);
  window->show();
  platform::Desktop::activateWindow(window);
  return window;
}

void Scenes::resetForTests() { registry().clear(); }

}  // namespace tessary
