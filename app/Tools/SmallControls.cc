/*
 * Three controls that paint and measure themselves with the theme's fonts and colours. A click in
 * SegmentedChoice only emits chosen; the strip changes when its owner calls setSelected.
 * CheckboxRow leaves its checked state to QCheckBox and replaces the measuring and painting, which
 * must agree on the same box, gap and margins. In Stepper the buttons and the arrow keys all go
 * through setValue, which clamps, refreshes the label and buttons, and then emits.
 */
#include "Tools/SmallControls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "Icons.h"
#include "Localization/L10n.h"
#include "Theme.h"
#include "Tools/Surfaces.h"

namespace tessary {

// ---- SegmentedChoice ----------------------------------------------------------------------------

namespace {

// One button of the strip. Its look comes from filled and what screen readers hear from the
// checked flag, so setSelected has to set both together.
class Segment : public QAbstractButton {
 public:
  Segment(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Screen readers hear a toggle that is on or off; the choice sets it, not the click.
    setCheckable(true);
  }
  bool filled = false;
  QSize sizeHint() const override {
    const QFontMetrics metrics(TYFont::system(12, QFont::Medium));
    // Painting elides the text at width - 8, so at this hinted width it has 8 pixels to spare.
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 14};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // QAbstractButton calls this on a click, and its own version would toggle the checked flag. Left
  // empty, a click changes nothing until the owner answers chosen with setSelected.
  void nextCheckState() override {}
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (filled) fillRounded(painter, rect(), 11, tokenColor(ColorToken::primaryInk));
    if (hasFocus()) drawFocusRing(painter, rect(), 11, filled);
    painter.setFont(TYFont::system(12, QFont::Medium));
    painter.setPen(tokenColor(filled ? ColorToken::primaryForeground : ColorToken::textDefault));
    const QFontMetrics metrics(painter.font());
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignCenter,
                     metrics.elidedText(text(), Qt::ElideRight, width() - 8));
  }
};

}  // namespace

SegmentedChoice::SegmentedChoice(const QStringList& labels, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  // The margin of 3 fits the corners together: the strip is painted with radius 14 and a segment
  // with 14 - 3 = 11.
  row->setContentsMargins(3, 3, 3, 3);
  row->setSpacing(4);
  for (int index = 0; index < labels.size(); ++index) {
    auto* segment = new Segment(labels[index], this);
    // Equal shares whatever the texts' lengths.
    row->addWidget(segment, 1);
    segments_.append(segment);
    // The index is captured by value and equals the segment's place in segments_, so chosen and
    // setSelected speak of the same position.
    connect(segment, &QAbstractButton::clicked, this, [this, index] { emit chosen(index); });
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Emits nothing, so an owner can call it from its chosen handler without a loop. An index outside
// the list, such as -1, leaves no segment filled.
void SegmentedChoice::setSelected(int index) {
  selected_ = index;
  for (int i = 0; i < segments_.size(); ++i) {
    // The cast holds because the constructor appends nothing but Segment objects to the list.
    auto* segment = static_cast<Segment*>(segments_[i]);
    segment->filled = i == index;
    segment->setChecked(i == index);
    // filled is a plain field, so the repaint has to be asked for here.
    segment->update();
  }
}

// Null for an index outside the list.
QAbstractButton* SegmentedChoice::segment(int index) const { return segments_.value(index); }

void SegmentedChoice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Edged where the desktop asks for more contrast, as every control then is.
  fillRounded(painter, rect(), 14, tokenColor(ColorToken::surface2), Theme::strongEdge(palette()));
}

// ---- CheckboxRow --------------------------------------------------------------------------------

namespace {
// Measuring and painting share these two: the text starts 16 + 8 = 24 pixels in from the leading
// edge.
constexpr int boxSize = 16;
constexpr int boxGap = 8;
}  // namespace

CheckboxRow::CheckboxRow(const QString& label, QWidget* parent) : QCheckBox(label, parent) {
  setFont(TYFont::system(13));
  setCursor(Qt::PointingHandCursor);
  // Vertically the hint is a floor, and the row may grow beyond it for wrapped lines.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

namespace {
// Height of the first line, never less than the box: a font height of 12 gives 16, one of 20 gives
// 20.
int checkboxLineHeight(const QFontMetrics& metrics) { return std::max(boxSize, metrics.height()); }
}  // namespace

// The size with the whole label on one line. The 4 extra pixels of height are 2 above and 2 below,
// matching the offset of 2 in paintEvent.
QSize CheckboxRow::sizeHint() const {
  const QFontMetrics metrics(font());
  return {boxSize + boxGap + metrics.horizontalAdvance(text()) + 2,
          checkboxLineHeight(metrics) + 4};
}

QSize CheckboxRow::minimumSizeHint() const {
  // As narrow as its longest word, so that a long label wraps instead of widening the form.
  const QFontMetrics metrics(font());
  int longestWord = 0;
  for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
  return {boxSize + boxGap + longestWord + 2, checkboxLineHeight(metrics) + 4};
}

// Wraps the label in the room left beside the box: a width of 200 leaves 200 - 16 - 8 - 2 = 174
// for text, and a wrapped height of 51 gives a row of 55. The rectangle is made very tall so that
// only its width limits the text, and a row too narrow for any text still measures with a width of
// 1.
int CheckboxRow::heightForWidth(int width) const {
  const QFontMetrics metrics(font());
  const int textWidth = std::max(1, width - boxSize - boxGap - 2);
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, text());
  return std::max(checkboxLineHeight(metrics), wrapped.height()) + 4;
}

void CheckboxRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect inner = rect();
  const QFontMetrics metrics(font());
  // The box stands beside the first line.
  const int line = checkboxLineHeight(metrics);
  // Box and text are each centred in the first line. With a font height of 12 the line is 16, the
  // box starts at 2 and the text at 4; with 20 the box starts at 4 and the text at 2.
  QRect box(0, 2 + (line - boxSize) / 2, boxSize, boxSize);
  box = QStyle::visualRect(layoutDirection(), inner, box);
  const QColor tint = tokenColor(ColorToken::primary);
  if (isChecked()) {
    fillRounded(painter, box, 4, tint);
    painter.drawPixmap(
        box.adjusted(2, 2, -2, -2),
        TYIcon::pixmap("checkmark", boxSize - 4, tokenColor(ColorToken::primaryForeground),
                       devicePixelRatioF()));
  } else {
    fillRounded(painter, box, 4, tokenColor(ColorToken::surface),
                tokenColor(ColorToken::borderStrong));
  }
  if (hasFocus()) {
    painter.setPen(QPen(tint, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(box).adjusted(-2, -2, 2, 2), 5, 5);
  }
  const int top = 2 + (line - metrics.height()) / 2;
  // Two pixels wider than the width heightForWidth measures with, so the painted text needs no
  // more lines than were reserved.
  QRect text(boxSize + boxGap, top, width() - boxSize - boxGap, height() - top);
  text = QStyle::visualRect(layoutDirection(), inner, text);
  painter.setPen(tokenColor(isEnabled() ? ColorToken::textDefault : ColorToken::textSubtle));
  painter.setFont(font());
  painter.drawText(text, int(Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap), this->text());
}

// ---- Stepper ------------------------------------------------------------------------------------

Stepper::Stepper(int minimum, int maximum, int step, int value, std::function<QString(int)> label,
                 QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      step_(step),
      value_(std::clamp(value, minimum, maximum)),
      text_(std::move(label)) {
  label_ = new QLabel(this);
  label_->setFont(TYFont::system(12));
  minus_ = new SymbolButton(QStringLiteral("minus"), 11, 26, ColorToken::textDefault, this);
  plus_ = new SymbolButton(QStringLiteral("plus"), 11, 26, ColorToken::textDefault, this);
  auto* row = new QHBoxLayout(this);
  row->setSpacing(4);
  row->addWidget(label_, 1);
  row->addWidget(minus_);
  row->addWidget(plus_);
  setFocusPolicy(Qt::StrongFocus);
  connect(minus_, &QAbstractButton::clicked, this, [this] { setValue(value_ - step_); });
  connect(plus_, &QAbstractButton::clicked, this, [this] { setValue(value_ + step_); });
  // The arrow keys step from the buttons too; a button would move the focus with them.
  minus_->installEventFilter(this);
  plus_->installEventFilter(this);
  // Needs the layout made above, as refresh needs the label and both buttons.
  keepValueClearOfEdge();
  refresh();
}

bool Stepper::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == minus_ || watched == plus_) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left) {
      // Called directly, with the event then swallowed, so the button does not act on the arrow as
      // well. Other keys, such as Space, still reach the button.
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Stepper::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawStrongEdge(painter, *this, QRectF(rect()), 6);
  if (hasFocus()) drawFocusRing(painter, QRectF(rect()), 6);
}

void Stepper::changeEvent(QEvent* event) {
  // The edge is derived from the palette, so the margins are worked out again whenever the palette
  // changes.
  if (event->type() == QEvent::PaletteChange) keepValueClearOfEdge();
  QWidget::changeEvent(event);
}

void Stepper::keepValueClearOfEdge() {
  // Where the box shows its edge, the value is set in from it as in a field, and the buttons'
  // own edges stand clear of it.
  const bool edged = Theme::strongEdge(palette()).has_value();
  layout()->setContentsMargins(edged ? 8 : 0, edged ? 2 : 0, edged ? 2 : 0, edged ? 2 : 0);
}

void Stepper::setValue(int value) {
  // Clamping comes before the comparison, so a step beyond the end is cut short, and one taken at
  // the end does nothing. With a range of 0 to 10 and a step of 4, plus at 8 gives 10, and minus
  // then gives 6.
  value = std::clamp(value, minimum_, maximum_);
  if (value == value_) return;
  value_ = value;
  // The label and buttons are up to date before the signal, so a listener sees a consistent
  // control.
  refresh();
  emit valueChanged(value_);
}

void Stepper::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right) {
    setValue(value_ + step_);
  } else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left) {
    setValue(value_ - step_);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void Stepper::refresh() {
  // Without a label function the bare number is shown.
  const QString text = text_ ? text_(value_) : QString::number(value_);
  label_->setText(text);
  setAccessibleName(text);
  // A button that reaches its end while it has the focus would hand it on to the next control
  // (often the form's run button, which the next Space would press): it goes to the other one.
  const bool minusFocused = minus_->hasFocus();
  // Both are read before either setEnabled call, since disabling a focused button takes its focus
  // away.
  const bool plusFocused = plus_->hasFocus();
  minus_->setEnabled(value_ > minimum_);
  plus_->setEnabled(value_ < maximum_);
  // When the range holds a single value both buttons are disabled, and neither is given the focus.
  if (minusFocused && !minus_->isEnabled() && plus_->isEnabled()) plus_->setFocus();
  if (plusFocused && !plus_->isEnabled() && minus_->isEnabled()) minus_->setFocus();
  minus_->setAccessibleName(L("stepper.decrease"));
  plus_->setAccessibleName(L("stepper.increase"));
}

}  // namespace tessary
