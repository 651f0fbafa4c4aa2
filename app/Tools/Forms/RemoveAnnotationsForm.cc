/*
 * Counts a document's annotations by category, lets the user tick categories and asks the model to
 * remove them. The reader holds the latest count and the checkboxes hold the choice; the number
 * pending is worked out from both each time it is needed. When the reader reports an update, the
 * rows and boxes are rewritten and the controls refreshed. A toggle or a change of the model
 * refreshes the controls only. A successful removal asks the reader for a new count, which closes
 * the loop.
 */
#include "Tools/Forms/RemoveAnnotationsForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

namespace {

// Indexed by Category, as are the counts, the initial ticks and the toggles: a new or moved
// category has to be changed in all of these places together.
const char* const titleKeys[] = {LKey("removeAnnotations.comments"),
                                 LKey("removeAnnotations.marks"), LKey("removeAnnotations.stamps"),
                                 LKey("removeAnnotations.links")};

// The category must be 0 to 3, since the array is read without a bounds check; widgets and other
// kinds have no index here because they cannot be chosen.
int countOf(const PdfCoreBridge::AnnotationCounts& counts, int category) {
  const int values[] = {counts.comments, counts.marks, counts.stamps, counts.links};
  return values[category];
}

}  // namespace

RemoveAnnotationsForm::RemoveAnnotationsForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::removeAnnotations, new QWidget, parent), doc_(doc) {
  // Before the buttons: a change starts the count before they ask whether one is under way.
  // Counting on show stays quiet: the status is the user's last run's.
  reader_ = new ReportReader<Counts>(this, doc, &DocumentModel::countAnnotations);
  countButton_ = makeRunButton(L("removeAnnotations.inspect"), L("removeAnnotations.inspecting"),
                               doc, [this] { return reader_->isReading(); });

  noneBox_ = makeNoticeBox(L("removeAnnotations.none"));
  noneBox_->setVisible(false);

  auto* toggles = new QWidget;
  auto* toggleColumn = new QVBoxLayout(toggles);
  toggleColumn->setContentsMargins(0, 0, 0, 0);
  toggleColumn->setSpacing(4);
  // Comments and marks start ticked; stamps and links go only if the user ticks them.
  const bool initial[] = {true, true, false, false};
  for (int category = comments; category <= links; ++category) {
    auto* toggle = new CheckboxRow(QString());
    toggle->setFont(TYFont::system(12));
    toggle->setChecked(initial[category]);
    toggleColumn->addWidget(toggle);
    toggles_[size_t(category)] = toggle;
    // Connected after the initial tick is set, because the slot uses the links warning and both
    // buttons, which do not exist yet at this point.
    connect(toggle, &QAbstractButton::toggled, this, &RemoveAnnotationsForm::refreshControls);
  }
  linksWarning_ = new WarningLine(L("removeAnnotations.linksWarning"));
  choiceArea_ = formColumn({makeLegend(L("removeAnnotations.legend")), toggles, linksWarning_});
  choiceArea_->setVisible(false);

  widgetsNote_ = makeHint(QString());
  otherNote_ = makeHint(QString());
  widgetsNote_->setVisible(false);
  otherNote_->setVisible(false);
  removeButton_ = makeRunButton(L("removeAnnotations.cta"), L("removeAnnotations.removing"), doc,
                                [this] { return pendingCount() == 0; });
  removeButton_->setVisible(false);

  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  notes_ = formColumn({widgetsNote_, otherNote_}, 4);
  notes_->setVisible(false);
  column->addWidget(
      formColumn({countButton_, noneBox_, choiceArea_, notes_, removeButton_, banner}));

  connect(countButton_, &QAbstractButton::clicked, this, &RemoveAnnotationsForm::count);
  connect(removeButton_, &QAbstractButton::clicked, this, &RemoveAnnotationsForm::remove);
  connect(reader_, &ReportReaderBase::updated, this, &RemoveAnnotationsForm::showCounts);
  // A count's end is heard after the model's status change that comes with it.
  if (doc)
    connect(doc, &DocumentModel::changed, this, &RemoveAnnotationsForm::refreshControls,
            Qt::QueuedConnection);
}

// Adds up the ticked categories. With 3 comments, 2 marks, no stamps and 5 links, the initial
// ticks give 5, and ticking links makes it 10. A ticked row with a count of zero adds nothing, so
// its tick need not be cleared.
int RemoveAnnotationsForm::pendingCount() const {
  const std::optional<Counts>& kept = reader_->report();
  if (!kept) return 0;
  int pending = 0;
  for (int category = comments; category <= links; ++category)
    if (toggles_[size_t(category)]->isChecked()) pending += countOf(*kept, category);
  return pending;
}

void RemoveAnnotationsForm::count() {
  if (!doc_ || !doc_->pdfDocument()) return;
  reader_->readNow();
  // Asks the buttons again at once, so that the count button can reflect a read now under way.
  refreshControls();
}

void RemoveAnnotationsForm::remove() {
  if (!doc_ || !doc_->pdfDocument() || pendingCount() == 0) return;
  // The form may be destroyed before the removal ends, so the callback holds a guarded pointer and
  // does nothing once it is null.
  QPointer<RemoveAnnotationsForm> self(this);
  // A category with nothing in it is passed as chosen: it removes nothing.
  doc_->runRemoveAnnotations(toggle(comments)->isChecked(), toggle(marks)->isChecked(),
                             toggle(stamps)->isChecked(), toggle(links)->isChecked(),
                             [self](bool succeeded) {
                               if (self && succeeded) self->reader_->refresh();
                             });
}

void RemoveAnnotationsForm::refreshControls() {
  const std::optional<Counts>& kept = reader_->report();
  // Shown only when there are links to lose and they are chosen; before the first count it stays
  // hidden.
  linksWarning_->setVisible(kept && kept->links > 0 && toggle(links)->isChecked());
  refreshRunButton(countButton_);
  refreshRunButton(removeButton_);
}

void RemoveAnnotationsForm::showCounts() {
  const std::optional<Counts>& kept = reader_->report();
  // Without a report, the rows and boxes keep their last state and only the controls are
  // refreshed.
  if (kept) {
    const Counts& counts = *kept;
    for (int category = comments; category <= links; ++category) {
      const int n = countOf(counts, category);
      CheckboxRow* row = toggles_[size_t(category)];
      const QString title = L(titleKeys[category], qlonglong(n));
      row->setText(title);
      row->setAccessibleName(title);
      // A row with nothing to remove is disabled but keeps its tick, so the choice is still there
      // if a later count finds some.
      row->setEnabled(n > 0);
      row->updateGeometry();
    }
    // Only the four removable categories decide this. A document with 6 widgets and nothing else
    // gets the notice box, no remove button, and still the widgets footnote.
    const bool none = counts.comments + counts.marks + counts.stamps + counts.links == 0;
    noneBox_->setVisible(none);
    choiceArea_->setVisible(!none);
    removeButton_->setVisible(!none);
    widgetsNote_->setText(L("removeAnnotations.widgets", qlonglong(counts.widgets)));
    widgetsNote_->setVisible(counts.widgets >= 1);
    otherNote_->setText(L("removeAnnotations.other", qlonglong(counts.other)));
    otherNote_->setVisible(counts.other >= 1);
    // Without either line the empty column would leave a gap.
    notes_->setVisible(counts.widgets >= 1 || counts.other >= 1);
  }
  refreshControls();
}

}  // namespace tessary
