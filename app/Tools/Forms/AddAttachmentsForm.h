// The attachments tool's form: the document's attachments, kept current as the document
// changes, checked to be removed or extracted one at a time, and files from disk added as new
// attachments; below, what the last add or remove did.
#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>

#include "PdfCoreBridge.h"
#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class AttachmentListView;

class AddAttachmentsForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit AddAttachmentsForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Asks for files and attaches them all, or none when any cannot be read.
  void add();
  // Removes the checked attachments.
  void remove();
  void extract(const PdfCoreBridge::Attachment& attachment);

  const QList<PdfCoreBridge::Attachment>& attachments() const { return attachments_; }
  const QSet<QString>& selection() const { return selection_; }
  // A listing has succeeded at least once.
  bool isLoaded() const { return loaded_; }

  AttachmentListView* list() const { return list_; }
  PrimaryActionButton* addButton() const { return addButton_; }
  // Nothing while the document has no attachments.
  PrimaryActionButton* removeButton() const { return removeButton_; }
  QLabel* hint() const { return hint_; }
  // The note of the last add or remove; null when there is none.
  QWidget* note() const { return note_; }

 private:
  void listed();
  void setSelection(QSet<QString> selection);
  // The remove button, there while the document has attachments; its title counts the checked
  // names.
  void rebuildRemoveButton();
  void showNote(QWidget* note);
  void refreshExtract();

  QPointer<DocumentModel> doc_;
  ReportReader<QList<PdfCoreBridge::Attachment>>* listing_;
  QList<PdfCoreBridge::Attachment> attachments_;
  QSet<QString> selection_;
  bool loaded_ = false;
  bool readingFiles_ = false;

  AttachmentListView* list_;
  PrimaryActionButton* addButton_;
  QWidget* removeSlot_;
  PrimaryActionButton* removeButton_ = nullptr;
  QLabel* hint_;
  QWidget* noteSlot_;
  QWidget* note_ = nullptr;
  ResultBanner* banner_;
};

}  // namespace tessary
