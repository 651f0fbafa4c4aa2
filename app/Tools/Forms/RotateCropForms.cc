/*
 * Turns the values entered in two forms into rotate and crop calls on the document model. The
 * rotate form reads its angle from the picker's item data when the button is clicked. The crop
 * form keeps its coordinates as text and parses them afresh whenever they are needed, both to
 * decide whether the button may run and for the run itself. Both forms hold the document through a
 * guarded pointer and check it, and its open PDF, before calling.
 */
#include "Tools/Forms/RotateCropForms.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"

namespace tessary {

// ---- rotate ---------------------------------------------------------------------------------

RotateForm::RotateForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::rotate, new QWidget, parent), doc_(doc) {
  auto* caption = makeLabel(L("Ángulo"), TYFont::system(11), ColorToken::textMuted);
  picker_ = new PickerBox;
  takeWheelOnlyWhenFocused(picker_);
  // The number is stored beside the label, so the angle is never parsed back from text such as
  // "90°".
  for (int angle : angles) picker_->addItem(QString::number(angle) + QChar(0x00B0), angle);
  // The index follows the order of the angles array; reordering that array changes the initial
  // choice.
  picker_->setCurrentIndex(3);  // 90
  picker_->setAccessibleName(L("Ángulo"));
  // A screen reader names a list box by its label, and its own name by the value shown.
  caption->setBuddy(picker_);
  runButton_ = makeRunButton(L("Rotar PDF"), L("Rotando…"), doc);
  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn(
      {new SelectionScopeNote(doc), formColumn({caption, picker_}, 4), runButton_, banner}));
  connect(runButton_, &QAbstractButton::clicked, this, [this] {
    if (doc_ && doc_->pdfDocument()) doc_->runRotate(int32_t(angle()));
  });
}

int RotateForm::angle() const { return picker_->currentData().toInt(); }

// ---- crop -----------------------------------------------------------------------------------

std::optional<float> CropForm::parseCoordinate(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The conversion itself would skip leading blanks, so they have to be refused beforehand.
  if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front()))) return {};
  // The C locale's syntax whatever the interface language: the point is the decimal separator.
  static locale_t posix = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
  char* end = nullptr;
  errno = 0;
  const float value = strtof_l(bytes.constData(), &end, posix);
  // This also catches text with no number at all: the end pointer then stays at the start, which
  // differs from the end of a non-empty text.
  if (end != bytes.constData() + bytes.size()) return {};
  if (!std::isfinite(value)) return {};
  return value;
}

CropForm::CropForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::crop, new QWidget, parent), doc_(doc) {
  auto* hint = makeLabel(L("Rectángulo en puntos PDF (72pt = 1 pulgada)."), TYFont::system(11),
                         ColorToken::textMuted);
  hint->setWordWrap(true);
  const char* labels[] = {"llx", "lly", "urx", "ury"};
  const char* initial[] = {"50", "50", "550", "750"};
  for (int index = 0; index < 4; ++index) {
    fields_[size_t(index)] = new InlineLabeledField(QString::fromLatin1(labels[index]),
                                                    QString::fromLatin1(initial[index]));
    fields_[size_t(index)]->field()->setAccessibleName(QString::fromLatin1(labels[index]));
  }
  mediaBox_ = new CheckboxRow(L("También ajustar /MediaBox"));
  mediaBox_->setFont(TYFont::system(12));
  // The predicate holds the button back while the rectangle is not valid; it reads the four
  // fields, which are filled in above.
  runButton_ =
      makeRunButton(L("Recortar PDF"), L("Recortando…"), doc, [this] { return !validRect(); });
  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({new SelectionScopeNote(doc), hint, fields_[0], fields_[1],
                                fields_[2], fields_[3], mediaBox_, runButton_, banner}));
  // Validity depends on all four fields together, so an edit in any of them asks the button again.
  for (InlineLabeledField* field : fields_)
    connect(field, &InlineLabeledField::textChanged, this,
            [this] { refreshRunButton(runButton_); });
  connect(runButton_, &QAbstractButton::clicked, this, &CropForm::run);
}

// Gives the values in the order llx, lly, urx, ury, or nothing as soon as one field fails to
// parse.
std::optional<std::array<float, 4>> CropForm::coordinates() const {
  std::array<float, 4> values{};
  for (size_t index = 0; index < 4; ++index) {
    const std::optional<float> value = parseCoordinate(fields_[index]->text());
    if (!value) return {};
    values[index] = *value;
  }
  return values;
}

// The comparisons are strict, so a rectangle of zero width or height is refused. The initial
// values 50, 50, 550, 750 pass with a size of 500 by 700.
bool CropForm::validRect() const {
  const auto values = coordinates();
  return values && (*values)[2] > (*values)[0] && (*values)[3] > (*values)[1];
}

void CropForm::run() {
  const auto values = coordinates();
  if (!values || !doc_ || !doc_->pdfDocument()) return;
  doc_->runCrop((*values)[0], (*values)[1], (*values)[2], (*values)[3], mediaBox_->isChecked());
}

}  // namespace tessary
