/*
 * Gathers text, size, opacity and an optional angle and passes them to the document in a single
 * runWatermark call. The run button is refreshed from two sides: by the document's changes through
 * makeRunButton, and by edits of the text through refreshRunButton.
 */
#include "Tools/Forms/WatermarkForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

WatermarkForm::WatermarkForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::watermark, new QWidget, parent), doc_(doc) {
  text_ = new QLineEdit(L("watermark.defaultText"));
  text_->setPlaceholderText(L("watermark.defaultText"));
  text_->setAccessibleName(L("Texto"));

  fontSize_ = new Stepper(8, 120, 2, initialFontSize,
                          [](int size) { return L("common.fontSizeStepper", size); });
  opacity_ = new OpacityControl(LKey("watermark.opacityLabel"), initialOpacity);
  customRotation_ = new CheckboxRow(L("Rotación personalizada"));
  customRotation_->setFont(TYFont::system(12));
  rotation_ = new Stepper(-180, 180, 5, initialRotation,
                          [](int angle) { return L("watermark.angleStepper", angle); });
  // Matches the switch's unchecked start by hand, since toggled is emitted only when the state
  // changes.
  rotation_->setVisible(false);

  runButton_ = makeRunButton(L("Aplicar marca de agua"), L("common.applying"), doc,
                             [this] { return text_->text().isEmpty(); });
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({new SelectionScopeNote(doc), formColumn({makeCaption(L("Texto")), text_}, 4),
                  fontSize_, opacity_, customRotation_, rotation_, runButton_, banner}));

  // Typing does not change the document, so without this the button would keep judging the text as
  // it was at the last document change.
  connect(text_, &QLineEdit::textChanged, this, [this] { refreshRunButton(runButton_); });
  // Hidden, the angle is kept: turning the switch on again shows the last one.
  connect(customRotation_, &QAbstractButton::toggled, rotation_, &QWidget::setVisible);
  connect(runButton_, &QAbstractButton::clicked, this, &WatermarkForm::run);
}

// With the switch off the result is empty even though the stepper still holds a value such as 45.
std::optional<float> WatermarkForm::rotation() const {
  if (!customRotation_->isChecked()) return std::nullopt;
  return float(rotation_->value());
}

void WatermarkForm::run() {
  // run is public and can be called without the button, so it repeats the button's conditions.
  // doc_ is tested first because the document may already be gone.
  if (!doc_ || !doc_->pdfDocument() || text_->text().isEmpty()) return;
  doc_->runWatermark(text_->text(), float(fontSize_->value()), float(opacity_->value()),
                     rotation());
}

}  // namespace tessary
