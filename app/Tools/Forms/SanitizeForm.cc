/*
 * Shows what active content the reader found and asks the model to remove it. The reader holds the
 * latest report and the keep checkbox holds the one choice; the amount pending comes from both and
 * decides whether the clean button can run. Each update from the reader rebuilds the findings box
 * and switches between it and the notice box. A successful run asks the reader to read again, so
 * the form shows the document as it then stands.
 */
#include "Tools/Forms/SanitizeForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

SanitizeForm::SanitizeForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::sanitize, new QWidget, parent), doc_(doc) {
  // Before the buttons: a change starts the read before they ask whether one is under way.
  reader_ = new ReportReader<Report>(this, doc, &DocumentModel::inspectActiveContent,
                                     ReportReaderBase::Status::firstRead);
  inspectButton_ = makeRunButton(L("sanitize.inspect"), L("sanitize.inspecting"), doc,
                                 [this] { return reader_->isReading(); });

  cleanBox_ = makeNoticeBox(L("sanitize.clean"));
  cleanBox_->setVisible(false);

  findingsHolder_ = new QWidget;
  auto* holderColumn = new QVBoxLayout(findingsHolder_);
  holderColumn->setContentsMargins(0, 0, 0, 0);
  keep_ = new CheckboxRow(L("sanitize.keepAttachments"));
  keep_->setFont(TYFont::system(12));
  keep_->setAccessibleName(L("sanitize.keepAttachments"));
  // Embedded files are kept unless the user unticks this.
  keep_->setChecked(true);
  warning_ = new WarningLine(L("sanitize.attachmentsWarning"));
  cleanButton_ = makeRunButton(L("sanitize.cta"), L("sanitize.cleaning"), doc,
                               [this] { return pendingCount() == 0; });
  findingsArea_ = formColumn({findingsHolder_, formColumn({keep_, warning_}, 4), cleanButton_,
                              makeHint(L("sanitize.hint"))});
  findingsArea_->setVisible(false);

  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({inspectButton_, cleanBox_, findingsArea_, banner}));

  connect(inspectButton_, &QAbstractButton::clicked, this, &SanitizeForm::inspect);
  connect(cleanButton_, &QAbstractButton::clicked, this, &SanitizeForm::clean);
  // Only the clean button depends on this choice, so the inspect button is not asked again.
  connect(keep_, &QAbstractButton::toggled, this, [this] { refreshRunButton(cleanButton_); });
  connect(reader_, &ReportReaderBase::updated, this, &SanitizeForm::showReport);
  // A read's end is heard after the model's status change that comes with it.
  if (doc)
    connect(doc, &DocumentModel::changed, this, &SanitizeForm::refreshControls,
            Qt::QueuedConnection);
}

// With 3 executable items and 2 embedded files this gives 3 while files are kept and 5 otherwise.
// With embedded files alone it gives 0 until the box is unticked, which holds the clean button
// back.
int SanitizeForm::pendingCount() const {
  const std::optional<Report>& kept = reader_->report();
  if (!kept) return 0;
  return keep_->isChecked() ? kept->executable : kept->executable + kept->embeddedFiles;
}

void SanitizeForm::inspect() {
  if (!doc_ || !doc_->pdfDocument()) return;
  reader_->readNow();
  refreshControls();
}

void SanitizeForm::clean() {
  if (!doc_ || !doc_->pdfDocument() || pendingCount() == 0) return;
  // The run may outlive the form; the guarded pointer lets the callback notice that.
  QPointer<SanitizeForm> self(this);
  doc_->runSanitize(keep_->isChecked(), [self](bool succeeded) {
    if (self && succeeded) self->reader_->refresh();
  });
}

void SanitizeForm::refreshControls() {
  refreshRunButton(inspectButton_);
  refreshRunButton(cleanButton_);
}

void SanitizeForm::showReport() {
  const std::optional<Report>& kept = reader_->report();
  // Without a report the last findings stay as they are and only the buttons are refreshed.
  if (kept) {
    const Report& report = *kept;
    auto* box = new FormCard({makeLegend(L("sanitize.foundLegend"))}, 6, 10);
    // Embedded files last: they are kept on request, the rest always goes.
    const std::pair<const char*, int> rows[] = {
        {LKey("sanitize.javaScript"), report.javaScript},
        {LKey("sanitize.openAction"), report.openAction},
        {LKey("sanitize.pageActions"), report.pageActions},
        {LKey("sanitize.annotationActions"), report.annotationActions},
        {LKey("sanitize.launch"), report.launch},
        {LKey("sanitize.submit"), report.submit},
        {LKey("sanitize.xfa"), report.xfa},
        {LKey("sanitize.other"), report.other},
        {LKey("sanitize.embeddedFiles"), report.embeddedFiles},
    };
    // Kinds with a count of zero get no row, so the box lists just what was found.
    for (const auto& [key, count] : rows)
      if (count >= 1)
        box->add(new ReportFlagRow(L(key, qlonglong(count)), ReportFlagRow::Kind::finding));
    // Deleting the old box also takes it out of the holder's layout, so two reports never stand
    // together. On the first report the pointer is null and the delete does nothing.
    delete findingsBox_;
    findingsBox_ = box;
    findingsHolder_->layout()->addWidget(box);

    // Taken from the report's own total, not from the rows above, so the two boxes are never shown
    // together.
    const bool clean = report.total == 0;
    cleanBox_->setVisible(clean);
    findingsArea_->setVisible(!clean);
    // Hiding the checkbox leaves its tick unchanged. With no embedded files the amount pending is
    // the same either way.
    keep_->setVisible(report.embeddedFiles >= 1);
    warning_->setVisible(report.embeddedFiles >= 1);
  }
  refreshControls();
}

}  // namespace tessary
