/*
 * Keeps the attachments form in step with its document and runs its add, remove and extract
 * operations. A finished listing lands in listed(), which fills attachments_ and the list, drops
 * checks for names that are gone and updates the remove button. Checks made in the list come back
 * as a signal and pass through setSelection(), the one writer of selection_. Adding and removing
 * end in showNote(), and their callbacks hold the form in a QPointer because they can outlast it.
 */
#include "Tools/Forms/AddAttachmentsForm.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "Localization/L10n.h"
#include "Platform/FilePanels.h"
#include "Tools/Forms/AttachmentViews.h"

namespace tessary {

namespace {

using Attachments = QList<PdfCoreBridge::Attachment>;

// An empty column without margins that holds a place in the form, so a remove button or a note
// made later appears there and not at the end.
QWidget* slot() {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  return holder;
}

}  // namespace

AddAttachmentsForm::AddAttachmentsForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::addAttachments, new QWidget, parent), doc_(doc) {
  list_ = new AttachmentListView;
  list_->hide();
  addButton_ = makeRunButton(L("attachments.add"), L("attachments.adding"), doc,
                             [this] { return readingFiles_; });
  removeSlot_ = slot();
  hint_ = makeHint(L("attachments.limitsHint"));
  noteSlot_ = slot();
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* layout = new QVBoxLayout(content());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(formColumn({list_, addButton_, removeSlot_, hint_, noteSlot_, banner_}));

  connect(addButton_, &QAbstractButton::clicked, this, &AddAttachmentsForm::add);
  connect(list_, &AttachmentListView::selectionEdited, this,
          [this](const QSet<QString>& selection) { setSelection(selection); });
  connect(list_, &AttachmentListView::extractRequested, this, &AddAttachmentsForm::extract);
  if (doc) connect(doc, &DocumentModel::changed, this, &AddAttachmentsForm::refreshExtract);

  // The first listing shows itself in the document's status (the buttons wait for it); later
  // ones leave the status to the operation that caused them.
  listing_ = new ReportReader<Attachments>(this, doc, &DocumentModel::listAttachments,
                                           ReportReaderBase::Status::firstRead);
  connect(listing_, &ReportReaderBase::updated, this, &AddAttachmentsForm::listed);
  rebuildRemoveButton();
  refreshExtract();
}

void AddAttachmentsForm::listed() {
  if (!listing_->report()) return;
  attachments_ = *listing_->report();
  loaded_ = true;
  QSet<QString> present;
  for (const PdfCoreBridge::Attachment& attachment : attachments_) present.insert(attachment.name);
  list_->setAttachments(attachments_);
  list_->show();
  // A checked attachment that is gone is no longer checked, nor counted.
  setSelection(selection_ & present);
  // setSelection() updates the button only when the number of checks changes. A first listing of
  // three attachments with nothing checked keeps that number at 0, so the button has to be created
  // here.
  rebuildRemoveButton();
}

// The list gets the new set even when its size is unchanged, as when {a} becomes {b}. The button's
// title and condition depend on the size alone, so then it can stay as it is.
void AddAttachmentsForm::setSelection(QSet<QString> selection) {
  const bool countChanged = selection.size() != selection_.size();
  selection_ = std::move(selection);
  list_->setSelection(selection_);
  if (countChanged) rebuildRemoveButton();
}

void AddAttachmentsForm::rebuildRemoveButton() {
  const bool wanted = !attachments_.isEmpty();
  const QString title = L("attachments.removeSelected", qlonglong(selection_.size()));
  if (removeButton_ && wanted) {
    removeButton_->setTitle(title);
    refreshRunButton(removeButton_);
    return;
  }
  bool hadFocus = false;
  if (removeButton_) {
    hadFocus = removeButton_->hasFocus();
    // deleteLater() destroys the button only when control is back in the event loop, so it is
    // hidden at once and the pointer cleared for removeButton().
    removeButton_->hide();
    removeButton_->deleteLater();
    removeButton_ = nullptr;
  }
  if (!wanted) return;
  removeButton_ = makeRunButton(title, L("attachments.removing"), doc_,
                                [this] { return selection_.isEmpty(); });
  removeSlot_->layout()->addWidget(removeButton_);
  connect(removeButton_, &QAbstractButton::clicked, this, &AddAttachmentsForm::remove);
  if (hadFocus) removeButton_->setFocus(Qt::OtherFocusReason);
}

void AddAttachmentsForm::refreshExtract() {
  const bool idle =
      doc_ && doc_->pdfDocument() && doc_->statusMessage().kind() != ToolRunState::Kind::processing;
  list_->rows()->setExtractEnabled(idle);
}

// A null note just takes the old one away, which is how a run with nothing to tell clears what an
// earlier run said.
void AddAttachmentsForm::showNote(QWidget* note) {
  if (note_) {
    note_->hide();
    note_->deleteLater();
  }
  note_ = note;
  if (note) noteSlot_->layout()->addWidget(note);
}

void AddAttachmentsForm::add() {
  if (!doc_ || !doc_->pdfDocument() || readingFiles_) return;
  const QStringList paths = platform::FilePanels::pickFiles({}, true);
  // The panel ran the event loop: the document may have gone meanwhile.
  if (paths.isEmpty() || !doc_) return;
  readingFiles_ = true;
  refreshRunButton(addButton_);
  QPointer<AddAttachmentsForm> self(this);
  readFilesInBackground(paths, [self](FilesRead read) {
    if (!self) return;
    // Cleared before the returns below, so a file that could not be read does not leave the button
    // waiting.
    self->readingFiles_ = false;
    refreshRunButton(self->addButton_);
    if (!self->doc_ || reportUnreadableFiles(self->doc_, read.unreadable)) return;
    QList<PdfCoreBridge::NewAttachment> inputs;
    for (ReadFile& file : read.files)
      inputs.append(
          {QFileInfo(file.path).fileName(), EngineBytes::fromByteArray(file.data), {}, {}});
    if (inputs.isEmpty()) return;
    self->doc_->runAddAttachments(
        inputs, [self](std::optional<PdfCoreBridge::AddAttachmentsReport> report) {
          if (!self) return;
          self->showNote(report && !report->attached.isEmpty() ? new AttachmentAddedNote(*report)
                                                               : nullptr);
        });
  });
}

void AddAttachmentsForm::remove() {
  if (!doc_ || selection_.isEmpty()) return;
  QStringList names(selection_.begin(), selection_.end());
  // A QSet has no defined order; sorting makes the same checks give the same list of names each
  // time.
  std::sort(names.begin(), names.end());
  QPointer<AddAttachmentsForm> self(this);
  doc_->runRemoveAttachments(
      names, [self](std::optional<PdfCoreBridge::RemoveAttachmentsReport> report) {
        if (!self) return;
        self->showNote(report ? new AttachmentRemovedNote(*report) : nullptr);
        self->setSelection({});
      });
}

void AddAttachmentsForm::extract(const PdfCoreBridge::Attachment& attachment) {
  if (!doc_ || !doc_->pdfDocument()) return;
  // The rows' own flag follows the document's changed signal; this asks the document itself, also
  // for callers that do not come through the list.
  if (doc_->statusMessage().kind() == ToolRunState::Kind::processing) return;
  doc_->extractAttachment(attachment);
}

}  // namespace tessary
