/*
 * Shows what flattening would touch, runs it on the kinds the user leaves ticked, and lists what
 * the run left over. The reader holds the counts, and each update it signals goes through refresh,
 * which shows either the "nothing" card or the section with the toggles. pendingCount combines
 * those counts with the toggles, and both the flatten button and run depend on it. The report of a
 * run is kept apart from the counts and drawn by showReport, so a new count does not clear it.
 */
#include "Tools/Forms/FlattenForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

FlattenForm::FlattenForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::flatten, new QWidget, parent),
      doc_(doc),
      // Counts quietly when the form is shown and after changes; loudly when the user asks.
      reader_(new ReportReader<PdfCoreBridge::FlattenTargets>(
          this, doc, &DocumentModel::countFlattenTargets)) {
  // The callback holds the button back while a count is under way. The reader's state changes on
  // its own, so the signals connected below have to refresh the button.
  countButton_ = makeRunButton(L("flatten.inspect"), L("flatten.inspecting"), doc,
                               [this] { return reader_->isReading(); });

  QLabel* nothingText = makeHint(L("flatten.nothing"));
  // The whole width of the card, or its wrapped lines are measured for a narrower one.
  nothingText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  nothing_ = new FormCard({nothingText}, 6, 10);

  // The labels stay empty until refresh writes the counts into them; until then the whole section
  // is hidden. Both toggles start ticked, so the first count offers everything found.
  forms_ = new CheckboxRow(QString());
  forms_->setFont(TYFont::system(12));
  forms_->setChecked(true);
  annotations_ = new CheckboxRow(QString());
  annotations_->setFont(TYFont::system(12));
  annotations_->setChecked(true);
  // Held back before the first count, when nothing was found, and when the ticked kinds have
  // nothing to flatten.
  flattenButton_ = makeRunButton(L("flatten.cta"), L("flatten.flattening"), doc,
                                 [this] { return pendingCount() == 0; });
  found_ = formColumn(
      {makeLabel(L("flatten.foundLegend"), TYFont::system(11, QFont::Bold), ColorToken::textMuted),
       forms_, annotations_, makeHint(L("flatten.linksKeptHint")),
       new ToolWarningBox(L("flatten.irreversible"), true), flattenButton_});
  xfa_ = new ToolWarningBox(L("flatten.xfaWarning"), true);

  // An empty holder at first: showReport fills its layout after each run that reports.
  result_ = new QWidget;
  auto* resultColumn = new QVBoxLayout(result_);
  resultColumn->setContentsMargins(0, 0, 0, 0);
  resultColumn->setSpacing(6);

  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({countButton_, nothing_, found_, xfa_, result_, banner_}));

  connect(reader_, &ReportReaderBase::started, this, [this] { refreshRunButton(countButton_); });
  connect(reader_, &ReportReaderBase::updated, this, &FlattenForm::refresh);
  connect(countButton_, &QAbstractButton::clicked, this, &FlattenForm::count);
  connect(flattenButton_, &QAbstractButton::clicked, this, &FlattenForm::run);
  // A toggle changes pendingCount but not the counts, so only the flatten button needs another
  // look.
  for (CheckboxRow* toggle : {forms_, annotations_})
    connect(toggle, &QAbstractButton::toggled, this, [this] { refreshRunButton(flattenButton_); });
  if (doc) {
    // A count's end reaches the model's status before the reader: look again once both know.
    connect(
        doc, &DocumentModel::changed, this, [this] { refreshRunButton(countButton_); },
        Qt::QueuedConnection);
  }
  // These two come last because they touch the widgets made above. With no count and no report yet
  // they hide the sections that depend on them.
  refresh();
  showReport();
}

const std::optional<PdfCoreBridge::FlattenTargets>& FlattenForm::targets() const {
  return reader_->report();
}

// With 12 fields and 3 annotations found, unticking the fields leaves 0 + 3 = 3.
int FlattenForm::pendingCount() const {
  const auto& found = targets();
  if (!found) return 0;
  return (forms_->isChecked() ? found->formFields : 0) +
         (annotations_->isChecked() ? found->annotations : 0);
}

void FlattenForm::refresh() {
  const auto& found = targets();
  // Without a count neither the card nor the toggles show; a count of 0 and 0 shows the card. The
  // XFA warning is independent of both and can appear beside the card.
  const bool nothing = found && found->formFields == 0 && found->annotations == 0;
  nothing_->setVisible(nothing);
  found_->setVisible(found && !nothing);
  xfa_->setVisible(found && found->xfa);
  if (found) {
    forms_->setText(L("flatten.forms", found->formFields));
    forms_->setAccessibleName(forms_->text());
    // A kind with none found is disabled but keeps its tick; it adds 0 to pendingCount.
    forms_->setEnabled(found->formFields > 0);
    annotations_->setText(L("flatten.annotations", found->annotations));
    annotations_->setAccessibleName(annotations_->text());
    annotations_->setEnabled(found->annotations > 0);
  }
  refreshRunButton(countButton_);
  refreshRunButton(flattenButton_);
}

void FlattenForm::showReport() {
  // The cast holds because the constructor gives result_ a QVBoxLayout.
  auto* column = static_cast<QVBoxLayout*>(result_->layout());
  // takeAt hands over the item without deleting it or its widget, so both are deleted here. The
  // rest move up, so index 0 is right until the layout is empty.
  while (QLayoutItem* item = column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  result_->setVisible(report_.has_value());
  if (!report_) return;
  if (!report_->skippedFields.isEmpty()) {
    column->addWidget(new ToolWarningBox(
        L("flatten.skippedWarning", qlonglong(report_->skippedFields.size())), true));
    QLabel* names = makeLabel(L("flatten.skippedList", report_->skippedFields.join(", ")),
                              TYFont::system(11), ColorToken::dangerFg);
    names->setWordWrap(true);
    column->addWidget(names);
  }
  if (report_->annotationsWithoutAppearance > 0)
    column->addWidget(makeHint(L("flatten.noAppearance", report_->annotationsWithoutAppearance)));
  if (report_->linksKept > 0)
    column->addWidget(makeHint(L("flatten.linksKept", report_->linksKept)));
}

void FlattenForm::count() {
  if (!doc_ || !doc_->pdfDocument()) return;
  reader_->readNow();
}

void FlattenForm::run() {
  // The pendingCount test also stops a run asked for before the first count.
  if (!doc_ || !doc_->pdfDocument() || pendingCount() == 0) return;
  // The answer may come after the form is gone, so the callback holds a guarded pointer.
  QPointer<FlattenForm> self(this);
  doc_->runFlatten(forms_->isChecked(), annotations_->isChecked(),
                   [self](std::optional<PdfCoreBridge::FlattenReport> report) {
                     // No report: the run failed or said nothing; the last one stays shown.
                     if (!self || !report) return;
                     self->report_ = std::move(report);
                     self->showReport();
                   });
}

}  // namespace tessary
