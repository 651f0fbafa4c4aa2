// The sanitize tool's form: the document's active content by kind (scripts, automatic and
// triggered actions, launch and submit actions, XFA, other actions, embedded files), read when
// the form is shown and after every change, or the word that the document is clean; the choice
// to keep embedded files, and the button that removes the rest.
#pragma once

#include <QPointer>

#include "Tools/Forms/ReportPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class SanitizeForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  using Report = PdfCoreBridge::ActiveContentReport;

  explicit SanitizeForm(DocumentModel* doc, QWidget* parent = nullptr);

  // What a run with the current choice would remove; 0 before the first report.
  int pendingCount() const;
  void inspect();
  void clean();

  const std::optional<Report>& report() const { return reader_->report(); }
  bool isInspecting() const { return reader_->isReading(); }
  PrimaryActionButton* inspectButton() const { return inspectButton_; }
  PrimaryActionButton* cleanButton() const { return cleanButton_; }
  // The box saying the document is clean, and the findings with their controls.
  QWidget* cleanBox() const { return cleanBox_; }
  QWidget* findingsArea() const { return findingsArea_; }
  FormCard* findingsBox() const { return findingsBox_; }
  CheckboxRow* keepAttachmentsToggle() const { return keep_; }
  QWidget* attachmentsWarning() const { return warning_; }

 private:
  void showReport();
  void refreshControls();

  QPointer<DocumentModel> doc_;
  ReportReader<Report>* reader_;
  PrimaryActionButton* inspectButton_;
  QWidget* cleanBox_;
  QWidget* findingsArea_;
  QWidget* findingsHolder_;
  FormCard* findingsBox_ = nullptr;
  CheckboxRow* keep_;
  QWidget* warning_;
  PrimaryActionButton* cleanButton_;
};

}  // namespace tessary
