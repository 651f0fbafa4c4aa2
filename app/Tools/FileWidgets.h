// The file pieces of a tool screen: the zone that starts choosing a file and the row of a chosen
// file. Texts passed in are shown as given: callers localise them. Main thread.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <functional>
#include <optional>

#include "Tools/Surfaces.h"

namespace tessary {

// The large click target that starts choosing a file. It takes no dragged files: a click
// anywhere, the pill included, emits `clicked` once.
class FileDropZone : public QAbstractButton {
  Q_OBJECT
 public:
  FileDropZone(const QString& title, const QString& subtitle, const QString& buttonLabel,
               QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* content_;
};

// One chosen file: its position badge (when `index` is set, shown 1-based), icon, name on one
// line, its size read afresh at every paint, and a remove button (when `onRemove` is set).
class SelectedFileRow : public RoundedBox {
  Q_OBJECT
 public:
  SelectedFileRow(const QString& path, std::optional<int> index,
                  std::function<void()> onRemove = {}, QWidget* parent = nullptr);
  // The file's size as the row shows it; 0 bytes when it cannot be read.
  static QString humanSize(const QString& path);
  QAbstractButton* removeButton() const { return remove_; }

 private:
  QAbstractButton* remove_ = nullptr;
};

}  // namespace tessary
