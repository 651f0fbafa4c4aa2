// The choice of a target paper size: "match the first page", then the engine's page-size
// presets in the engine's order. Used by the scale-pages form and by the batch steps that scale.
//
// Main thread only.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "PdfCoreBridge.h"
#include "Tools/FormPieces.h"

namespace tessary {

class PaperSizePicker : public PickerBox {
  Q_OBJECT
 public:
  using Preset = PdfCoreBridge::PagePreset;

  // Starts with the first-page choice alone; `accessibleName` also names the picker for screen
  // readers, since the caption above it is a separate label.
  explicit PaperSizePicker(const QString& accessibleName, QWidget* parent = nullptr);

  // The engine's presets; empty when the engine cannot give them.
  static QList<Preset> enginePresets();
  // The display name of a preset id ("a4" → "A4"), in the interface language.
  static QString presetName(const QString& id);

  // Replaces the offered presets, keeping the chosen id.
  void setPresets(const QList<Preset>& presets);
  const QList<Preset>& presets() const { return presets_; }

  // The chosen preset id; empty for the first page's size.
  QString selectedId() const;
  // Chooses the preset with this id, letter case ignored; empty chooses the first page's size.
  // An id that is not offered is kept, under its own entry, until another entry is chosen.
  void setSelectedId(const QString& id);
  // The chosen preset when it is one of those offered.
  std::optional<Preset> selectedPreset() const;

 signals:
  // The user chose another entry.
  void selectionChanged(const QString& id);

 private:
  void rebuild(const QString& keep);

  QList<Preset> presets_;
};

}  // namespace tessary
