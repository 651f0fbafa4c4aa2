// The images-to-PDF tool's form: chosen JPEG and PNG images become pages at the end of the open
// document, or a new document that takes the tab's place.
#pragma once

#include <QPointer>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class ImagesToPdfForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  enum class Mode { appendToCurrent, newDocument };

  explicit ImagesToPdfForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Asks for images, then appends them or makes the new document of them.
  void run();

  Mode mode() const { return mode_; }
  // Appending needs a document to append to; without one the images always make a new one.
  bool appends() const;
  QString buttonTitle() const;
  QString buttonHint() const;

  SegmentedChoice* modeChoice() const { return modeChoice_; }
  PrimaryActionButton* runButton() const { return runButton_; }

 private:
  void refresh();

  QPointer<DocumentModel> doc_;
  Mode mode_ = Mode::appendToCurrent;
  SegmentedChoice* modeChoice_;
  PrimaryActionButton* runButton_ = nullptr;
};

}  // namespace tessary
