// The flatten tool's form: counts what flattening would touch (form fields, annotations, an XFA
// form), lets the user choose fields, annotations or both, warns that it cannot be undone once
// saved, and shows what the last flattening left out.
#pragma once

#include <QLabel>
#include <QPointer>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class FlattenForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  explicit FlattenForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Counts again now, showing the document as busy meanwhile.
  void count();
  // Flattens what the toggles choose.
  void run();

  const std::optional<PdfCoreBridge::FlattenTargets>& targets() const;
  const std::optional<PdfCoreBridge::FlattenReport>& report() const { return report_; }
  // What a run would flatten by the current count and toggles; 0 before the first count.
  int pendingCount() const;

  PrimaryActionButton* countButton() const { return countButton_; }
  PrimaryActionButton* flattenButton() const { return flattenButton_; }
  CheckboxRow* formsToggle() const { return forms_; }
  CheckboxRow* annotationsToggle() const { return annotations_; }
  QWidget* foundSection() const { return found_; }
  FormCard* nothingBox() const { return nothing_; }
  ToolWarningBox* xfaWarning() const { return xfa_; }
  QWidget* resultSection() const { return result_; }

 private:
  void refresh();
  void showReport();

  QPointer<DocumentModel> doc_;
  ReportReader<PdfCoreBridge::FlattenTargets>* reader_;
  std::optional<PdfCoreBridge::FlattenReport> report_;
  PrimaryActionButton* countButton_;
  FormCard* nothing_;
  QWidget* found_;
  CheckboxRow* forms_;
  CheckboxRow* annotations_;
  PrimaryActionButton* flattenButton_;
  ToolWarningBox* xfa_;
  QWidget* result_;
  ResultBanner* banner_;
};

}  // namespace tessary
