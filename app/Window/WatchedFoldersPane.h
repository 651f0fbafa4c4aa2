// The watched-folders pane of the batch window: the watched folders with an on/off switch and a
// remove button each, a menu of presets that adds a folder chosen in a folder panel, notes on
// presets that cannot run unattended or lose content, and the store's latest status line.
//
// The pane keeps no state of its own: it shows the two stores and is made again whenever the
// folders, the presets, the status line or the language change. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include "Batch/BatchPreset.h"
#include "Batch/WatchedFolderStore.h"

class QMenu;
class QVBoxLayout;

namespace tessary {

// A small on/off switch.
class WatchSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit WatchSwitch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {34, 20}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A borderless button with a symbol and a text that opens a menu under itself.
class MenuTextButton : public QAbstractButton {
  Q_OBJECT
 public:
  MenuTextButton(const QString& symbol, const QString& text, QWidget* parent = nullptr);
  QMenu* menu() const { return menu_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString symbol_;
  QMenu* menu_;
};

class WatchedFoldersPane : public QScrollArea {
  Q_OBJECT
 public:
  WatchedFoldersPane(WatchedFolderStore& store, PresetStore& presets, QWidget* parent = nullptr);

  // The second line of a folder's row: its preset and subfolder, or that the preset is gone.
  QString presetName(const WatchedFolder& folder) const;
  // A preset's menu title, marked when it needs a password or loses content.
  QString label(const BatchPreset& preset) const;
  // Flatten, n-up and scale-pages change the pages for good.
  static bool isLossy(const BatchPreset& preset);
  // Asks for a folder and watches it with `preset`; nothing when cancelled.
  void addFolder(const BatchPreset& preset);

  // The pieces as now shown, for tests; made again on every change.
  struct Row {
    WatchSwitch* toggle;
    QLabel* name;
    QLabel* subtitle;
    QAbstractButton* remove;
  };
  const QList<Row>& rows() const { return rows_; }
  int dividerCount() const { return dividers_; }
  QLabel* emptyLabel() const { return empty_; }
  QLabel* needsPresetNote() const { return needsPreset_; }
  MenuTextButton* addButton() const { return add_; }
  QLabel* passwordNote() const { return passwordNote_; }
  QLabel* lossyNote() const { return lossyNote_; }
  QLabel* statusLabel() const { return status_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void rebuild();
  QWidget* makeFolderList();
  QWidget* makeRow(const WatchedFolder& folder);
  QWidget* makeAddArea();

  WatchedFolderStore& store_;
  PresetStore& presets_;
  bool rebuildQueued_ = false;
  QList<Row> rows_;
  int dividers_ = 0;
  QPointer<QLabel> empty_, needsPreset_, passwordNote_, lossyNote_, status_;
  QPointer<MenuTextButton> add_;
};

}  // namespace tessary
