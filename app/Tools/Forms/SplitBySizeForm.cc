/*
 * Splits the document into parts under a size limit and offers to save them, in two steps:
 * `calculate` asks the model for the parts, `save` hands the kept result back to it. A result is
 * valid for one limit and one document version, so changing either clears it through `showResult`.
 * Answers that arrive late are recognised by a request number and by the version.
 */
#include "Tools/Forms/SplitBySizeForm.h"

#include <QVBoxLayout>
#include <cmath>

#include "Localization/L10n.h"
#include "Tools/Forms/SplitBySizeReportView.h"

namespace tessary {

SplitBySizeForm::SplitBySizeForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::splitBySize, new QWidget, parent), doc_(doc) {
  limitLabel_ = makeCaption(QString());
  slider_ = new ValueSlider(minimumMegabytes, maximumMegabytes, initialMegabytes, 1);
  slider_->setValueText(
      [](double megabytes) { return byteCountText(qint64(megabytes) * bytesPerMegabyte); });
  calculate_ = makeRunButton(L("splitBySize.calculate"), L("splitBySize.calculating"), doc);
  resultSlot_ = new QWidget;
  auto* slot = new QVBoxLayout(resultSlot_);
  slot->setContentsMargins(0, 0, 0, 0);
  slot->setSpacing(10);
  resultSlot_->hide();
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({formColumn({limitLabel_, slider_}, 4), makeHint(L("splitBySize.maxSizeHint")),
                  makeHint(L("splitBySize.keepsOriginal")), calculate_, resultSlot_, banner}));

  connect(slider_, &ValueSlider::valueMoved, this,
          [this](double value) { setLimit(int(std::trunc(value))); });
  connect(calculate_, &QAbstractButton::clicked, this, &SplitBySizeForm::calculate);
  if (doc) {
    // Parts of an earlier version of the document are not offered for saving.
    connect(doc, &DocumentModel::changed, this, [this] {
      // The signal can come without a new version, for example on a status change; then the result
      // stays.
      if (result_ && doc_ && doc_->documentVersion() != resultVersion_)
        showResult(std::nullopt, 0, -1);
    });
  }
  setLimit(initialMegabytes);
}

void SplitBySizeForm::setLimit(int megabytes) {
  const QString text = L("splitBySize.maxSize", megabytes);
  limitLabel_->setText(text);
  slider_->setAccessibleName(text);
  // The texts above are set first, so they are filled in even when the limit is unchanged.
  // Returning here keeps a result when the slider moves within the same megabyte.
  if (megabytes == maxMegabytes_) return;
  maxMegabytes_ = megabytes;
  // Makes the answer to a calculation still in progress count as outdated, since it was made for
  // the old limit.
  ++request_;
  showResult(std::nullopt, 0, -1);
}

void SplitBySizeForm::calculate() {
  if (!doc_ || !doc_->pdfDocument()) return;
  const int megabytes = maxMegabytes_;
  const int request = ++request_;
  const int version = doc_->documentVersion();
  QPointer<SplitBySizeForm> self(this);
  doc_->splitBySize(
      uint64_t(megabytes) * uint64_t(bytesPerMegabyte),
      [self, request, megabytes, version](std::optional<DocumentModel::SplitBySizeResult> result) {
        if (!self || request != self->request_) return;
        if (!self->doc_ || self->doc_->documentVersion() != version) return;
        self->showResult(std::move(result), megabytes, version);
      });
}

void SplitBySizeForm::showResult(std::optional<DocumentModel::SplitBySizeResult> result,
                                 int megabytes, int version) {
  // Read before the old button is hidden, which would take its focus away.
  const bool hadFocus = save_ && save_->hasFocus();
  for (QWidget* old : {static_cast<QWidget*>(report_), static_cast<QWidget*>(save_)}) {
    if (!old) continue;
    // It may be the button whose click led here.
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
  }
  // Cleared because the widgets will be deleted later, while the next call looks at both pointers
  // again.
  report_ = nullptr;
  save_ = nullptr;
  result_ = std::move(result);
  resultVersion_ = version;
  // Parts without a readable report are not offered: nothing would say what they hold.
  if (!result_ || !result_->report) {
    resultSlot_->hide();
    return;
  }
  // Built from the stored `result_`, as the parameter has been moved from.
  report_ = new SplitBySizeReportView(*result_->report, qint64(megabytes) * bytesPerMegabyte);
  save_ =
      makeRunButton(L("splitBySize.save", result_->parts.size()), L("splitBySize.saving"), doc_);
  connect(save_, &QAbstractButton::clicked, this, &SplitBySizeForm::save);
  resultSlot_->layout()->addWidget(report_);
  resultSlot_->layout()->addWidget(save_);
  resultSlot_->show();
  if (hadFocus) save_->setFocus();
}

void SplitBySizeForm::save() {
  if (!doc_ || !result_) return;
  doc_->saveSplitParts(*result_);
}

}  // namespace tessary
