// The split-by-size tool's form: a limit in megabytes, a calculation of the parts the document
// would be cut into (the document itself never changes), their report, and saving them as files.
#pragma once

#include <QLabel>
#include <QPointer>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class SplitBySizeReportView;

class SplitBySizeForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  static constexpr int minimumMegabytes = 1, maximumMegabytes = 50, initialMegabytes = 10;
  // Decimal megabytes, as the sizes shown are.
  static constexpr qint64 bytesPerMegabyte = 1'000'000;

  explicit SplitBySizeForm(DocumentModel* doc, QWidget* parent = nullptr);

  int maxMegabytes() const { return maxMegabytes_; }
  // Computes the parts for the limit shown; the report replaces the one on show when it comes.
  void calculate();
  // Writes the parts on show.
  void save();

  const std::optional<DocumentModel::SplitBySizeResult>& result() const { return result_; }

  QLabel* limitLabel() const { return limitLabel_; }
  ValueSlider* limitSlider() const { return slider_; }
  PrimaryActionButton* calculateButton() const { return calculate_; }
  // Null while no report is on show.
  SplitBySizeReportView* reportView() const { return report_; }
  PrimaryActionButton* saveButton() const { return save_; }

 private:
  void setLimit(int megabytes);
  void showResult(std::optional<DocumentModel::SplitBySizeResult> result, int megabytes,
                  int version);

  QPointer<DocumentModel> doc_;
  int maxMegabytes_ = initialMegabytes;
  std::optional<DocumentModel::SplitBySizeResult> result_;
  // The version of the document the result on show was computed from.
  int resultVersion_ = -1;
  // Counts the calculations asked for and the limit's changes: an answer that is not to the
  // latest of them describes a limit or a request no longer on screen.
  int request_ = 0;
  QLabel* limitLabel_;
  ValueSlider* slider_;
  PrimaryActionButton* calculate_;
  QWidget* resultSlot_;
  SplitBySizeReportView* report_ = nullptr;
  PrimaryActionButton* save_ = nullptr;
};

}  // namespace tessary
