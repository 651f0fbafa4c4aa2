// The compress tool's form: lossless compression, or also recompressing the photos down to a
// chosen resolution. Both choices are kept between uses, the same in every window.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class CompressForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // The resolutions offered, in dots per inch, in display order.
  static constexpr int resolutions[] = {72, 100, 150, 200, 300};
  static constexpr const char* shrinkKey = "compressImages.enabled";
  static constexpr const char* resolutionKey = "compressImages.dpi";
  static constexpr int defaultResolution = 150;

  explicit CompressForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Runs the document's compression with the stored choices.
  void run();

  CheckboxRow* shrinkToggle() const { return shrink_; }
  SegmentedChoice* resolutionChoice() const { return resolution_; }
  QLabel* resolutionLabel() const { return resolutionLabel_; }
  QLabel* hint() const { return hint_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  // Shows the stored choices: the picker and hint only while photos are recompressed.
  void refresh();

  QPointer<DocumentModel> doc_;
  CheckboxRow* shrink_;
  QWidget* resolutionRow_;
  QLabel* resolutionLabel_;
  SegmentedChoice* resolution_;
  QLabel* hint_;
  PrimaryActionButton* runButton_;
  ResultBanner* banner_;
};

}  // namespace tessary
