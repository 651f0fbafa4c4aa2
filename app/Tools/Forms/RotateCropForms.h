// The rotate and crop tools' forms: turn the selected pages (all when none is selected) by a
// chosen angle, or set their crop box (and, if asked, their media box) to a typed rectangle.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <array>
#include <optional>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class RotateForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // The angles offered, in order; 0 and 360 are not.
  static constexpr int angles[] = {-270, -180, -90, 90, 180, 270};

  explicit RotateForm(DocumentModel* doc, QWidget* parent = nullptr);
  int angle() const;
  QComboBox* anglePicker() const { return picker_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  QComboBox* picker_;
  PrimaryActionButton* runButton_;
};

class CropForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit CropForm(DocumentModel* doc, QWidget* parent = nullptr);

  // A coordinate as typed: the C locale's number syntax, consumed whole, no leading blank; a
  // value that is not finite is refused, since no page can be cut to it.
  static std::optional<float> parseCoordinate(const QString& text);
  // All four parse and the rectangle has a width and a height.
  bool validRect() const;
  void run();

  InlineLabeledField* field(int index) const { return fields_[size_t(index)]; }
  CheckboxRow* mediaBoxToggle() const { return mediaBox_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  std::optional<std::array<float, 4>> coordinates() const;

  QPointer<DocumentModel> doc_;
  std::array<InlineLabeledField*, 4> fields_{};
  CheckboxRow* mediaBox_;
  PrimaryActionButton* runButton_;
};

}  // namespace tessary
