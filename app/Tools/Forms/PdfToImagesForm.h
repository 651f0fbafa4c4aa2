// The PDF-to-images tool's form: the selected pages (all when none is selected) rendered at a
// chosen resolution into PNG or JPEG files in a folder.
#pragma once

#include <QLabel>
#include <QPointer>
#include <cstdint>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class PdfToImagesForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  static constexpr int minimumDPI = 72, maximumDPI = 300, dpiStep = 6, initialDPI = 150;

  explicit PdfToImagesForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Exports the pages with the values shown.
  void run();

  // The engine's image format: 0 PNG, 1 JPEG.
  int32_t format() const { return format_; }

  Stepper* resolutionStepper() const { return resolution_; }
  SegmentedChoice* formatChoice() const { return formatChoice_; }
  PrimaryActionButton* runButton() const { return runButton_; }
  // Says where the images will go: the fixed output folder, or one the user is asked for.
  QLabel* note() const { return note_; }

 private:
  void showWhereImagesGo();

  QPointer<DocumentModel> doc_;
  int32_t format_ = 0;
  Stepper* resolution_;
  SegmentedChoice* formatChoice_;
  PrimaryActionButton* runButton_;
  QLabel* note_;
};

}  // namespace tessary
