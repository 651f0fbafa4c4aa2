// The page-numbers and header-and-footer tools' forms: stamp a numbering template at one of
// seven places, or a header and a footer line with their alignments, on the selected pages (all
// when none is selected).
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <cstdint>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class PageNumbersForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // The position codes of the page-number run, in the picker's order.
  static constexpr int32_t positions[] = {0, 1, 2, 3, 4, 5, 6};
  static constexpr int32_t initialPosition = 5;  // bottom right
  static constexpr int initialFontSize = 11;

  explicit PageNumbersForm(DocumentModel* doc, QWidget* parent = nullptr);
  void run();

  int32_t position() const;
  QLineEdit* templateField() const { return template_; }
  QComboBox* positionPicker() const { return positionPicker_; }
  Stepper* fontSizeStepper() const { return fontSize_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  QLineEdit* template_;
  QComboBox* positionPicker_;
  Stepper* fontSize_;
  PrimaryActionButton* runButton_;
};

class HeaderFooterForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // The alignment codes of the header-and-footer run: left, centred, right.
  static constexpr int32_t alignments[] = {0, 1, 2};
  static constexpr int initialFontSize = 10;

  explicit HeaderFooterForm(DocumentModel* doc, QWidget* parent = nullptr);
  void run();

  int32_t headerAlign() const;
  int32_t footerAlign() const;
  QLineEdit* headerField() const { return header_; }
  QLineEdit* footerField() const { return footer_; }
  QComboBox* headerAlignPicker() const { return headerAlign_; }
  QComboBox* footerAlignPicker() const { return footerAlign_; }
  Stepper* fontSizeStepper() const { return fontSize_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  QPointer<DocumentModel> doc_;
  QLineEdit* header_;
  QComboBox* headerAlign_;
  QLineEdit* footer_;
  QComboBox* footerAlign_;
  Stepper* fontSize_;
  PrimaryActionButton* runButton_;
};

}  // namespace tessary
