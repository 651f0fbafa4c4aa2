// The merge tool's form: one button that asks for PDF files and appends them to the document
// (or opens them as the document when the tab has none).
#pragma once

#include <QPointer>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class MergeForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit MergeForm(DocumentModel* doc, QWidget* parent = nullptr);
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  PrimaryActionButton* runButton_;
};

}  // namespace tessary
