// The extract-text tool's form: the text of the selected pages (all when none is selected),
// shown in a box to read and copy from, and saved as a plain text file on request.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>

#include "Tools/FormPieces.h"
#include "Tools/OptionForm.h"
#include "Tools/ToolChrome.h"

namespace tessary {

class ExtractTextForm : public ToolOptionsContainer {
  Q_OBJECT
 public:
  // Characters put into the box in one turn of the event loop.
  static constexpr qsizetype kChunk = 64 * 1024;

  explicit ExtractTextForm(DocumentModel* doc, QWidget* parent = nullptr);

  // Extracts the text; the box shows it once it has come.
  void run();
  // Writes the text shown, as UTF-8, beside the other results or where the user says.
  void saveText();

  const QString& extractedText() const { return extractedText_; }
  bool isRunning() const { return isRunning_; }

  QPlainTextEdit* textBox() const { return text_; }
  PrimaryActionButton* runButton() const { return runButton_; }
  FormTextButton* saveButton() const { return save_; }

 private:
  void present(QString text);
  // Where the piece of the text that starts at `from` ends.
  qsizetype nextChunkEnd(qsizetype from) const;
  void fillFrom(qsizetype from, int filling);

  QPointer<DocumentModel> doc_;
  QString extractedText_;
  bool isRunning_ = false;
  // Counts the texts presented; a piece of an earlier text is not added.
  int filling_ = 0;
  FormCard* box_;
  QPlainTextEdit* text_;
  PrimaryActionButton* runButton_;
  FormTextButton* save_;
};

}  // namespace tessary
