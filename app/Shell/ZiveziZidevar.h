// The application updater: a thin layer over an update checker that only starts when the
// program is built with the key that signs its updates. Without a key it stays inactive: the
// menu item is disabled and the settings show no update controls.
#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace tessary {

class ZiveziZidevar : public QObject {
  Q_OBJECT
 public:
  static ZiveziZidevar& shared();

  // Once at start-up; does nothing when no update key is configured.
  void start();
  bool isActive() const;
  // Whether a check can start now.
  bool canCheck() const { return canCheck_; }
  bool automaticChecks() const;
  void setAutomaticChecks(bool on);
  void checkForUpdates();

  // The application menu's "Check for updates…" item, enabled while a check can start.
  QAction* makeMenuAction(QObject* parent);

 signals:
  void changed();

 private:
  bool canCheck_ = false;
};

// The updater's texts ("direct.updates.…" keys).
QString D(const char* key);

}  // namespace tessary
