// What the attachments form shows: the document's attachments, each with a check box and an
// extract action, and notes on what the last add or remove did.
//
// The list is one item view over a model, so that a document with thousands of attachments
// costs no more widgets than one with three. Attachments are known by name: rows that share a
// name share their check box. The views keep no state of their own beyond what they are given;
// the form owns the selection and is told of every change the user makes to it.
//
// Main thread only.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QSet>
#include <QString>
#include <QStyledItemDelegate>

#include "PdfCoreBridge.h"
#include "Tools/FormPieces.h"

class QLabel;

namespace tessary {

// The line under an attachment's name: its size, its type and where the document keeps it,
// joined by " · ". Never empty: the place is always there.
QString attachmentDetail(const PdfCoreBridge::Attachment& attachment);

class AttachmentListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { detailRole = Qt::UserRole + 1 };

  using QAbstractListModel::QAbstractListModel;
  void setAttachments(QList<PdfCoreBridge::Attachment> attachments);
  void setSelection(QSet<QString> selection);
  const QList<PdfCoreBridge::Attachment>& attachments() const { return attachments_; }
  const QSet<QString>& selection() const { return selection_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QList<PdfCoreBridge::Attachment> attachments_;
  QSet<QString> selection_;
};

// The rows themselves. A click on a row's name checks it, a click on its extract text extracts
// it; Space checks the current row and Enter extracts it.
class AttachmentRows : public QListView {
  Q_OBJECT
 public:
  // Rows shown at once before the list scrolls by itself.
  static constexpr int visibleRows = 8;

  explicit AttachmentRows(AttachmentListModel* model, QWidget* parent = nullptr);
  // While off (no document, or an operation runs) the extract texts are muted and do nothing.
  void setExtractEnabled(bool enabled);
  bool isExtractEnabled() const { return extractEnabled_; }
  // Where row `row` shows its extract text, in the view's coordinates.
  QRect extractRect(int row) const;
  int rowHeight() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void toggled(const QString& name, bool checked);
  void extractRequested(const PdfCoreBridge::Attachment& attachment);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void toggle(int row);
  void extract(int row);

  AttachmentListModel* model_;
  bool extractEnabled_ = true;
};

// The card with the list: the count, the rows and the warning that attachments travel
// unencrypted; or only a line saying there are none.
class AttachmentListView : public FormCard {
  Q_OBJECT
 public:
  explicit AttachmentListView(QWidget* parent = nullptr);
  void setAttachments(const QList<PdfCoreBridge::Attachment>& attachments);
  void setSelection(const QSet<QString>& selection);
  AttachmentRows* rows() const { return rows_; }
  QLabel* header() const { return header_; }
  QLabel* emptyText() const { return empty_; }
  WarningLine* warning() const { return warning_; }

 signals:
  // The user checked (or unchecked) `name`; the selection as it is to be now.
  void selectionEdited(const QSet<QString>& selection);
  void extractRequested(const PdfCoreBridge::Attachment& attachment);

 private:
  AttachmentListModel* model_;
  QLabel* header_;
  AttachmentRows* rows_;
  WarningLine* warning_;
  QLabel* empty_;
};

// What the last add attached, and how many names it kept.
class AttachmentAddedNote : public FormCard {
  Q_OBJECT
 public:
  explicit AttachmentAddedNote(const PdfCoreBridge::AddAttachmentsReport& report,
                               QWidget* parent = nullptr);
  // The note's lines, top to bottom.
  QStringList lines() const;
};

// What the last remove took out, by how much the file changed, and the names it did not find.
class AttachmentRemovedNote : public FormCard {
  Q_OBJECT
 public:
  explicit AttachmentRemovedNote(const PdfCoreBridge::RemoveAttachmentsReport& report,
                                 QWidget* parent = nullptr);
  QStringList lines() const;
};

}  // namespace tessary
