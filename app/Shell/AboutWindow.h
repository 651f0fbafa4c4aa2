// The about window (product, version, what it is and the notices button) and the window of the
// open-source notices of everything the program carries.
#pragma once

#include <QWidget>

namespace tessary {

class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
  ~AboutWindow() override;
};

class ThirdPartyNoticesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ThirdPartyNoticesWindow(QWidget* parent = nullptr);
  ~ThirdPartyNoticesWindow() override;
};

// The program's version, from the build.
class AppVersion {
 public:
  static QString shortVersion();  // "1.4.0"
  static QString build();         // the build number
};

}  // namespace tessary
