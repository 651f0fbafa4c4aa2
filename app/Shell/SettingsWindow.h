// The settings window: interface language, appearance, where results are written and whether
// they open, how documents are first displayed, and the updater's controls. Every control
// writes its preference at once; there is no apply step.
#pragma once

#include <QWidget>

namespace tessary {

class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsWindow(QWidget* parent = nullptr);
  ~SettingsWindow() override;
};

}  // namespace tessary
