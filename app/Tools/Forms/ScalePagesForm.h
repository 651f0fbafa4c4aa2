// The scale-pages tool's form: the document's current page sizes, the target size (a standard
// paper size or the first page's), uniform scaling or stretching, and the rebuild warning.
#pragma once

#include <QLabel>
#include <QPointer>

#include "Tools/FormPieces.h"
#include "Tools/Forms/PaperSizePicker.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class ScalePagesForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit ScalePagesForm(DocumentModel* doc, QWidget* parent = nullptr);

  // The display name of one page's size: its paper name (and orientation), else millimetres.
  static QString describe(const PdfCoreBridge::PageSizeInfo& page);

  // Scales the document to the chosen target.
  void run();

  // The target the run passes: the chosen preset's size, or 0 by 0 for the first page's.
  std::pair<float, float> targetSize() const;
  const std::optional<PdfCoreBridge::PageSizesReport>& sizes() const;

  PaperSizePicker* targetPicker() const { return picker_; }
  CheckboxRow* stretchToggle() const { return stretch_; }
  FormCard* sizesBox() const { return sizesBox_; }
  QLabel* sizesLine() const { return sizesLine_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  void refresh();

  QPointer<DocumentModel> doc_;
  ReportReader<PdfCoreBridge::PageSizesReport>* reader_;
  FormCard* sizesBox_;
  QLabel* sizesLine_;
  PaperSizePicker* picker_;
  CheckboxRow* stretch_;
  PrimaryActionButton* runButton_;
  ResultBanner* banner_;
};

}  // namespace tessary
