/*
 * Builds two option panels that collect text, placement and a font size and pass them to the
 * document's stamping runs. Each constructor creates its fields before the run button, because the
 * button's predicate reads them, and then lays everything out in content(). Editing a text only
 * asks the button to refresh itself; the document is not touched until a click reaches run(),
 * which checks the document and the text again. The pickers keep the run's numeric codes as item
 * data, so translated labels never take part in what is sent.
 */
#include "Tools/Forms/PageNumbersForms.h"

#include <QVBoxLayout>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"

namespace tessary {

namespace {

// The field comes back without a parent, so the caller has to place it in a widget tree that will
// own it.
QLineEdit* makeTextField(const QString& text, const QString& placeholder,
                         const QString& accessibleName) {
  auto* field = new QLineEdit(text);
  field->setPlaceholderText(placeholder);
  field->setAccessibleName(accessibleName);
  return field;
}

// The label is a function of the size, so the translated text can be built for whichever size the
// stepper asks about. Both forms' starting sizes, 11 and 10, lie between 6 and 36.
Stepper* makeFontSizeStepper(int initial) {
  return new Stepper(6, 36, 1, initial, [](int size) { return L("common.fontSizeStepper", size); });
}

QComboBox* makeAlignPicker(const QString& side) {
  auto* picker = new PickerBox;
  takeWheelOnlyWhenFocused(picker);
  const char* labels[] = {LKey("align.left"), LKey("align.center"), LKey("align.right")};
  // Labels and codes are paired by index: row 1 gets "align.center" and alignments[1]. Reordering
  // one array without the other would stamp a different alignment from the one shown.
  for (int index = 0; index < 3; ++index)
    picker->addItem(L(labels[index]), HeaderFooterForm::alignments[index]);
  picker->setCurrentIndex(1);  // centred
  // Both pickers are called "alignment"; the description tells a screen reader which line.
  picker->setAccessibleName(L("Alineación"));
  picker->setAccessibleDescription(side);
  return picker;
}

}  // namespace

// ---- page numbers ----------------------------------------------------------------------------

PageNumbersForm::PageNumbersForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::pageNumbers, new QWidget, parent), doc_(doc) {
  // Used as both the starting text and the placeholder, so clearing the field still leaves the
  // syntax in view.
  const QString initialTemplate = QStringLiteral("{page} / {total}");
  template_ = makeTextField(initialTemplate, initialTemplate, L("Plantilla"));

  positionPicker_ = new PickerBox;
  takeWheelOnlyWhenFocused(positionPicker_);
  const char* labels[] = {LKey("position.topLeft"),      LKey("position.topCenter"),
                          LKey("position.topRight"),     LKey("position.bottomLeft"),
                          LKey("position.bottomCenter"), LKey("position.bottomRight"),
                          LKey("position.center")};
  // The 7 is the length of both labels and positions; a new place needs an entry in each, in the
  // same order, and a higher bound here.
  for (int index = 0; index < 7; ++index)
    positionPicker_->addItem(L(labels[index]), positions[index]);
  // Looked up by code, not by row, so the initial choice would survive a reordering: code 5 is
  // found at row 5, bottom right.
  positionPicker_->setCurrentIndex(positionPicker_->findData(initialPosition));
  positionPicker_->setAccessibleName(L("Posición"));

  fontSize_ = makeFontSizeStepper(initialFontSize);
  // A true result means there is nothing to stamp. The text is not trimmed, so a single space
  // counts as a template.
  runButton_ = makeRunButton(L("Numerar páginas"), L("Numerando…"), doc,
                             [this] { return template_->text().isEmpty(); });
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({new SelectionScopeNote(doc),
                                formColumn({makeCaption(L("Plantilla")), template_}, 4),
                                formColumn({makeCaption(L("Posición")), positionPicker_}, 4),
                                fontSize_, runButton_, banner}));

  connect(template_, &QLineEdit::textChanged, this, [this] { refreshRunButton(runButton_); });
  connect(runButton_, &QAbstractButton::clicked, this, &PageNumbersForm::run);
}

int32_t PageNumbersForm::position() const { return positionPicker_->currentData().toInt(); }

// Repeats the button's condition because run() is public and can be called without a click. The
// QPointer turns null if the model is destroyed before the form.
void PageNumbersForm::run() {
  // The template goes as typed: blanks are a text too, and the run finds the placeholders.
  if (!doc_ || !doc_->pdfDocument() || template_->text().isEmpty()) return;
  doc_->runPageNumbers(template_->text(), position(), float(fontSize_->value()));
}

// ---- header and footer -----------------------------------------------------------------------

HeaderFooterForm::HeaderFooterForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::headerFooter, new QWidget, parent), doc_(doc) {
  header_ = makeTextField(QString(), L("(vacío = sin cabecera)"), L("Cabecera"));
  headerAlign_ = makeAlignPicker(L("Cabecera"));
  footer_ = makeTextField(QStringLiteral("Confidencial"), L("(vacío = sin pie)"), L("Pie"));
  footerAlign_ = makeAlignPicker(L("Pie"));
  fontSize_ = makeFontSizeStepper(initialFontSize);
  // Blocks only when both lines are empty: at the start the header is empty but the footer is not,
  // so there is something to apply.
  runButton_ = makeRunButton(L("Aplicar"), L("common.applying"), doc, [this] {
    return header_->text().isEmpty() && footer_->text().isEmpty();
  });
  auto* banner = new ResultBanner;
  banner->follow(doc);

  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      formColumn({new SelectionScopeNote(doc), formColumn({makeCaption(L("Cabecera")), header_}, 4),
                  formColumn({makeCaption(L("Alineación")), headerAlign_}, 4), new Divider,
                  formColumn({makeCaption(L("Pie")), footer_}, 4),
                  formColumn({makeCaption(L("Alineación")), footerAlign_}, 4), fontSize_,
                  runButton_, banner}));

  // The predicate reads both fields, so an edit to either one can change its answer.
  for (QLineEdit* field : {header_, footer_})
    connect(field, &QLineEdit::textChanged, this, [this] { refreshRunButton(runButton_); });
  connect(runButton_, &QAbstractButton::clicked, this, &HeaderFooterForm::run);
}

int32_t HeaderFooterForm::headerAlign() const { return headerAlign_->currentData().toInt(); }
int32_t HeaderFooterForm::footerAlign() const { return footerAlign_->currentData().toInt(); }

void HeaderFooterForm::run() {
  // An empty line leaves its edge unstamped; a line of blanks is passed on as typed.
  if (!doc_ || !doc_->pdfDocument()) return;
  if (header_->text().isEmpty() && footer_->text().isEmpty()) return;
  doc_->runHeaderFooter(header_->text(), headerAlign(), footer_->text(), footerAlign(),
                        float(fontSize_->value()));
}

}  // namespace tessary
