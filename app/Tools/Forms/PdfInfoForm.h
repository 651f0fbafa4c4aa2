// The PDF information tool's form: the document's report (version, pages, size, the first
// page's paper, protection, forms, annotations, attachments, XMP, active content and the
// document information), read when the form is shown and after every change; once a report is
// shown, the choice of metadata to strip and the button that strips it.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "Tools/Forms/ReportPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class PdfInfoForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  using Report = PdfCoreBridge::PdfInfoReport;
  using Field = PdfCoreBridge::MetadataField;

  struct Paper {
    const char* name;
    double width, height;  // points, portrait
  };
  // Searched in this order; the names are shown as they stand.
  static constexpr Paper papers[] = {{"A4", 595.28, 841.89},
                                     {"A3", 841.89, 1190.55},
                                     {"A5", 419.53, 595.28},
                                     {"Letter", 612, 792},
                                     {"Legal", 612, 1008}};
  // The first paper within 3 points of the size, either way round.
  static std::optional<QString> paperName(double width, double height);
  // "595 × 842 pt (A4)": whole points, unrotated, the paper when one matches.
  static QString pageSizeLabel(const Report::PageSize& size);
  // An engine date ("2024-03-05T14:07:09+01:00") as the interface locale writes a date of
  // medium length and a short time, in `zone` (an IANA name; the process's zone when empty);
  // any other text unchanged.
  static QString dateText(const QString& engineDate, const QByteArray& zone = {});
  static const char* fieldLabelKey(Field field);

  explicit PdfInfoForm(DocumentModel* doc, QWidget* parent = nullptr);

  // The inspect button's read, which shows the processing status.
  void inspect();
  // Strips the chosen metadata; the document's change brings a fresh report.
  void strip();

  const std::optional<Report>& report() const { return reader_->report(); }
  bool isInspecting() const { return reader_->isReading(); }
  PrimaryActionButton* inspectButton() const { return inspectButton_; }
  PrimaryActionButton* stripButton() const { return stripButton_; }
  // The report box; null before the first report.
  FormCard* reportBox() const { return reportBox_; }
  // The box, divider and strip controls, shown once a report exists.
  QWidget* stripArea() const { return stripArea_; }
  CheckboxRow* fieldToggle(Field field) const { return fieldToggles_[size_t(field)]; }
  CheckboxRow* xmpToggle() const { return xmpToggle_; }
  CheckboxRow* authorsToggle() const { return authorsToggle_; }

 private:
  void showReport();
  void refreshControls();
  bool nothingChosen() const;

  QPointer<DocumentModel> doc_;
  ReportReader<Report>* reader_;
  PrimaryActionButton* inspectButton_;
  QWidget* stripArea_;
  QWidget* reportHolder_;
  FormCard* reportBox_ = nullptr;
  std::array<CheckboxRow*, 7> fieldToggles_{};
  CheckboxRow* xmpToggle_;
  CheckboxRow* authorsToggle_;
  PrimaryActionButton* stripButton_ = nullptr;
};

}  // namespace tessary
