// The settings window: interface language, appearance, where results are written and whether
// they open, how documents are first displayed, and the updater's controls. Every control
// writes its preference at once; there is no apply step.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tessary {

class AppPreferences;
class ZiveziZidevar;

class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  // Over the shared preferences and updater.
  explicit SettingsWindow(QWidget* parent = nullptr);
  SettingsWindow(AppPreferences& preferences, ZiveziZidevar& updates, QWidget* parent = nullptr);
  ~SettingsWindow() override;

  // The window's identifier among the application's windows.
  static constexpr const char* sceneId = "tessary-settings";
  // Declares the settings window by its identifier, over the shared preferences.
  static void registerScene();

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Content;
  // Builds the content afresh, in the interface language.
  void rebuild();
  // As tall as the content, unless the screen is shorter: then the content scrolls.
  void fitHeight();

  AppPreferences& preferences_;
  ZiveziZidevar& updates_;
  QPointer<Content> content_;
  QPointer<QWidget> footer_;
};

}  // namespace tessary
