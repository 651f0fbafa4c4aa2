// The watermark tool's form: a text stamped across the middle of the selected pages (all when
// none is selected) at a size and opacity, on the diagonal or at an angle of the user's.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class WatermarkForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  static constexpr int initialFontSize = 48;
  static constexpr double initialOpacity = 0.3;
  // The run's own diagonal, so that turning the custom angle on changes nothing yet.
  static constexpr int initialRotation = 45;

  explicit WatermarkForm(DocumentModel* doc, QWidget* parent = nullptr);
  void run();

  // The angle the run receives: none (the diagonal) unless the custom angle is on.
  std::optional<float> rotation() const;
  QLineEdit* textField() const { return text_; }
  Stepper* fontSizeStepper() const { return fontSize_; }
  OpacityControl* opacityControl() const { return opacity_; }
  CheckboxRow* customRotationToggle() const { return customRotation_; }
  Stepper* rotationStepper() const { return rotation_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  QLineEdit* text_;
  Stepper* fontSize_;
  OpacityControl* opacity_;
  CheckboxRow* customRotation_;
  Stepper* rotation_;
  PrimaryActionButton* runButton_;
};

}  // namespace tessary
