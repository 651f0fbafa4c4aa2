// The application updater: a thin layer over an update checker that only starts when the
// program is built with the key that signs its updates. Without a key it stays inactive: the
// menu has no item for it and the settings show no update controls.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QPushButton;

namespace tessary {

// What the updater needs of whatever finds, fetches and installs updates.
class UpdateChecker {
 public:
  virtual ~UpdateChecker() = default;
  // Starts the checker's own work. `canCheckChanged` receives whether a check can start now:
  // the current value at once, then every change, from any thread.
  virtual void start(std::function<void(bool)> canCheckChanged) = 0;
  // Whether the checker looks for updates by itself; the setting is the checker's own.
  virtual bool automaticChecks() const = 0;
  virtual void setAutomaticChecks(bool on) = 0;
  // A check the user asked for; the checker reports its outcome itself.
  virtual void checkForUpdates() = 0;
};

class ZiveziZidevar : public QObject {
  Q_OBJECT
 public:
  using MakeChecker = std::function<std::unique_ptr<UpdateChecker>(const QString& key)>;

  explicit ZiveziZidevar(QObject* parent = nullptr);
  ~ZiveziZidevar() override;
  static ZiveziZidevar& shared();

  // The key the program was built with; empty when none was configured.
  static QString configuredKey();

  // Once at start-up; does nothing when no update key is configured.
  void start();
  // Starts over the checker `make` builds for `key`; without a usable key, or without a
  // checker, it logs one line and stays inactive. Nothing once started.
  void start(const QString& key, const MakeChecker& make);
  bool isActive() const { return checker_ != nullptr; }
  // Whether a check can start now.
  bool canCheck() const { return canCheck_; }
  bool automaticChecks() const;
  void setAutomaticChecks(bool on);
  void checkForUpdates();

  // The application menu's "Check for updates…" item: shown while the updater is active,
  // enabled while a check can start.
  QAction* makeMenuAction(QObject* parent);

 signals:
  void changed();

 private:
  void setCanCheck(bool can);

  std::unique_ptr<UpdateChecker> checker_;
  bool canCheck_ = false;
};

// The updater's controls in the settings window: the automatic-check switch and the check
// button. Shows nothing while the updater is inactive.
class ZiveziZidevarSettings : public QWidget {
  Q_OBJECT
 public:
  explicit ZiveziZidevarSettings(ZiveziZidevar& updates, QWidget* parent = nullptr);

 private:
  void sync();

  ZiveziZidevar& updates_;
  QCheckBox* automatic_ = nullptr;
  QPushButton* checkNow_ = nullptr;
};

// The updater's texts ("direct.updates.…" keys), never used as formats.
QString D(const char* key);

}  // namespace tessary
