/*
 * Supplies what tool forms share: short texts, the reader that keeps a form's report in step with
 * its document, and the cards, buttons, pickers and sliders. A reader goes from a document change
 * or the form being shown through read() and start(); once start() accepts, finished() has to
 * close the cycle, since no other read begins before that. Version numbers decide whether a result
 * still counts. ValueSlider keeps the exact number beside Qt's integer position, and
 * OpacityControl builds its label on that number. The painted controls take their size hints from
 * the same font they draw with.
 */
#include "Tools/FormPieces.h"

#include <QAccessible>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Icons.h"
#include "Localization/L10n.h"

namespace tessary {

// ---- texts ----

QString percentText(double fraction) {
  // Rounded to a whole percent: 0.456 gives 46. NaN and infinity show as 0, since rounding them to
  // an integer has no defined result; the test comes after the multiplication, so an overflow
  // there is caught too.
  const double percent = fraction * 100;
  // The sign's place and spacing are the language's, kept in its string table.
  return L("common.percent", qlonglong(std::isfinite(percent) ? std::llround(percent) : 0));
}

QString byteCountText(qint64 bytes) {
  return L10n::shared().locale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Just the last path component is kept, in the order given: "/a/x.pdf" and "/b/y.pdf" become
// "x.pdf, y.pdf". Files of the same name in different folders look alike here.
QString fileNamesText(const QStringList& paths) {
  QStringList names;
  for (const QString& path : paths) names << QFileInfo(path).fileName();
  return names.join(QStringLiteral(", "));
}

// ---- the report a form reads ----

ReportReaderBase::ReportReaderBase(QWidget* form, DocumentModel* doc, Status status)
    : QObject(form), doc_(doc), form_(form), status_(status) {
  // The form is also this object's parent, so the reader, its connection and its event filter end
  // with the form.
  if (doc) connect(doc, &DocumentModel::changed, this, &ReportReaderBase::documentChanged);
  if (form) form->installEventFilter(this);
}

// A negative reportVersion_ means no report has arrived yet. Any later edit that raises the
// document's version makes the held report stale without further bookkeeping.
bool ReportReaderBase::isCurrent() const {
  return doc_ && reportVersion_ >= 0 && reportVersion_ == doc_->documentVersion();
}

void ReportReaderBase::refresh() { read(false); }

void ReportReaderBase::readNow() { read(true); }

// Starts at most one read at a time; a call during a running read does nothing, even from
// readNow(). `asked` marks a read the user wants to hear about.
void ReportReaderBase::read(bool asked) {
  if (!doc_ || !doc_->pdfDocument() || reading_) return;
  const int version = doc_->documentVersion();
  // Asked reads are never quiet. Others are quiet when the reader was made so, or once a report is
  // held: the first automatic read may show itself, the refreshes after later edits do not.
  const bool quiet = !asked && (status_ == Status::quiet || reportVersion_ >= 0);
  // Both fields are set before start(), because a document change signalled from inside it comes
  // back to documentChanged(), which must find the read already under way.
  reading_ = true;
  attemptedVersion_ = version;
  // Without bytes to read the model starts nothing and never answers.
  if (!start(version, quiet)) {
    reading_ = false;
    return;
  }
  emit started();
}

// Closes the cycle that start() opened. `version` is the one handed to start(), not the document's
// present one.
void ReportReaderBase::finished(int version, bool succeeded) {
  // Cleared first: the refresh() below goes through read(), which returns at once while this flag
  // is set.
  reading_ = false;
  if (!doc_) return;
  // For example, a read of version 4 that ends when the document is at 5 is dropped, successful or
  // not, and version 5 is read instead.
  if (version != doc_->documentVersion()) {
    // Overtaken: what was read no longer describes the document.
    refresh();
    return;
  }
  // A failure leaves reportVersion_ and the earlier report as they were, so isCurrent() stays
  // false for this version.
  if (succeeded) {
    reportVersion_ = version;
    emit updated();
  }
}

void ReportReaderBase::documentChanged() {
  if (!doc_ || reading_) return;
  // A hidden form does no work; the Show event in eventFilter() catches up on whatever changed
  // meanwhile.
  if (form_ && !form_->isVisible()) return;
  // A failed read of this version is not retried for every status change it causes.
  if (doc_->documentVersion() == attemptedVersion_) return;
  refresh();
}

bool ReportReaderBase::eventFilter(QObject* watched, QEvent* event) {
  // Compared with the last successful version, not the last attempted one, so showing the form
  // again retries a read that failed. The event itself is passed on to the form.
  if (watched == form_ && event->type() == QEvent::Show && doc_ && !reading_ &&
      doc_->documentVersion() != reportVersion_)
    refresh();
  return QObject::eventFilter(watched, event);
}

// ---- look ----

FormCard::FormCard(std::initializer_list<QWidget*> pieces, int spacing, int margin, QWidget* parent)
    : RoundedBox({ColorToken::surface2, ColorToken::border, 11}, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(spacing);
  // The column is not aligned as a whole: aligned, it shrinks to the size it reckons for
  // itself, which comes out a line short when it wraps text, and cuts off pieces or lines.
  for (QWidget* piece : pieces)
    if (piece) add(piece);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Relies on the column made in the constructor, and the layout makes the card the piece's parent.
// A wrapping label may grow and gets the full width; a FormTextButton, whose policy is Maximum,
// keeps its own width at the leading edge.
void FormCard::add(QWidget* piece) {
  // Pieces that can grow take the width; the others keep to the leading edge, where a layout
  // would otherwise centre them.
  const bool grows = piece->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
  static_cast<QVBoxLayout*>(layout())->addWidget(piece, 0,
                                                 grows ? Qt::Alignment() : Qt::AlignLeading);
}

QLabel* makeCaption(const QString& text) {
  return makeLabel(text, TYFont::system(11), ColorToken::textMuted);
}

QLabel* makeHint(const QString& text) {
  QLabel* hint = makeLabel(text, TYFont::system(11), ColorToken::textMuted);
  hint->setWordWrap(true);
  return hint;
}

WarningLine::WarningLine(const QString& text, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  auto* symbol = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), symbolPixels(10),
                                ColorToken::dangerFg, this);
  // The sign has no name of its own: the message is carried by the name of the whole line, which
  // setText() keeps equal to the visible text.
  symbol->setAccessibleName(QString());
  text_ = makeLabel(text, TYFont::system(11), ColorToken::dangerFg, this);
  text_->setWordWrap(true);
  row->addWidget(symbol, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  setAccessibleName(text);
}

void WarningLine::setText(const QString& text) {
  // Forms can call this on every refresh; an unchanged text costs no new layout and no new
  // accessible name.
  if (text_->text() == text) return;
  text_->setText(text);
  setAccessibleName(text);
}

QString WarningLine::text() const { return text_->text(); }

FormTextButton::FormTextButton(const QString& text, ColorToken ink, QFont::Weight weight,
                               QWidget* parent)
    : QAbstractButton(parent), ink_(ink) {
  setText(text);
  setFont(TYFont::system(12, weight));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// The 8 extra pixels of width are the 4 that paintEvent() leaves on each side. The height of at
// least 44 is the click target, larger than the shape drawn in it.
QSize FormTextButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 8, std::max(44, metrics.height() + 8)};
}

QSize FormTextButton::minimumSizeHint() const { return sizeHint(); }

void FormTextButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const bool active = isEnabled();
  QColor ink = TYColor::color(active ? ink_ : ColorToken::textMuted);
  if (isDown()) ink.setAlphaF(0.6);
  painter.setPen(ink);
  painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeading, text());
  // Edge and focus ring are drawn 7 pixels in from top and bottom, so a button 44 high shows a
  // shape 30 high while the whole height stays clickable.
  const QRectF shape = QRectF(rect()).adjusted(0, 7, 0, -7);
  drawStrongEdge(painter, *this, shape, 7);
  if (hasFocus()) drawFocusRing(painter, shape, 7);
}

void FormTextButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QAbstractButton::changeEvent(event);
}

// ---- secondary button and picker ----

namespace {

// The shared box of the secondary controls: the surface, a border that turns primary with the
// focus, a little darker while pressed.
void paintControlBox(QPainter& painter, const QWidget& control, bool pressed) {
  const QColor fill = TYColor::color(pressed ? ColorToken::surface2 : ColorToken::surface);
  const bool focused = control.hasFocus();
  const QColor border = TYColor::color(
      focused ? ColorToken::primary
              : (control.isEnabled() ? ColorToken::borderStrong : ColorToken::border));
  fillRounded(painter, QRectF(control.rect()), 8, fill, border);
  // A second one-pixel ring just inside the border makes focus visible by thickness as well as
  // colour. The inset of 1.5 centres it on the second pixel from the edge, and the radius is one
  // less than the box's 8.
  if (focused) {
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(control.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
  }
}

ColorToken controlInk(const QWidget& control) {
  return control.isEnabled() ? ColorToken::textDefault : ColorToken::textSubtle;
}

}  // namespace

// QPushButton takes a single ampersand as a shortcut mark, so each one is doubled: "Save & Close"
// is held as "Save && Close". The accessible name gets the plain text.
SecondaryButton::SecondaryButton(const QString& text, qreal fontSize, QWidget* parent)
    : QPushButton(QString(text).replace('&', QLatin1String("&&")), parent) {
  setFont(TYFont::system(fontSize, QFont::Medium));
  // In a dialog a push button is otherwise auto-default, and Enter could press it in place of the
  // main action.
  setAutoDefault(false);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(text);
}

QSize SecondaryButton::sizeHint() const {
  const QFontMetrics metrics(font());
  // Measured as shown: the doubled ampersand is one character on screen.
  const QString shown = QString(text()).replace(QLatin1String("&&"), QLatin1String("&"));
  // The 28 pixels exceed the 16 that paintEvent() keeps free at the sides, so a button at its
  // hinted width shows its text without eliding.
  return {metrics.horizontalAdvance(shown) + 28, std::max(30, metrics.height() + 14)};
}

void SecondaryButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintControlBox(painter, *this, isDown());
  painter.setFont(font());
  painter.setPen(TYColor::color(controlInk(*this)));
  const QString shown = QString(text()).replace(QLatin1String("&&"), QLatin1String("&"));
  painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter,
                   QFontMetrics(font()).elidedText(shown, Qt::ElideRight, width() - 16));
}

namespace {
constexpr int kPickerChevron = 12;
constexpr int kPickerPadding = 10;
}  // namespace

PickerBox::PickerBox(QWidget* parent) : QComboBox(parent) {
  setFont(TYFont::system(12));
  setCursor(Qt::PointingHandCursor);
}

QSize PickerBox::sizeHint() const {
  const QFontMetrics metrics(font());
  const int height = std::max(30, metrics.height() + 14);
  // Under the other policies the width must not follow the items, so Qt's own hint is kept, with
  // one padding added.
  if (sizeAdjustPolicy() != QComboBox::AdjustToContents &&
      sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
    return {QComboBox::sizeHint().width() + kPickerPadding, height};
  // Room for the longest choice as it is drawn here, beside the chevron.
  int longest = metrics.horizontalAdvance(QLatin1Char('x')) * minimumContentsLength();
  for (int index = 0; index < count(); ++index)
    longest = std::max(longest, metrics.horizontalAdvance(itemText(index)));
  // A longest choice of 100 gives 100 + 30 + 12 + 4 = 146. paintEvent() takes 42 of that for
  // paddings and chevron, which leaves the text 104, so rounding does not elide it. Change the two
  // together.
  return {longest + 3 * kPickerPadding + kPickerChevron + 4, height};
}

QSize PickerBox::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  return {QComboBox::minimumSizeHint().width(), std::max(30, metrics.height() + 14)};
}

void PickerBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintControlBox(painter, *this, false);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const QColor ink = TYColor::color(controlInk(*this));
  QRect chevron(0, (height() - kPickerChevron) / 2, kPickerChevron, kPickerChevron);
  // At a width of 146 the chevron spans 124 to 136 and the text 10 to 114. Right to left, the
  // chevron spans 10 to 22 and the text, moved by 22, 32 to 136.
  chevron.moveLeft(rtl ? kPickerPadding : width() - kPickerPadding - kPickerChevron);
  painter.drawPixmap(chevron,
                     TYIcon::pixmap(QStringLiteral("chevron.down"), kPickerChevron,
                                    TYColor::color(ColorToken::textMuted), devicePixelRatioF()));
  QRect text = rect().adjusted(kPickerPadding, 0, -(2 * kPickerPadding + kPickerChevron), 0);
  if (rtl) text.translate(kPickerPadding + kPickerChevron, 0);
  painter.setFont(font());
  painter.setPen(ink);
  painter.drawText(text, int(Qt::AlignVCenter | Qt::AlignLeading),
                   QFontMetrics(font()).elidedText(currentText(), Qt::ElideRight, text.width()));
}

// ---- sliders ----

namespace {
// A continuous range in this many positions: finer than any pointer can set it.
constexpr int kContinuousTicks = 1000;
}  // namespace

ValueSlider::ValueSlider(double minimum, double maximum, double value, double step, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), minimum_(minimum), maximum_(maximum), step_(step) {
  // Clamped before setRange() below, which reads value_. The outer std::max guards std::clamp,
  // whose behaviour is undefined when the upper bound is below the lower.
  value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  takeWheelOnlyWhenFocused(this);
  setRange(minimum, maximum);
  // Turns a tick back into a value. With 0 to 10 in steps of 0.5 there are 20 ticks, and tick 7
  // gives 3.5.
  connect(this, &QSlider::valueChanged, this, [this](int ticks) {
    const int top = QSlider::maximum();
    double next = top <= 0 ? minimum_ : minimum_ + (maximum_ - minimum_) * ticks / top;
    // Needed when the step does not divide the range: 0 to 1 by 0.3 has 3 ticks, and tick 1 stands
    // at 0.333, which snaps to 0.3. By 0.6, the last tick snaps to 1.2 and the clamp below brings
    // it back to 1.
    if (step_ > 0) next = minimum_ + std::round((next - minimum_) / step_) * step_;
    next = std::clamp(next, minimum_, std::max(minimum_, maximum_));
    if (next == value_) return;
    value_ = next;
    describe();
    emit valueMoved(value_);
  });
}

// The inverse of the conversion above: 3.5 in 0 to 10 with 20 ticks gives 7. It reads QSlider's
// maximum, so the tick range has to be set first. An empty range gives 0 instead of dividing by
// zero.
int ValueSlider::toTicks(double value) const {
  const double span = maximum_ - minimum_;
  if (span <= 0) return 0;
  return int(std::lround((value - minimum_) / span * QSlider::maximum()));
}

double ValueSlider::value() const { return value_; }

void ValueSlider::setValue(double value) {
  // The exact value is kept even when it falls between two ticks; just the handle goes to the
  // nearest one. Signals are blocked because the valueChanged handler would otherwise replace it
  // with the tick's rounded value.
  value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  const QSignalBlocker quiet(this);
  QSlider::setValue(toTicks(value_));
  describe();
}

void ValueSlider::setRange(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  // A step more than twice the span rounds to 0 ticks, which leaves the handle fixed at the
  // minimum. The page step is a tenth of the ticks but at least 1: 20 ticks page by 2.
  const int ticks = step_ > 0 ? int(std::lround((maximum_ - minimum_) / step_)) : kContinuousTicks;
  const QSignalBlocker quiet(this);
  QSlider::setRange(0, std::max(ticks, 0));
  setSingleStep(1);
  setPageStep(std::max(1, ticks / 10));
  const double clamped = std::clamp(value_, minimum_, maximum_);
  const bool moved = clamped != value_;
  value_ = clamped;
  QSlider::setValue(toTicks(value_));
  describe();
  if (moved) emit valueMoved(value_);
}

void ValueSlider::setValueText(std::function<QString(double)> valueText) {
  valueText_ = std::move(valueText);
  describe();
}

void ValueSlider::describe() {
  if (!valueText_) return;
  // The desktop's accessibility bridge carries a slider's value as a number only; the text a
  // screen reader should say goes with the description.
  const QString text = valueText_(value_);
  // Neighbouring ticks often share a text, so during a drag the description changes just when the
  // words do.
  if (accessibleDescription() == text) return;
  setAccessibleDescription(text);
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

OpacityControl::OpacityControl(const char* labelKey, double value, QWidget* parent)
    : QWidget(parent), labelKey_(labelKey) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  label_ = makeCaption(QString());
  // The range starts at 0.05, so the control cannot make something wholly invisible; a step of 0
  // selects the continuous range.
  slider_ = new ValueSlider(0.05, 1, value, 0, this);
  slider_->setValueText(
      [](double opacity) { return QString::number(qlonglong(opacity * 100)) + QLatin1Char('%'); });
  column->addWidget(label_);
  column->addWidget(slider_);
  connect(slider_, &ValueSlider::valueMoved, this, [this](double opacity) {
    // The label is brought up to date before valueChanged goes out, so whoever handles the signal
    // finds label and value in agreement.
    refresh();
    emit valueChanged(opacity);
  });
  refresh();
}

void OpacityControl::refresh() {
  label_->setText(L(labelKey_, percentText(slider_->value())));
  slider_->setAccessibleName(label_->text());
}

namespace {
// Keeps a control from changing its value when the user scrolls a form and the pointer happens to
// pass over it. Returning true stops the event before the control sees it.
class WheelOnlyWhenFocused : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
      event->ignore();  // handed on to the scrolling panel
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void takeWheelOnlyWhenFocused(QWidget* control) {
  // StrongFocus covers Tab and click but not the wheel; with WheelFocus, turning the wheel would
  // itself give the focus and defeat the filter. The filter is the control's child and is deleted
  // with it.
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new WheelOnlyWhenFocused(control));
}

// ---- chosen files ----

bool reportUnreadableFiles(DocumentModel* doc, const QStringList& unreadable) {
  if (unreadable.isEmpty()) return false;
  if (doc)
    doc->setStatusMessage(ToolRunState::failure(L("files.unreadable", fileNamesText(unreadable))));
  return true;
}

}  // namespace tessary
