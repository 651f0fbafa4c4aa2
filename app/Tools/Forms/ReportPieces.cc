/*
 * Builds the small display widgets that the report forms put together: notice boxes, legends,
 * value rows and flag rows. Each takes its text when it is made and offers no way to change it, so
 * a form with a new report makes new pieces. The rows set their accessible name on the row itself,
 * so that it carries the whole content.
 */
#include "Tools/Forms/ReportPieces.h"

#include <QHBoxLayout>
#include <algorithm>

namespace tessary {

namespace {

// A selectable label's own estimate of its wrapped height is off by a line either way: the
// height is the font's for the text wrapped at the width given.
class WrappedValueLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Answered here rather than through the size policy, whose height-for-width flag is cleared when
  // the row sets a new policy on the label.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    // The width is raised to at least 1 so that a zero or negative one still gives a usable
    // rectangle, and the height of 1 << 20 pixels is there so as not to limit the wrapped text.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 1 << 20),
                                                    Qt::TextWordWrap | Qt::AlignTrailing, text());
    return bounds.height();
  }
  // About eight average characters by one line: a long value lets the row shrink and wraps instead
  // of forcing the form wider.
  QSize minimumSizeHint() const override {
    return {fontMetrics().averageCharWidth() * 8, fontMetrics().height()};
  }
};

}  // namespace

FormCard* makeNoticeBox(const QString& text) {
  QLabel* line = makeHint(text);
  auto* box = new FormCard({line}, 6, 10);
  box->setAccessibleName(text);
  return box;
}

QLabel* makeLegend(const QString& text) {
  QLabel* legend = makeLabel(text, TYFont::system(11, QFont::Bold), ColorToken::textMuted);
  legend->setWordWrap(true);
  return legend;
}

ReportValueRow::ReportValueRow(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QLabel* name = makeLabel(label, TYFont::system(11), ColorToken::textMuted);
  value_ = new WrappedValueLabel(value);
  // Values can come from the document, so markup in them is shown as typed and not interpreted.
  value_->setTextFormat(Qt::PlainText);
  value_->setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  tintText(value_, ColorToken::textDefault);
  value_->setWordWrap(true);
  value_->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
  // By mouse only: a tab stop on every value would lengthen the way through the form.
  value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->addWidget(name, 0, Qt::AlignTop);
  row->addSpacing(8);
  row->addWidget(value_, 1);
  setAccessibleName(label + QStringLiteral(": ") + value);
}

ReportFlagRow::ReportFlagRow(const QString& text, Kind kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  // Warnings and findings share the triangle in the danger colour. Only a warning also has its
  // text in that colour and in demi-bold; a finding's text stays in the default ink, and a note is
  // muted throughout.
  const bool danger = kind != Kind::note;
  auto* symbol = new SymbolView(
      danger ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("info.circle"),
      symbolPixels(10), danger ? ColorToken::dangerFg : ColorToken::textMuted, this);
  // The symbol gets no name of its own, since the row's name already gives the text.
  symbol->setAccessibleName(QString());
  const QFont font = TYFont::system(11, kind == Kind::warning ? QFont::DemiBold : QFont::Normal);
  const ColorToken ink = kind == Kind::warning ? ColorToken::dangerFg
                         : kind == Kind::note  ? ColorToken::textMuted
                                               : ColorToken::textDefault;
  text_ = makeLabel(text, font, ink, this);
  text_->setWordWrap(true);
  row->addWidget(symbol, 0, Qt::AlignVCenter);
  row->addWidget(text_, 1);
  setAccessibleName(text);
}

}  // namespace tessary
