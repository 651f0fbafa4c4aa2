/*
 * Turns picked JPEG and PNG files into pages of the open document or into a new one. The choice is
 * made in appends, from the mode and from whether a PDF is open; the title, the hint and run all
 * ask it, so the button's words match what a click does.
 */
#include "Tools/Forms/ImagesToPdfForm.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Platform/FilePanels.h"

namespace tessary {

ImagesToPdfForm::ImagesToPdfForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::imagesToPdf, new QWidget, parent), doc_(doc) {
  modeChoice_ =
      new SegmentedChoice({L("imagesToPdf.mode.append"), L("imagesToPdf.mode.newDocument")});
  modeChoice_->setAccessibleName(L("imagesToPdf.mode.picker"));
  modeChoice_->setSelected(0);

  // Not faded without a document: then the images make one.
  runButton_ = new PrimaryActionButton(buttonTitle(), L("common.applying"));
  runButton_->follow(doc_);
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({modeChoice_, runButton_, banner}));
  connect(runButton_, &QAbstractButton::clicked, this, &ImagesToPdfForm::run);

  connect(modeChoice_, &SegmentedChoice::chosen, this, [this](int index) {
    mode_ = index == 0 ? Mode::appendToCurrent : Mode::newDocument;
    refresh();
  });
  if (doc) connect(doc, &DocumentModel::changed, this, &ImagesToPdfForm::refresh);
  refresh();
}

bool ImagesToPdfForm::appends() const {
  // mode_ keeps the user's choice while no PDF is open, so it counts again once there is one.
  return doc_ && doc_->pdfDocument() && mode_ == Mode::appendToCurrent;
}

QString ImagesToPdfForm::buttonTitle() const {
  return appends() ? L("imagesToPdf.action.append") : L("imagesToPdf.action.new");
}

QString ImagesToPdfForm::buttonHint() const {
  return appends() ? L("imagesToPdf.hint.append") : L("imagesToPdf.hint.new");
}

void ImagesToPdfForm::refresh() {
  // Without a PDF there is only one possible outcome, so the choice is hidden.
  modeChoice_->setVisible(doc_ && doc_->pdfDocument());
  modeChoice_->setSelected(mode_ == Mode::appendToCurrent ? 0 : 1);
  // The button's title and hint say what it will do.
  runButton_->setTitle(buttonTitle());
  runButton_->setAccessibleDescription(buttonHint());
  runButton_->setToolTip(buttonHint());
}

void ImagesToPdfForm::run() {
  if (!doc_) return;
  // Settled before the file panel opens, so the click does what the button said at that moment.
  const bool append = appends();
  const QStringList images = platform::FilePanels::pickFiles(
      {platform::ContentType::jpeg, platform::ContentType::png}, true);
  // The model is checked again because it may have gone while the panel was open.
  if (!doc_ || images.isEmpty()) return;
  if (append) {
    doc_->addImages(images);
    return;
  }
  // The images are chosen first; only then is the user asked about unsaved changes.
  QPointer<DocumentModel> doc = doc_;
  // The callback holds the model rather than the form, so it still works if the form is closed
  // before the user answers.
  doc_->confirmDiscardIfNeeded({}, [doc, images] {
    if (doc) doc->createFromImages(images);
  });
}

}  // namespace tessary
