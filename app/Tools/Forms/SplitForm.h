// The split tool's form: the selected pages (from the thumbnail rail) are written to a new PDF,
// or deleted from the document after the panel's confirmation.
#pragma once

#include <QPointer>
#include <functional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"

namespace tessary {

class SplitForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // `askToDelete` shows the panel's confirmation, which deletes the pages when the user agrees.
  SplitForm(DocumentModel* doc, std::function<void()> askToDelete, QWidget* parent = nullptr);
  FormTextButton* extractButton() const { return extract_; }
  FormTextButton* deleteButton() const { return delete_; }

 private:
  void refresh();

  QPointer<DocumentModel> doc_;
  std::function<void()> askToDelete_;
  FormTextButton* extract_;
  FormTextButton* delete_;
};

}  // namespace tessary
