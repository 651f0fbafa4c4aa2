#include "Tools/Forms/ScalePagesForm.h"

#include <QEvent>
#include <QVBoxLayout>

#include "Localization/L10n.h"

namespace tessary {

QString ScalePagesForm::describe(const PdfCoreBridge::PageSizeInfo& page) {
  if (page.preset) {
    QString name = PaperSizePicker::presetName(*page.preset);
    if (page.landscape) name += QStringLiteral(" · ") + L("scalePages.landscape");
    return name;
  }
  return QString::asprintf("%.0f × %.0f mm", page.width * 25.4 / 72, 25.4 * page.height / 72);
}

ScalePagesForm::ScalePagesForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::scalePages, new QWidget, parent),
      doc_(doc),
      // The first read shows the document as busy, since the button waits for it; later reads,
      // which follow changes, are quiet and leave the outcome of the change on screen.
      reader_(new ReportReader<PdfCoreBridge::PageSizesReport>(
          this, doc, &DocumentModel::readPageSizes, ReportReaderBase::Status::firstRead)) {
  sizesLine_ = new QLabel;
  sizesLine_->setTextFormat(Qt::PlainText);
  sizesLine_->setFont(TYFont::system(11));
  sizesLine_->setWordWrap(true);
  // The card lays its pieces out at their own width unless one asks for the whole width; a
  // wrapped line given less than that was cut off at the bottom.
  sizesLine_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  sizesBox_ = new FormCard({makeLabel(L("scalePages.currentSizes"), TYFont::system(11, QFont::Bold),
                                      ColorToken::textMuted),
                            sizesLine_},
                           4, 10);

  picker_ = new PaperSizePicker(L("scalePages.target"));
  stretch_ = new CheckboxRow(L("scalePages.stretch"));
  stretch_->setFont(TYFont::system(12));
  auto* warning = new ToolWarningBox(L("common.rebuildWarning"), true);

  runButton_ = makeRunButton(L("scalePages.cta"), L("scalePages.processing"), doc,
                             [this] { return reader_->isReading(); });
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({sizesBox_, makeCaption(L("scalePages.target")), picker_, stretch_,
                  makeHint(L("scalePages.stretchHint")), warning, runButton_, banner_}));

  connect(reader_, &ReportReaderBase::started, this, [this] { refreshRunButton(runButton_); });
  connect(reader_, &ReportReaderBase::updated, this, &ScalePagesForm::refresh);
  connect(runButton_, &QAbstractButton::clicked, this, &ScalePagesForm::run);
  if (doc) {
    // A read's end reaches the model's status before the reader: look again once both know.
    connect(
        doc, &DocumentModel::changed, this, [this] { refreshRunButton(runButton_); },
        Qt::QueuedConnection);
    // The presets are asked for again at each change while the engine has given none.
    connect(doc, &DocumentModel::changed, this, [this] {
      if (picker_->presets().isEmpty()) picker_->setPresets(PaperSizePicker::enginePresets());
    });
  }
  picker_->setPresets(PaperSizePicker::enginePresets());
  refresh();
}

const std::optional<PdfCoreBridge::PageSizesReport>& ScalePagesForm::sizes() const {
  return reader_->report();
}

std::pair<float, float> ScalePagesForm::targetSize() const {
  if (const auto preset = picker_->selectedPreset())
    return {float(preset->width), float(preset->height)};
  return {0.0f, 0.0f};
}

void ScalePagesForm::refresh() {
  const auto& report = sizes();
  sizesBox_->setVisible(report.has_value());
  if (report) {
    if (report->mixed) {
      sizesLine_->setText(L("scalePages.mixedSizes", qlonglong(report->pages.size())));
      tintText(sizesLine_, ColorToken::dangerFg);
    } else if (!report->pages.isEmpty()) {
      // The line begins with the paper's name ("A4"), which must not turn it left to right.
      sizesLine_->setText(
          inReadingDirection(L("scalePages.uniformSize", describe(report->pages.first()),
                               qlonglong(report->pages.size())),
                             sizesLine_->layoutDirection()));
      tintText(sizesLine_, ColorToken::textDefault);
    }
    sizesLine_->setVisible(report->mixed || !report->pages.isEmpty());
  }
  refreshRunButton(runButton_);
}

void ScalePagesForm::run() {
  if (!doc_ || !doc_->pdfDocument() || reader_->isReading()) return;
  const auto [width, height] = targetSize();
  doc_->runScalePages(width, height, stretch_->isChecked(), {});
}

}  // namespace tessary
