// The overlay tool's form: a second PDF whose pages are drawn over or behind the document's
// pages, how its pages pair with the document's, its opacity, place and scaling, and the
// warning when the last run found the page counts differ.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <cstdint>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class OverlayForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit OverlayForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Asks for the overlay file.
  void pick();
  // Reads the chosen file and lays it onto the document.
  void run();

  const std::optional<QString>& overlayPath() const { return overlayPath_; }
  const std::optional<PdfCoreBridge::OverlayReport>& report() const { return report_; }
  int32_t mode() const { return mode_; }
  int32_t position() const { return int32_t(positionPicker_->currentIndex()); }

  FormTextButton* pickButton() const { return pickButton_; }
  ElidedLabel* fileLine() const { return fileLine_; }
  SegmentedChoice* modeChoice() const { return modeChoice_; }
  QLabel* modeHint() const { return modeHint_; }
  OpacityControl* opacity() const { return opacity_; }
  QComboBox* positionPicker() const { return positionPicker_; }
  CheckboxRow* scaleToFitToggle() const { return scaleToFit_; }
  CheckboxRow* behindToggle() const { return behind_; }
  ToolWarningBox* behindWarning() const { return behindWarning_; }
  PrimaryActionButton* runButton() const { return runButton_; }
  ToolWarningBox* mismatchWarning() const { return mismatch_; }

 private:
  void refresh();
  void setReport(std::optional<PdfCoreBridge::OverlayReport> report);

  QPointer<DocumentModel> doc_;
  std::optional<QString> overlayPath_;
  int32_t mode_ = 0;
  bool readingFile_ = false;
  std::optional<PdfCoreBridge::OverlayReport> report_;
  FormTextButton* pickButton_;
  ElidedLabel* fileLine_;
  SegmentedChoice* modeChoice_;
  QLabel* modeHint_;
  OpacityControl* opacity_;
  QComboBox* positionPicker_;
  CheckboxRow* scaleToFit_;
  CheckboxRow* behind_;
  ToolWarningBox* behindWarning_;
  PrimaryActionButton* runButton_;
  QWidget* mismatchSlot_;
  ToolWarningBox* mismatch_ = nullptr;
  ResultBanner* banner_;
};

}  // namespace tessary
