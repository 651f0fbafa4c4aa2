/*
 * Collects the layout, orientation, margin, gutter and border for placing several pages on a
 * sheet, and starts the run with them. The preview is worked out here from the page count and the
 * layout alone, so refresh runs when either changes; the other options do not affect it.
 */
#include "Tools/Forms/NUpForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"

namespace tessary {

int NUpForm::sheetCount(int pages, uint32_t layout) {
  // The test for a zero layout also keeps the division below valid.
  if (pages <= 0 || layout == 0) return 0;
  // Rounds up, so a partly filled last sheet counts: 10 pages at 4 to a sheet give (10 + 3) / 4 =
  // 3.
  return int((uint32_t(pages) + layout - 1) / layout);
}

NUpForm::NUpForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::nUp, new QWidget, parent), doc_(doc) {
  auto* layoutCaption = makeLabel(L("nUp.layout"), TYFont::system(11), ColorToken::textMuted);
  layoutPicker_ = new PickerBox;
  takeWheelOnlyWhenFocused(layoutPicker_);
  // The number is stored as the item's data, so layout reads it back without parsing the
  // translated text. The first item added becomes the current one, so the form starts at 2 pages
  // per sheet.
  for (uint32_t n : layouts) layoutPicker_->addItem(L("nUp.layoutOption", qlonglong(n)), n);
  layoutPicker_->setAccessibleName(L("nUp.layout"));
  // A screen reader names a list box by its label, and its own name by the value shown.
  layoutCaption->setBuddy(layoutPicker_);

  auto* orientationCaption =
      makeLabel(L("nUp.orientation"), TYFont::system(11), ColorToken::textMuted);
  orientationChoice_ = new SegmentedChoice({L("nUp.portrait"), L("nUp.landscape")});
  orientationChoice_->setAccessibleName(L("nUp.orientation"));
  orientationChoice_->setSelected(0);

  margin_ = new Stepper(0, 96, 4, 24, [](int value) { return L("nUp.marginStepper", value); });
  gutter_ = new Stepper(0, 48, 2, 12, [](int value) { return L("nUp.gutterStepper", value); });
  border_ = new CheckboxRow(L("nUp.border"));
  border_->setFont(TYFont::system(12));
  border_->setChecked(true);

  preview_ = new QLabel;
  preview_->setFont(TYFont::system(11, QFont::Bold));
  preview_->setWordWrap(true);
  tintText(preview_, ColorToken::textDefault);
  auto* warning = new ToolWarningBox(L("common.rebuildWarning"), true);

  runButton_ = makeRunButton(L("nUp.cta"), L("nUp.processing"), doc);
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({formColumn({layoutCaption, layoutPicker_}, 4),
                                formColumn({orientationCaption, orientationChoice_}, 4), margin_,
                                gutter_, border_, preview_, warning, runButton_, banner_}));

  // Connected after the picker is filled: adding the first item changes the index, and refresh
  // would then use preview_ before it is made.
  connect(layoutPicker_, &QComboBox::currentIndexChanged, this, &NUpForm::refresh);
  connect(orientationChoice_, &SegmentedChoice::chosen, this, [this](int index) {
    // The index itself is what run passes on, 0 for portrait and 1 for landscape, so the order of
    // the segments must not change on its own.
    orientation_ = index;
    orientationChoice_->setSelected(index);
  });
  connect(runButton_, &QAbstractButton::clicked, this, &NUpForm::run);
  if (doc) connect(doc, &DocumentModel::changed, this, &NUpForm::refresh);
  refresh();
}

uint32_t NUpForm::layout() const { return layoutPicker_->currentData().toUInt(); }

void NUpForm::refresh() {
  // No open document counts as 0 pages, which hides the preview.
  const int pages = doc_ && doc_->pdfDocument() ? doc_->pdfDocument()->pageCount() : 0;
  preview_->setVisible(pages > 0);
  if (pages > 0) preview_->setText(L("nUp.sheetsPreview", pages, sheetCount(pages, layout())));
}

void NUpForm::run() {
  if (!doc_ || !doc_->pdfDocument()) return;
  // The border width is passed even with the border off; the flag before it says whether one is
  // wanted.
  doc_->runNUp(layout(), orientation_, float(margin_->value()), float(gutter_->value()),
               border_->isChecked(), borderWidth);
}

}  // namespace tessary
