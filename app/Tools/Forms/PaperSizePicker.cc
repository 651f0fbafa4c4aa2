#include "Tools/Forms/PaperSizePicker.h"

#include <QSignalBlocker>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"

namespace tessary {

namespace {

// The names of the presets the engine has; the keys are spelled out so that the string tables'
// check sees them.
constexpr const char* presetKeys[] = {
    LKey("pageSize.a4"), LKey("pageSize.letter"), LKey("pageSize.legal"),
    LKey("pageSize.a3"), LKey("pageSize.a5"),     LKey("pageSize.tabloid"),
};

}  // namespace

PaperSizePicker::PaperSizePicker(const QString& accessibleName, QWidget* parent)
    : PickerBox(parent) {
  setAccessibleName(accessibleName);
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  takeWheelOnlyWhenFocused(this);
  rebuild({});
  connect(this, &QComboBox::activated, this,
          [this](int index) { emit selectionChanged(itemData(index).toString()); });
}

QList<PaperSizePicker::Preset> PaperSizePicker::enginePresets() {
  try {
    return PdfCoreBridge::pagePresets();
  } catch (...) {
    // The picker then offers the first page's size alone; the caller asks again later.
    return {};
  }
}

QString PaperSizePicker::presetName(const QString& id) {
  const QByteArray key = "pageSize." + id.toUtf8();
  for (const char* known : presetKeys)
    if (key == known) return L(known);
  // A size the engine gained after these names were written.
  return id.toUpper();
}

void PaperSizePicker::setPresets(const QList<Preset>& presets) {
  const QString keep = selectedId();
  presets_ = presets;
  rebuild(keep);
}

QString PaperSizePicker::selectedId() const { return currentData().toString(); }

void PaperSizePicker::setSelectedId(const QString& id) { rebuild(id); }

std::optional<PaperSizePicker::Preset> PaperSizePicker::selectedPreset() const {
  const QString id = selectedId();
  if (id.isEmpty()) return std::nullopt;
  for (const Preset& preset : presets_)
    if (preset.id == id) return preset;
  return std::nullopt;
}

void PaperSizePicker::rebuild(const QString& keep) {
  const QSignalBlocker quiet(this);
  clear();
  addItem(L("scalePages.matchFirst"), QString());
  int chosen = 0;
  for (const Preset& preset : presets_) {
    if (preset.id.compare(keep, Qt::CaseInsensitive) == 0) chosen = count();
    addItem(presetName(preset.id), preset.id);
  }
  if (!keep.isEmpty() && chosen == 0) {
    chosen = count();
    addItem(presetName(keep), keep);
  }
  setCurrentIndex(chosen);
}

}  // namespace tessary
