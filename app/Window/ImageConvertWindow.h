// The image conversion window: one image file at a time between PNG, JPEG and WebP, and SVG
// drawings rasterised into one of them. It works on a file the user chooses, not on a document:
// the source's kind is read from its bytes, never its name, and each result is written as a new
// file through the output writer.
//
// Main thread only; the conversion itself runs in the background.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "Document/DocumentModel.h"
#include "PdfCoreBridge.h"

namespace tessary {

class FileDropZone;
class PrimaryActionButton;
class ResultBanner;
class SegmentedChoice;
class SelectedFileRow;
class ValueSlider;

class ImageConvertWindow : public QWidget {
  Q_OBJECT
 public:
  using ImageFormat = PdfCoreBridge::ImageFormat;
  using SourceFormat = PdfCoreBridge::ImageSourceFormat;

  static constexpr const char* sceneId = "tessary-image-convert";
  static constexpr int defaultWidth = 820;
  static constexpr int defaultHeight = 560;
  // Declares the window by its identifier: one at a time, 820 by 560.
  static void registerScene();

  explicit ImageConvertWindow(QWidget* parent = nullptr);
  ~ImageConvertWindow() override;

  // Lets the user choose a source in the open panel and reads its kind and size.
  void pickFile();
  // Forgets the source; the target, quality and scale stay.
  void reset();
  // Converts the source with the values of this moment and offers the result to the writer.
  void run();

  // The file's name without its last extension, a dot and the target's extension:
  // "scan.final.png" to JPEG is "scan.final.jpg".
  static QString outputName(const QString& path, ImageFormat format);

  const std::optional<QString>& file() const { return file_; }
  SourceFormat sourceFormat() const { return sourceFormat_; }
  qint64 sourceBytes() const { return sourceBytes_; }
  ImageFormat format() const { return format_; }
  double quality() const { return quality_; }
  double svgScale() const { return svgScale_; }
  const ToolRunState& state() const { return state_; }

  // The pieces, for tests; they are made again when the language or the appearance changes.
  FileDropZone* dropZone() const;
  SelectedFileRow* fileRow() const;
  QLabel* summaryText() const;
  QLabel* sameFormatNote() const;
  SegmentedChoice* targetChoice() const;
  QLabel* qualityLabel() const;
  ValueSlider* qualitySlider() const;
  QLabel* losslessNote() const;
  QLabel* svgScaleLabel() const;
  ValueSlider* svgScaleSlider() const;
  QLabel* svgScaleHint() const;
  QLabel* jpegAlphaWarning() const;
  PrimaryActionButton* convertButton() const;
  ResultBanner* banner() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  class Content;
  // Builds the content afresh in the interface language and colours, from the state.
  void rebuild();
  // Shows the state in the content.
  void refresh();
  void setState(const ToolRunState& state);
  void setFormat(ImageFormat format);
  struct Converted;
  // The outcome of a run whose conversion came back: the result offered to the writer (on the
  // main thread, with its save panel), or why not.
  static ToolRunState finishedState(Converted out, const QString& source, const QString& name,
                                    ImageFormat format);
  void finishRun(const ToolRunState& state, bool keyboardOnButton);

  std::optional<QString> file_;
  SourceFormat sourceFormat_ = SourceFormat::unknown;
  qint64 sourceBytes_ = 0;
  // The chosen file could not be read, which is not the same as a kind not recognised.
  bool sourceUnreadable_ = false;
  ImageFormat format_ = ImageFormat::png;
  double quality_ = 85;
  double svgScale_ = 1.0;
  ToolRunState state_ = ToolRunState::idle();
  QPointer<Content> content_;
};

}  // namespace tessary
