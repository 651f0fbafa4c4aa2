#include "Tools/Forms/ExtractTextForm.h"

#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"

namespace tessary {

ExtractTextForm::ExtractTextForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::extractText, new QWidget, parent), doc_(doc) {
  // A plain-text view lays out only what is on screen, so the text of thousands of pages shows
  // at once and scrolls freely.
  text_ = new QPlainTextEdit;
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->viewport()->setAutoFillBackground(false);
  text_->setAutoFillBackground(false);
  tintText(text_, ColorToken::textDefault);
  text_->setAccessibleName(L("extractText.resultLabel"));
  text_->setTabChangesFocus(true);
  box_ = new FormCard({text_}, 0, 8);
  box_->setFixedHeight(160);

  runButton_ =
      makeRunButton(L("Extraer texto"), L("Extrayendo…"), doc, [this] { return isRunning_; });
  save_ = new FormTextButton(L("Guardar como .txt…"));
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({new SelectionScopeNote(doc), box_, runButton_, save_, banner}));

  connect(runButton_, &QAbstractButton::clicked, this, &ExtractTextForm::run);
  connect(save_, &QAbstractButton::clicked, this, &ExtractTextForm::saveText);
  present({});
}

void ExtractTextForm::present(QString text) {
  extractedText_ = std::move(text);
  ++filling_;
  const bool any = !extractedText_.isEmpty();
  const qsizetype first = nextChunkEnd(0);
  text_->setPlainText(extractedText_.left(first));
  if (first < extractedText_.size()) fillFrom(first, filling_);
  box_->setVisible(any);
  save_->setVisible(any);
}

qsizetype ExtractTextForm::nextChunkEnd(qsizetype from) const {
  const qsizetype end = from + kChunk;
  if (end >= extractedText_.size()) return extractedText_.size();
  // Whole lines where there are any, and never half a character.
  const qsizetype lineEnd = extractedText_.lastIndexOf(QLatin1Char('\n'), end - 1);
  if (lineEnd > from) return lineEnd + 1;
  return extractedText_.at(end - 1).isHighSurrogate() ? end + 1 : end;
}

// The text of a long document goes into the box a piece at a time, so that the window keeps
// answering while it fills: the first piece shows at once, the rest follows in later turns of
// the event loop.
void ExtractTextForm::fillFrom(qsizetype from, int filling) {
  QTimer::singleShot(0, this, [this, from, filling] {
    if (filling != filling_) return;
    const qsizetype end = nextChunkEnd(from);
    QTextCursor atEnd(text_->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(extractedText_.mid(from, end - from));
    if (end < extractedText_.size()) fillFrom(end, filling);
  });
}

void ExtractTextForm::run() {
  if (!doc_ || !doc_->pdfDocument() || isRunning_) return;
  // Without bytes to read the model starts nothing and never answers: the button would stay
  // disabled for good.
  if (!doc_->settledData()) return;
  isRunning_ = true;
  refreshRunButton(runButton_);
  QPointer<ExtractTextForm> self(this);
  doc_->extractText([self](std::variant<QString, std::exception_ptr> outcome) {
    if (!self) return;
    self->isRunning_ = false;
    if (auto* text = std::get_if<QString>(&outcome)) self->present(std::move(*text));
    refreshRunButton(self->runButton_);
  });
}

void ExtractTextForm::saveText() {
  if (!doc_ || extractedText_.isEmpty()) return;
  const QByteArray utf8 = extractedText_.toUtf8();
  const QString name = doc_->suggestedBaseName() + QStringLiteral(".txt");
  ServiceOutput::writeToolResult(EngineBytes::fromByteArray(utf8), name,
                                 platform::ContentType::plainText, true);
}

}  // namespace tessary
