// The image conversion tool's entry in the tools panel. Converting images needs no PDF, so the
// form only says so and opens the conversion window; it neither reads nor changes the document.
#pragma once

#include <QLabel>

#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class ImageConvertForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  static constexpr const char* windowId = "tessary-image-convert";

  explicit ImageConvertForm(QWidget* parent = nullptr);

  QLabel* note() const { return note_; }
  PrimaryActionButton* openButton() const { return openButton_; }

 private:
  QLabel* note_;
  PrimaryActionButton* openButton_;
};

}  // namespace tessary
