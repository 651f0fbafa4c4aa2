#include "Window/Scenes.h"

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
  window->show();
  platform::Desktop::activateWindow(window);
  return window;
}

void Scenes::resetForTests() { registry().clear(); }

}  // namespace tessary
