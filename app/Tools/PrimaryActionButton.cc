#include "Tools/PrimaryActionButton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "Icons.h"
#include "Tools/Surfaces.h"

namespace tessary {

namespace {

// Scale of the desktop's text size against the usual 10 points.
qreal textSizeScale() {
  const QFont font = QApplication::font();
  if (font.pointSizeF() > 0) return font.pointSizeF() / 10.0;
  if (font.pixelSize() > 0) return font.pixelSize() / (10.0 * 96 / 72);
  return 1.0;
}

}  // namespace

// ---- PrimaryActionButton ----

PrimaryActionButton::PrimaryActionButton(QString title, QString processingTitle, QWidget* parent)
    : QAbstractButton(parent),
      title_(std::move(title)),
      processingTitle_(std::move(processingTitle)),
      fontSize_(14 * textSizeScale()),
      minHeight_(qRound(44 * textSizeScale())),
      spinnerTimer_(new QTimer(this)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  spinnerTimer_->setInterval(80);
  connect(spinnerTimer_, &QTimer::timeout, this, [this] {
    spinnerAngle_ = (spinnerAngle_ + 30) % 360;
    update();
  });
  refresh();
}

void PrimaryActionButton::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  updateGeometry();
  refresh();
}

QString PrimaryActionButton::shownTitle() const {
  return isShowingSpinner() ? processingTitle_ : title_;
}

void PrimaryActionButton::setState(const ToolRunState& state) {
  if (state_ == state) return;
  state_ = state;
  refresh();
}

void PrimaryActionButton::setDisabledByCaller(bool disabled) {
  if (disabledByCaller_ == disabled) return;
  disabledByCaller_ = disabled;
  refresh();
}

void PrimaryActionButton::follow(DocumentModel* doc) {
  disconnect(followConnection_);
  followed_ = doc;
  if (doc) {
    followConnection_ = connect(doc, &DocumentModel::changed, this,
                                [this] { setState(followed_->statusMessage()); });
  }
  setState(doc ? doc->statusMessage() : ToolRunState::idle());
}

void PrimaryActionButton::refresh() {
  const bool enabled = !disabledByCaller_ && !isShowingSpinner();
  // Disabling the focused button hands the focus on to the next control, where the next key
  // press would land; it comes back when the run ends, unless the user has moved it since.
  const bool hadFocus = !enabled && hasFocus();
  setEnabled(enabled);
  if (hadFocus) {
    regainFocus_ = true;
    focusHandedTo_ = QApplication::focusWidget();
  }
  if (enabled && regainFocus_) {
    regainFocus_ = false;
    if (QApplication::focusWidget() == focusHandedTo_.data()) setFocus(Qt::OtherFocusReason);
  }
  setAccessibleName(shownTitle());
  if (isShowingSpinner())
    spinnerTimer_->start();
  else
    spinnerTimer_->stop();
  updateGeometry();
  update();
}

void PrimaryActionButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

QFont PrimaryActionButton::labelFont() const { return TYFont::system(fontSize_, QFont::Bold); }

QSize PrimaryActionButton::sizeHint() const {
  const QFontMetrics metrics(labelFont());
  const int spinner = isShowingSpinner() ? metrics.height() + 6 : 0;
  // Two pixels over the advance: fractional glyph widths can round the text past it.
  return {metrics.horizontalAdvance(shownTitle()) + spinner + 34,
          std::max(minHeight_, metrics.height() + 24)};
}

QSize PrimaryActionButton::minimumSizeHint() const { return {80, sizeHint().height()}; }

namespace {
bool darkScheme() {
  return TYColor::currentScheme(AppPreferences::shared()).appearance == Appearance::dark;
}
}  // namespace

// On the dark background the faded green still reads as a button that acts, dark ink or grey
// on it alike: there a disabled button is a grey one, with a grey title. The light scheme's
// faded fill with white on it is faded enough.
QColor PrimaryActionButton::labelColor() const {
  if (disabledByCaller_ && darkScheme()) return tokenColor(ColorToken::textSubtle);
  return tokenColor(ColorToken::primaryForeground);
}

QColor PrimaryActionButton::fillColor() const {
  if (disabledByCaller_ && darkScheme()) return tokenColor(ColorToken::surface2);
  return tokenColor(ColorToken::primaryInk, fillOpacity());
}

void PrimaryActionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds = rect();
  painter.fillPath(roundedPath(bounds, 11), fillColor());
  if (disabledByCaller_ && darkScheme()) {
    painter.setPen(QPen(tokenColor(ColorToken::border), 1));
    painter.drawPath(roundedPath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 10.5));
  }
  if (isDown()) painter.fillPath(roundedPath(bounds, 11), QColor(0, 0, 0, 40));
  if (hasFocus()) {
    painter.setPen(QPen(tokenColor(ColorToken::primaryForeground, 0.7), 1.5));
    painter.drawPath(roundedPath(bounds.adjusted(3, 3, -3, -3), 8));
  }

  const QFont font = labelFont();
  const QFontMetrics metrics(font);
  const QColor ink = labelColor();
  const int spinnerSize = isShowingSpinner() ? metrics.height() - 2 : 0;
  const int gap = isShowingSpinner() ? 6 : 0;
  // The room sizeHint asks for: the spinner's only while it turns.
  const QString text = metrics.elidedText(shownTitle(), Qt::ElideRight,
                                          std::max(0, width() - 32 - spinnerSize - gap));
  const int total = spinnerSize + gap + metrics.horizontalAdvance(text);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  int x = (width() - total) / 2;
  painter.setFont(font);
  if (isShowingSpinner()) {
    const QRectF spin(rtl ? x + total - spinnerSize : x, (height() - spinnerSize) / 2.0,
                      spinnerSize, spinnerSize);
    QPen pen(ink, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(spin.adjusted(1, 1, -1, -1), -spinnerAngle_ * 16, 270 * 16);
    if (!rtl) x += spinnerSize + gap;
  }
  painter.setPen(ink);
  painter.drawText(QRect(x, 0, metrics.horizontalAdvance(text) + 1, height()),
                   int(Qt::AlignVCenter | Qt::AlignLeft), text);
}

}  // namespace tessary
