// The n-up tool's form: how many pages go on a sheet, the sheet's orientation, its margin, the
// gap between pages and their borders, with a preview of the sheets the run makes.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <cstdint>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class NUpForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // Pages per sheet, in display order.
  static constexpr uint32_t layouts[] = {2, 4, 6, 9};
  static constexpr float borderWidth = 0.5f;

  explicit NUpForm(DocumentModel* doc, QWidget* parent = nullptr);

  // The sheets a run makes of `pages` pages, `layout` to a sheet; 0 without pages.
  static int sheetCount(int pages, uint32_t layout);

  // Runs the document's n-up with the values shown.
  void run();

  uint32_t layout() const;
  int32_t orientation() const { return orientation_; }

  QComboBox* layoutPicker() const { return layoutPicker_; }
  SegmentedChoice* orientationChoice() const { return orientationChoice_; }
  Stepper* marginStepper() const { return margin_; }
  Stepper* gutterStepper() const { return gutter_; }
  CheckboxRow* borderToggle() const { return border_; }
  QLabel* sheetsPreview() const { return preview_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  void refresh();

  QPointer<DocumentModel> doc_;
  int32_t orientation_ = 0;
  QComboBox* layoutPicker_;
  SegmentedChoice* orientationChoice_;
  Stepper* margin_;
  Stepper* gutter_;
  CheckboxRow* border_;
  QLabel* preview_;
  PrimaryActionButton* runButton_;
  ResultBanner* banner_;
};

}  // namespace tessary
