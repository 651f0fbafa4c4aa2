/*
 * Offers PDF compression with optional photo downsampling, keeping both choices in AppPreferences
 * rather than in the widgets. A user's change is written to the preferences, whose
 * formValueChanged signal leads back to refresh(), which redraws the controls from the stored
 * values. run() reads those same stored values, so what it passes to the document does not depend
 * on the state of the controls.
 */
#include "Tools/Forms/CompressForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <iterator>

#include "AppPreferences.h"
#include "Localization/L10n.h"

namespace tessary {

namespace {

bool shrinkPhotos() {
  return AppPreferences::shared().formValue(CompressForm::shrinkKey, false).toBool();
}

// Exactly as stored, even a resolution that is not among the choices.
int photosDPI() {
  // A value that does not convert to an int falls back to 150, while a stored 120 comes back as
  // 120.
  bool ok = false;
  const int dpi = AppPreferences::shared()
                      .formValue(CompressForm::resolutionKey, CompressForm::defaultResolution)
                      .toInt(&ok);
  return ok ? dpi : CompressForm::defaultResolution;
}

}  // namespace

CompressForm::CompressForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::compress, new QWidget, parent), doc_(doc) {
  shrink_ = new CheckboxRow(L("compress.images.toggle"));
  shrink_->setFont(TYFont::system(12));

  // Segments are built in array order, so a chosen index can be used directly on resolutions:
  // index 1 stores 100.
  QStringList labels;
  for (int dpi : resolutions) labels << QString::number(dpi);
  resolution_ = new SegmentedChoice(labels);
  resolutionLabel_ = new QLabel;
  resolutionLabel_->setFont(TYFont::system(12));
  // The label above the segments: beside them, five segments do not fit the panel.
  resolutionRow_ = formColumn({resolutionLabel_, resolution_}, 6);

  hint_ = makeLabel(L("compress.images.hint"), TYFont::system(11), ColorToken::textMuted);
  hint_->setWordWrap(true);

  runButton_ = makeRunButton(L("Comprimir PDF"), L("common.applying"), doc);
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* layout = new QVBoxLayout(content());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(formColumn({shrink_, resolutionRow_, hint_, runButton_, banner_}));

  connect(shrink_, &QAbstractButton::toggled, this,
          [](bool on) { AppPreferences::shared().setFormValue(shrinkKey, on); });
  connect(resolution_, &SegmentedChoice::chosen, this, [](int index) {
    AppPreferences::shared().setFormValue(resolutionKey, resolutions[index]);
  });
  connect(runButton_, &QAbstractButton::clicked, this, &CompressForm::run);
  // Another window's form, or this one, changed a choice.
  connect(&AppPreferences::shared(), &AppPreferences::formValueChanged, this,
          [this](const QString& key) {
            if (key == QLatin1String(shrinkKey) || key == QLatin1String(resolutionKey)) refresh();
          });
  refresh();
}

void CompressForm::refresh() {
  const bool on = shrinkPhotos();
  const int dpi = photosDPI();
  if (shrink_->isChecked() != on) {
    // Without the blocker, setChecked would emit toggled and write the value just read back into
    // the preferences.
    const QSignalBlocker quiet(shrink_);
    shrink_->setChecked(on);
  }
  // Stays -1 when the stored resolution matches no segment; with 120 stored, the label below still
  // shows 120.
  int selected = -1;
  for (int index = 0; index < int(std::size(resolutions)); ++index)
    if (resolutions[index] == dpi) selected = index;
  resolution_->setSelected(selected);
  resolutionLabel_->setText(L("compress.images.resolution", dpi));
  resolutionRow_->setVisible(on);
  hint_->setVisible(on);
}

void CompressForm::run() {
  if (!doc_ || !doc_->pdfDocument()) return;
  // Left empty when photos are not to be shrunk, whatever resolution is stored.
  std::optional<int> dpi;
  if (shrinkPhotos()) dpi = photosDPI();
  doc_->runCompress(dpi);
}

}  // namespace tessary
