/*
 * Lets the user pick a second PDF and lay it over the open document with the chosen mode, opacity,
 * position and scaling. Picking stores only the path; run reads the file in the background and
 * then hands its bytes to the model. While that read lasts, readingFile_ holds the button back and
 * keeps a second run out. The report that comes back goes to setReport, which warns when the page
 * counts did not match.
 */
#include "Tools/Forms/OverlayForm.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Platform/FilePanels.h"
#include "Platform/FilePath.h"

namespace tessary {

OverlayForm::OverlayForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::overlay, new QWidget, parent), doc_(doc) {
  pickButton_ = new FormTextButton(L("overlay.pickOverlay"));
  pickButton_->setAccessibleDescription(L("overlay.pickHint"));
  fileLine_ = new ElidedLabel({}, TYFont::system(11), ColorToken::textDefault);

  auto* modeCaption = makeCaption(L("overlay.mode"));
  modeChoice_ = new SegmentedChoice({L("overlay.modeRepeat"), L("overlay.modeSequential")});
  modeChoice_->setAccessibleName(L("overlay.mode"));
  modeChoice_->setSelected(0);
  modeHint_ = makeHint(QString());

  opacity_ = new OpacityControl("overlay.opacityLabel", 1.0);

  positionPicker_ = new PickerBox;
  for (const char* key : {LKey("overlay.positionCenter"), LKey("overlay.positionTopLeft"),
                          LKey("overlay.positionTopRight"), LKey("overlay.positionBottomLeft"),
                          LKey("overlay.positionBottomRight")})
    positionPicker_->addItem(L(key));
  positionPicker_->setAccessibleName(L("overlay.position"));

  scaleToFit_ = new CheckboxRow(L("overlay.scaleToFit"));
  scaleToFit_->setFont(TYFont::system(12));
  scaleToFit_->setChecked(true);
  behind_ = new CheckboxRow(L("overlay.behind"));
  behind_->setFont(TYFont::system(12));
  behindWarning_ = new ToolWarningBox(L("overlay.behindWarning"), true);

  // Held back until a file is chosen and while one is being read. Neither change reaches the
  // button by itself, so code that alters them calls refreshRunButton, directly or through
  // refresh.
  runButton_ = makeRunButton(L("overlay.cta"), L("overlay.processing"), doc,
                             [this] { return !overlayPath_.has_value() || readingFile_; });
  // Keeps a place between the button and the banner for a warning that setReport makes later.
  mismatchSlot_ = new QWidget;
  auto* slot = new QVBoxLayout(mismatchSlot_);
  slot->setContentsMargins(0, 0, 0, 0);
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({pickButton_, fileLine_, formColumn({modeCaption, modeChoice_}, 4), modeHint_,
                  opacity_, formColumn({makeCaption(L("overlay.position")), positionPicker_}, 4),
                  scaleToFit_, behind_, behindWarning_, runButton_, mismatchSlot_, banner_}));

  takeWheelOnlyWhenFocused(positionPicker_);
  connect(pickButton_, &QAbstractButton::clicked, this, &OverlayForm::pick);
  connect(modeChoice_, &SegmentedChoice::chosen, this, [this](int index) {
    // The index is the mode given to the model: 0 repeats and 1 goes in sequence, in the order of
    // the segments above.
    mode_ = index;
    refresh();
  });
  connect(behind_, &QAbstractButton::toggled, this, &OverlayForm::refresh);
  connect(runButton_, &QAbstractButton::clicked, this, &OverlayForm::run);
  // Fills the mode hint, left empty above, and hides the file line until a file is chosen.
  refresh();
  // Hides the empty warning slot.
  setReport(std::nullopt);
}

void OverlayForm::refresh() {
  pickButton_->setText(overlayPath_ ? L("overlay.changeOverlay") : L("overlay.pickOverlay"));
  pickButton_->setAccessibleName(pickButton_->text());
  // The two titles can differ in width, so the layout has to ask for the button's size again.
  pickButton_->updateGeometry();
  fileLine_->setVisible(overlayPath_.has_value());
  if (overlayPath_)
    fileLine_->setText(L("overlay.overlayFile", QFileInfo(*overlayPath_).fileName()));
  modeChoice_->setSelected(mode_);
  modeHint_->setText(mode_ == 0 ? L("overlay.modeRepeatHint") : L("overlay.modeSequentialHint"));
  behindWarning_->setVisible(behind_->isChecked());
  refreshRunButton(runButton_);
}

void OverlayForm::setReport(std::optional<PdfCoreBridge::OverlayReport> report) {
  report_ = std::move(report);
  // Deleting the widget also takes it out of the slot's layout. The pointer is cleared because the
  // next call deletes it again, and a report without a mismatch makes no new one.
  delete mismatch_;
  mismatch_ = nullptr;
  if (report_ && report_->pageMismatch) {
    mismatch_ = new ToolWarningBox(L("overlay.pageMismatch", report_->pagesOverlaid,
                                     report_->basePageCount, report_->overlayPageCount),
                                   true);
    mismatchSlot_->layout()->addWidget(mismatch_);
  }
  // The slot is hidden when empty, so that it takes no room in the column.
  mismatchSlot_->setVisible(mismatch_ != nullptr);
}

void OverlayForm::pick() {
  const QStringList chosen = platform::FilePanels::pickFiles({platform::ContentType::pdf}, false);
  // Picking nothing keeps the earlier file and its warning.
  if (chosen.isEmpty()) return;
  overlayPath_ = chosen.first();
  // The old report was about the previous file.
  setReport(std::nullopt);
  refresh();
}

void OverlayForm::run() {
  if (!doc_ || !doc_->pdfDocument() || !overlayPath_) return;
  if (readingFile_) return;
  // A second press while the file is read would lay the overlay twice.
  readingFile_ = true;
  refreshRunButton(runButton_);
  // The form may be closed while the file is read or the overlay runs, so both callbacks check
  // this pointer first.
  QPointer<OverlayForm> self(this);
  readFilesInBackground({*overlayPath_}, [self](FilesRead read) {
    if (!self) return;
    // Cleared before the returns below, so a read that fails still frees the button.
    self->readingFile_ = false;
    refreshRunButton(self->runButton_);
    if (!self->doc_) return;
    // Either test ends the run here; the code below takes the first file and needs the list not to
    // be empty.
    if (reportUnreadableFiles(self->doc_, read.unreadable) || read.files.isEmpty()) return;
    // The options as they are now: the user may have changed them while the file was read.
    const QString name = platform::displayPath(QFileInfo(read.files.first().path).fileName());
    // The bytes are moved, since a PDF can be large and the read result is not needed afterwards.
    self->doc_->runOverlay(EngineBytes::fromByteArray(std::move(read.files.first().data)), name,
                           self->mode_, float(self->opacity_->value()), self->behind_->isChecked(),
                           self->position(), self->scaleToFit_->isChecked(),
                           [self](std::optional<PdfCoreBridge::OverlayReport> report) {
                             // An empty report is passed on too and clears the earlier warning,
                             // unlike the flatten form, which keeps its last report.
                             if (self) self->setReport(std::move(report));
                           });
  });
}

}  // namespace tessary
