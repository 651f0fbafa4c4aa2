/*
 * Takes a picture of a signature, lets the user place it on one page and has it stamped there. The
 * rectangle is kept in `rect_`, in points of the page as displayed; dragging, the slider and a new
 * picture change it and then call `showRect`, which brings preview, caption and slider in line.
 * Changes of document or page go through `refresh`, which clamps the page number before the page
 * is looked up. Files are read in the background, so the callbacks check that the form still
 * exists before they touch it. A run converts the rectangle to page space just before it calls the
 * model.
 */
#include "Tools/Forms/SignForm.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Platform/FilePanels.h"
#include "Tools/Forms/SignPlacementPreview.h"

namespace tessary {

namespace {

// The longest side kept of a picture for the preview; the run sends the file itself.
constexpr int kPreviewSide = 1024;

// `size` is taken before `shown` is reduced, so the aspect comes from the full picture and not
// from rounded preview sides.
struct Decoded {
  QImage shown;
  QSizeF size;
};

// Upright as the engine stamps it: a photo's orientation tag is applied.
Decoded decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  // Bytes that cannot be decoded give a null picture and an invalid size, for which `aspect` falls
  // back to its default.
  if (image.isNull()) return {};
  Decoded decoded{image, QSizeF(image.size())};
  // A 4000 × 3000 picture is shown as 1024 × 768; a smaller one is not enlarged.
  if (std::max(image.width(), image.height()) > kPreviewSide)
    decoded.shown =
        image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return decoded;
}

// An empty place in the column whose content comes later, so a file row or stepper can be replaced
// without disturbing the order around it.
QWidget* holder() {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  return widget;
}

}  // namespace

SignForm::SignForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::sign, new QWidget, parent), doc_(doc) {
  auto* note = makeLabel(L("sign.notQualified"), TYFont::system(11), ColorToken::dangerFg);
  note->setWordWrap(true);
  pickButton_ = new FormTextButton(L("sign.pickImage"));
  fileRowHolder_ = holder();
  fileRowHolder_->hide();
  auto* pngHint = makeHint(L("sign.pngHint"));
  stepperHolder_ = holder();

  preview_ = new SignPlacementPreview;
  preview_->setSignatureRect(rect_);
  previewBlock_ = formColumn({preview_, makeHint(L("sign.dragHint"))}, 6);

  widthCaption_ = makeCaption(QString());
  widthSlider_ = new ValueSlider(minimumWidth, std::max(80.0, fallbackSize.width()), rect_.width());
  widthSlider_->setValueText([](double width) { return L("sign.widthLabel", qlonglong(width)); });
  rotationWarning_ = new ToolWarningBox(QString(), true);

  // The condition lists what forbids a run. Code that changes the picture or `readingForRun_` must
  // call `refreshRunButton` afterwards, or the button keeps its old state.
  runButton_ = makeRunButton(L("sign.cta"), L("sign.signing"), doc, [this] {
    return !doc_ || !doc_->pdfDocument() || signatureImage_.isNull() || readingForRun_;
  });
  banner_ = new ResultBanner;
  banner_->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({note, pickButton_, fileRowHolder_, pngHint, stepperHolder_,
                                previewBlock_, formColumn({widthCaption_, widthSlider_}, 4),
                                rotationWarning_, runButton_, banner_}));

  connect(pickButton_, &QAbstractButton::clicked, this, &SignForm::pickSignature);
  // The preview has already moved its own copy. Passing the rectangle back through `showRect`
  // causes no loop, since `setSignatureRect` emits nothing.
  connect(preview_, &SignPlacementPreview::moved, this, [this](const QRectF& rect) {
    rect_ = rect;
    showRect();
  });
  connect(widthSlider_, &ValueSlider::valueMoved, this, &SignForm::resizeSignature);
  connect(runButton_, &QAbstractButton::clicked, this, &SignForm::run);
  if (doc) connect(doc, &DocumentModel::changed, this, &SignForm::refresh);
  // `refresh` sets the slider's range from the page before `showRect` gives it a value.
  refresh();
  showRect();
}

platform::PdfPageRef SignForm::pdfPage() const {
  if (!doc_ || !doc_->pdfDocument()) return {};
  // `page_` counts from 1, the document's pages from 0.
  return doc_->pdfDocument()->page(page_ - 1);
}

QSizeF SignForm::visibleSize() const {
  const platform::PdfPageRef page = pdfPage();
  if (!page) return fallbackSize;
  const QSizeF media = page->bounds(platform::PageBox::media).size();
  // Quarter turns leave a remainder of 90: a 612 × 792 page turned by 90 or 270 is displayed as
  // 792 × 612.
  return SignPlacement::normalizedRotation(page->rotation()) % 180 ? media.transposed() : media;
}

double SignForm::aspect() const {
  // The negated comparison also catches an invalid size, so `resizeSignature` gets a usable
  // divisor.
  if (signatureImage_.isNull() || !(signatureSize_.height() > 0)) return defaultAspect;
  return signatureSize_.width() / signatureSize_.height();
}

void SignForm::refresh() {
  const int pageCount =
      doc_ && doc_->pdfDocument() ? std::max(doc_->pdfDocument()->pageCount(), 0) : 0;
  // The document may have lost pages while a late one was chosen.
  page_ = std::clamp(page_, 1, std::max(pageCount, 1));
  // The stepper's range and text are fixed for one page count, so a new count needs a new stepper;
  // otherwise only its value is set.
  if (pageCount != stepperCount_)
    rebuildStepper(pageCount);
  else if (stepper_)
    stepper_->setValue(page_);
  stepperHolder_->setVisible(pageCount > 1);
  previewBlock_->setVisible(pageCount > 0);

  const platform::PdfPageRef page = pdfPage();
  const QSizeF visible = visibleSize();
  preview_->setPage(page, visible);
  // The upper end stays above the lower one on tiny pages: a page 50 points wide still gets a
  // range of 40 to 80.
  widthSlider_->setRange(minimumWidth, std::max(80.0, visible.width()));

  const int rotation = page ? SignPlacement::normalizedRotation(page->rotation()) : 0;
  rotationWarning_->setVisible(rotation != 0);
  if (rotation != 0) {
    const QString text = L("sign.rotationWarning", rotation);
    rotationWarning_->textLabel()->setText(text);
    rotationWarning_->setAccessibleName(text);
  }
  // A page count above 0 implies that `doc_` is set, which makes the dereference in the second
  // half valid.
  pickButton_->setEnabled(pageCount > 0 &&
                          doc_->statusMessage().kind() != ToolRunState::Kind::processing);
  refreshRunButton(runButton_);
}

void SignForm::rebuildStepper(int pageCount) {
  // Read before the old stepper goes, since removing it loses the focus that the new one is to
  // take over.
  const bool focused = stepper_ && stepper_->isAncestorOf(QApplication::focusWidget());
  if (stepper_) {
    stepper_->hide();
    stepper_->setParent(nullptr);
    // Deletion is deferred because the call may come from this stepper's own `valueChanged`.
    stepper_->deleteLater();
    stepper_ = nullptr;
  }
  // Stored for 0 pages too, so that `refresh` does not come back here at each change of an empty
  // document.
  stepperCount_ = pageCount;
  if (pageCount < 1) return;
  stepper_ = new Stepper(1, pageCount, 1, page_,
                         [pageCount](int page) { return L("sign.pageStepper", page, pageCount); });
  stepperHolder_->layout()->addWidget(stepper_);
  connect(stepper_, &Stepper::valueChanged, this, [this](int page) {
    page_ = page;
    refresh();
  });
  // Made after the controls below it: Tab must still reach it in the order shown.
  QWidget::setTabOrder(pickButton_, stepper_);
  QWidget::setTabOrder(stepper_, stepper_->minusButton());
  QWidget::setTabOrder(stepper_->minusButton(), stepper_->plusButton());
  QWidget::setTabOrder(stepper_->plusButton(), preview_);
  if (focused) stepper_->setFocus();
}

void SignForm::showRect() {
  preview_->setSignatureRect(rect_);
  const QString caption = L("sign.widthLabel", qlonglong(rect_.width()));
  widthCaption_->setText(caption);
  widthSlider_->setAccessibleName(caption);
  widthSlider_->setValue(rect_.width());
}

void SignForm::resizeSignature(double width) {
  // The lower-left corner stays, so the rectangle grows to the right and upwards. At a width of
  // 180 the default aspect of 3 gives a height of 60, a 600 × 400 picture one of 120. Nothing is
  // clamped to the page here.
  rect_ = QRectF(rect_.x(), rect_.y(), width, width / aspect());
  showRect();
}

void SignForm::pickSignature() {
  const QStringList chosen = platform::FilePanels::pickFiles(
      {platform::ContentType::png, platform::ContentType::jpeg}, false);
  if (chosen.isEmpty()) return;
  const QString path = chosen.first();
  // Counted up only after the panel returned a file, so cancelling it leaves an earlier pick in
  // progress valid.
  const int generation = ++pickGeneration_;
  QPointer<SignForm> self(this);
  readFilesInBackground({path}, [self, path, generation](FilesRead read) {
    if (!self || generation != self->pickGeneration_) return;
    if (reportUnreadableFiles(self->doc_, read.unreadable) || read.files.isEmpty()) return;
    const QByteArray bytes = read.files.first().data;
    platform::Background::run(
        self, [bytes] { return decode(bytes); },
        [self, path, generation](Decoded decoded) {
          // Checked a second time, as another file may have been picked during decoding.
          if (!self || generation != self->pickGeneration_) return;
          // Must precede `takeSignature`, which resizes the rectangle by the aspect derived from
          // this size.
          self->signatureSize_ = decoded.size;
          self->takeSignature(path, std::move(decoded.shown));
        });
  });
}

void SignForm::takeSignature(const QString& path, QImage image) {
  signaturePath_ = path;
  signatureImage_ = std::move(image);
  pickButton_->setText(L("sign.changeImage"));
  pickButton_->setAccessibleName(pickButton_->text());
  pickButton_->updateGeometry();
  auto* layout = fileRowHolder_->layout();
  // `takeAt` hands over the layout item but does not delete its widget, so both are deleted here.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  layout->addWidget(new SelectedFileRow(path, std::nullopt));
  fileRowHolder_->show();
  preview_->setSignature(signatureImage_);
  // The height follows the new picture's aspect.
  resizeSignature(rect_.width());
  refreshRunButton(runButton_);
}

void SignForm::run() {
  if (!signaturePath_ || !doc_ || !doc_->pdfDocument() || readingForRun_) return;
  readingForRun_ = true;
  refreshRunButton(runButton_);
  QPointer<SignForm> self(this);
  // The file as it is now, not the picture read when it was chosen.
  readFilesInBackground({*signaturePath_}, [self](FilesRead read) {
    if (!self) return;
    // Reset before the early returns below, so that a failed read leaves the form able to run
    // again.
    self->readingForRun_ = false;
    refreshRunButton(self->runButton_);
    if (reportUnreadableFiles(self->doc_, read.unreadable) || read.files.isEmpty()) return;
    if (!self->doc_ || !self->doc_->pdfDocument()) return;
    // Page, rectangle and rotation are all read now, after the file has arrived, so they belong
    // together even if the user moved on meanwhile.
    const platform::PdfPageRef page = self->pdfPage();
    // Page-space rectangles keep y upwards: the "top" left corner is the lower-left one.
    const QPointF origin = page ? page->bounds(platform::PageBox::media).topLeft() : QPointF();
    const QRectF placed = SignPlacement::toPdfSpace(self->rect_, self->visibleSize(),
                                                    page ? page->rotation() : 0, origin);
    self->doc_->runSign(EngineBytes::fromByteArray(read.files.first().data), uint32_t(self->page_),
                        float(placed.x()), float(placed.y()), float(placed.width()),
                        float(placed.height()));
  });
}

}  // namespace tessary
