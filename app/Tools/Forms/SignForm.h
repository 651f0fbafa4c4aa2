// The visual signature's form: a picture of a signature (PNG or JPEG) stamped on one page, in a
// rectangle sized by a slider and placed by dragging it in a preview of the page. A picture on
// the page, not a certificate signature; the form says so first.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class SignPlacementPreview;

class SignForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // The displayed size taken when no page is there (A4).
  static constexpr QSizeF fallbackSize{595.28, 841.89};
  // The aspect of a rectangle without a picture.
  static constexpr double defaultAspect = 3;
  static constexpr double minimumWidth = 40;

  explicit SignForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Shows the open panel and takes the chosen picture once it is read.
  void pickSignature();
  // Keeps the rectangle's origin and gives it this width and the picture's aspect.
  void resizeSignature(double width);
  // Stamps the picture, read afresh, where the preview shows it.
  void run();

  int page() const { return page_; }
  const QRectF& signatureRect() const { return rect_; }
  const std::optional<QString>& signaturePath() const { return signaturePath_; }
  bool hasSignatureImage() const { return !signatureImage_.isNull(); }
  // The page to stamp, none when its number lies outside the document.
  platform::PdfPageRef pdfPage() const;
  // The page's media box as displayed: turned pages swap its sides.
  QSizeF visibleSize() const;
  double aspect() const;

  FormTextButton* pickButton() const { return pickButton_; }
  Stepper* pageStepper() const { return stepper_; }
  SignPlacementPreview* preview() const { return preview_; }
  ValueSlider* widthSlider() const { return widthSlider_; }
  QLabel* widthCaption() const { return widthCaption_; }
  ToolWarningBox* rotationWarning() const { return rotationWarning_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  void refresh();
  void rebuildStepper(int pageCount);
  void showRect();
  void takeSignature(const QString& path, QImage image);

  QPointer<DocumentModel> doc_;
  std::optional<QString> signaturePath_;
  // The picture as shown (at most a preview's size); `signatureSize_` is its real size.
  QImage signatureImage_;
  QSizeF signatureSize_;
  int page_ = 1;
  QRectF rect_{60, 60, 180, 60};
  int stepperCount_ = 0;
  // Picks overtaken by a newer one are dropped when their reading comes back.
  int pickGeneration_ = 0;
  bool readingForRun_ = false;

  FormTextButton* pickButton_;
  QWidget* fileRowHolder_;
  QWidget* stepperHolder_;
  Stepper* stepper_ = nullptr;
  QWidget* previewBlock_;
  SignPlacementPreview* preview_;
  QLabel* widthCaption_;
  ValueSlider* widthSlider_;
  ToolWarningBox* rotationWarning_;
  PrimaryActionButton* runButton_;
  ResultBanner* banner_;
};

}  // namespace tessary
