#include "Tools/ToolHeader.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "Localization/L10n.h"
#include "Tools/Symbols.h"

namespace tessary {

// ---- ToolHeader ----

ToolHeader::ToolHeader(ToolID tool, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  row->addWidget(new IconDisc(QString::fromLatin1(icon(tool)), 44, symbolPixels(19),
                              tokenFunction(ColorToken::mint),
                              tokenFunction(ColorToken::primaryInk), this));
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  const Qt::LayoutDirection direction = layoutDirection();
  title_ = makeLabel(inReadingDirection(L(titleKey(tool)), direction),
                     TYFont::display(20, QFont::Bold), ColorToken::textDefault, this);
  title_->setWordWrap(true);
  subtitle_ = makeLabel(inReadingDirection(L(subtitleKey(tool)), direction), TYFont::system(12),
                        ColorToken::textMuted, this);
  subtitle_->setWordWrap(true);
  column->addWidget(title_);
  column->addWidget(subtitle_);
  row->addLayout(column, 1);
}

// ---- PrivacyBadge ----

namespace {

// A wrapping label that asks for the width of its text on one line, and wraps only when given
// less.
class OneLineFirstLabel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override {
    // Laid out as the label lays out its text: shaped scripts (Arabic) take more than the sum of
    // their glyph advances.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setHtml(text());
    const int width = int(std::ceil(document.idealWidth())) + 2 * margin() + 2;
    return {width, heightForWidth(width)};
  }
};

}  // namespace

PrivacyBadge::PrivacyBadge(QWidget* parent)
    : RoundedBox({ColorToken::surface2, ColorToken::border, -1}, parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 6, 10, 6);
  row->setSpacing(6);
  row->addWidget(
      new SymbolView(QStringLiteral("cpu"), symbolPixels(12), ColorToken::textDefault, this));
  // Laid out as a document both when measured and when drawn: measured and drawn plainly, a
  // right-to-left line with a number in it wraps differently from what it measured.
  auto* statement = new OneLineFirstLabel(this);
  statement->setTextFormat(Qt::RichText);
  statement->setText(L("Procesado 100% en este dispositivo — cero red").toHtmlEscaped());
  statement->setFont(TYFont::system(12, QFont::Medium));
  tintText(statement, ColorToken::textDefault);
  // A column narrower than the statement (a window's options) gets it on two lines, not cut.
  statement->setWordWrap(true);
  row->addWidget(statement, 1);
  // clang-format off
  setToolTip(L("Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo."));
  // clang-format on
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void PrivacyBadge::resizeEvent(QResizeEvent* event) {
  RoundedBox::resizeEvent(event);
  const int needed = layout()->totalHeightForWidth(width());
  if (needed > 0 && needed != minimumHeight()) setMinimumHeight(needed);
}

}  // namespace tessary
