/*
 * Sizes and paints the two floating capsules by hand. The toast is driven by setState, which
 * stores the state, starts or stops the spinner, refits the widget and shows or hides it; painting
 * then reads the stored state. The spinner draws nothing itself: its ticks ask for a repaint, and
 * paintEvent turns its current value into an angle. The exit capsule is a button that reacts to no
 * click here, so whoever creates it must connect to it. Neither piece sets its own position, only
 * its size.
 */
#include "Window/WindowOverlays.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Theme.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

// Logical pixels, shared by each piece's sizeHint and paintEvent; a margin changed in only one of
// them would leave the text box unequal to the measured text.
constexpr int kToastHorizontalMargin = 14;
constexpr int kToastVerticalMargin = 9;
constexpr int kToastSpacing = 8;
constexpr int kToastIconSize = 14;
constexpr int kCapsuleHorizontalMargin = 12;
constexpr int kCapsuleVerticalMargin = 8;
constexpr int kCapsuleSpacing = 6;
constexpr int kCapsuleIconSize = 15;

QFont toastFont() { return TYFont::system(12, QFont::Medium); }
QFont capsuleFont() { return TYFont::system(13, QFont::DemiBold); }

// The capsule outline: surface fill, a one-pixel border drawn inside it.
void paintCapsule(QPainter& painter, const QRectF& bounds) {
  // Half a pixel inward keeps the one-pixel stroke wholly inside the widget, where on the edge
  // itself half of it would be cut off. A capsule 32 high gets an inner height of 31 and a radius
  // of 15.5.
  const QRectF inner = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = inner.height() / 2;
  painter.setPen(QPen(TYColor::color(Token::border), 1));
  painter.setBrush(TYColor::color(Token::surface));
  painter.drawRoundedRect(inner, radius, radius);
}

// Lays out an icon and a text in a row, leading to trailing, and returns the text's rectangle.
QRect rowLayout(const QRect& content, int iconSize, int spacing, bool rightToLeft,
                QRect& iconRect) {
  const int top = content.center().y() - iconSize / 2 + (content.height() + 1) % 2 * 0;
  if (rightToLeft) {
    // QRect::right() is the last column inside the rectangle, hence the + 1: with content from 14
    // and 100 wide, right() is 113 and a 14-pixel icon takes columns 100 to 113.
    iconRect = QRect(content.right() - iconSize + 1, top, iconSize, iconSize);
    return QRect(content.left(), content.top(), content.width() - iconSize - spacing,
                 content.height());
  }
  iconRect = QRect(content.left(), top, iconSize, iconSize);
  return QRect(content.left() + iconSize + spacing, content.top(),
               content.width() - iconSize - spacing, content.height());
}

}  // namespace

// ---- status toast ----

StatusToast::StatusToast(QWidget* parent) : QWidget(parent), spinner_(new QVariantAnimation(this)) {
  // Mouse events go on to whatever lies beneath, so the toast does not block the pages.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  castShadow(this, 0.12, 8, 3);
  spinner_->setStartValue(0.0);
  spinner_->setEndValue(360.0);
  spinner_->setDuration(900);
  // Runs until setState stops it; a spinner left running would keep asking for repaints.
  spinner_->setLoopCount(-1);
  connect(spinner_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  // The initial state is already idle, so a first setState with idle returns early and would not
  // hide the toast.
  hide();
}

StatusToast::~StatusToast() = default;

void StatusToast::setState(const ToolRunState& state) {
  if (state == state_) return;
  state_ = state;
  const bool shown = state.kind() != ToolRunState::Kind::idle;
  if (state.kind() == ToolRunState::Kind::processing) {
    spinner_->start();
  } else {
    spinner_->stop();
  }
  setAccessibleName(shownText());
  updateGeometry();
  // updateGeometry only informs a layout; this resize is what fits a toast that no layout manages.
  // It comes before setVisible so that the toast appears at its new size.
  resize(sizeHint());
  setVisible(shown);
  update();
}

QString StatusToast::shownText() const {
  switch (state_.kind()) {
    case ToolRunState::Kind::idle:
      return {};
    case ToolRunState::Kind::processing:
      return L("Procesando…");
    case ToolRunState::Kind::success:
    case ToolRunState::Kind::failure:
      return state_.text();
  }
  return {};
}

// Limits the text alone: the icon, spacing and margins add 14 + 8 + 28 = 50 pixels, so the default
// of 600 allows a toast 650 wide. The width is raised to 40 before the comparison, so 10 followed
// by 25 causes no second resize.
void StatusToast::setMaximumTextWidth(int width) {
  width = std::max(40, width);
  if (width == maxTextWidth_) return;
  maxTextWidth_ = width;
  resize(sizeHint());
  update();
}

// Cuts the middle so that both ends of the text stay readable. sizeHint and paintEvent both call
// it, which keeps the measured and the drawn text the same.
QString StatusToast::elidedText() const {
  return QFontMetrics(toastFont()).elidedText(shownText(), Qt::ElideMiddle, maxTextWidth_);
}

// A text 100 wide in a font 15 high gives 14 + 8 + 100 + 28 = 150 by 15 + 18 = 33. An empty text
// drops the spacing too.
QSize StatusToast::sizeHint() const {
  const QFontMetrics metrics(toastFont());
  const QString text = elidedText();
  const int textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
  const int contentWidth = kToastIconSize + (text.isEmpty() ? 0 : kToastSpacing + textWidth);
  const int contentHeight = std::max(kToastIconSize, metrics.height());
  return {contentWidth + 2 * kToastHorizontalMargin, contentHeight + 2 * kToastVerticalMargin};
}

void StatusToast::paintEvent(QPaintEvent*) {
  if (state_.kind() == ToolRunState::Kind::idle) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintCapsule(painter, rect());

  const QRect content = rect().adjusted(kToastHorizontalMargin, kToastVerticalMargin,
                                        -kToastHorizontalMargin, -kToastVerticalMargin);
  QRect iconRect;
  const QRect textRect =
      rowLayout(content, kToastIconSize, kToastSpacing, isRightToLeft(), iconRect);
  switch (state_.kind()) {
    case ToolRunState::Kind::processing: {
      // An arc that turns: the small indeterminate indicator.
      const QRectF ring = QRectF(iconRect).adjusted(1.5, 1.5, -1.5, -1.5);
      QColor track = TYColor::color(Token::textMuted);
      track.setAlphaF(0.25);
      painter.setPen(QPen(track, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(ring);
      painter.setPen(QPen(TYColor::color(Token::textMuted), 2, Qt::SolidLine, Qt::RoundCap));
      // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock, so the
      // minus sign makes the arc turn clockwise. At 90 degrees the start is -1440, six o'clock,
      // and the arc trails 100 degrees behind it.
      const int start = -int(spinner_->currentValue().toDouble() * 16);
      painter.drawArc(ring, start, 100 * 16);
      break;
    }
    case ToolRunState::Kind::success:
      painter.drawPixmap(iconRect,
                         TYIcon::pixmap("checkmark.circle.fill", kToastIconSize,
                                        TYColor::color(Token::successFg), devicePixelRatioF()));
      break;
    case ToolRunState::Kind::failure:
      painter.drawPixmap(iconRect,
                         TYIcon::pixmap("exclamationmark.triangle.fill", kToastIconSize,
                                        TYColor::color(Token::dangerFg), devicePixelRatioF()));
      break;
    case ToolRunState::Kind::idle:
      break;
  }
  painter.setFont(toastFont());
  painter.setPen(TYColor::color(Token::textDefault));
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
                   elidedText());
}

void StatusToast::changeEvent(QEvent* event) {
  // shownText looks up the processing text at each call, so a language switch can change the width
  // the toast needs.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
    updateGeometry();
    resize(sizeHint());
  }
  QWidget::changeEvent(event);
}

// ---- reading-mode exit capsule ----

ReadingModeExitCapsule::ReadingModeExitCapsule(QWidget* parent) : QAbstractButton(parent) {
  setText(L("Salir del modo lectura"));
  setToolTip(L("Salir del modo lectura"));
  setAccessibleName(L("Salir del modo lectura"));
  setCursor(Qt::PointingHandCursor);
  // Reached with Tab, but a click does not take the keyboard from the pages.
  setFocusPolicy(Qt::TabFocus);
  castShadow(this, 0.16, 10, 3);
  resize(sizeHint());
}

QSize ReadingModeExitCapsule::sizeHint() const {
  const QFontMetrics metrics(capsuleFont());
  const int contentWidth = kCapsuleIconSize + kCapsuleSpacing + metrics.horizontalAdvance(text());
  const int contentHeight = std::max(kCapsuleIconSize, metrics.height());
  return {contentWidth + 2 * kCapsuleHorizontalMargin, contentHeight + 2 * kCapsuleVerticalMargin};
}

void ReadingModeExitCapsule::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintCapsule(painter, rect());
  if (isDown() || underMouse()) {
    // The wash lies over the surface and under the icon and text, one pixel in so that the border
    // keeps its colour. A press doubles the hover strength.
    QColor wash = TYColor::color(Token::textDefault);
    wash.setAlphaF(isDown() ? 0.10 : 0.05);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
  }
  const QRect content = rect().adjusted(kCapsuleHorizontalMargin, kCapsuleVerticalMargin,
                                        -kCapsuleHorizontalMargin, -kCapsuleVerticalMargin);
  QRect iconRect;
  const QRect textRect =
      rowLayout(content, kCapsuleIconSize, kCapsuleSpacing, isRightToLeft(), iconRect);
  const QColor ink = TYColor::color(Token::textDefault);
  painter.drawPixmap(
      iconRect, TYIcon::pixmap("xmark.circle.fill", kCapsuleIconSize, ink, devicePixelRatioF()));
  painter.setFont(capsuleFont());
  painter.setPen(ink);
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, text());
  if (hasFocus()) {
    // Drawn last, over the border: a two-pixel pen centred one pixel in covers exactly the outer
    // two pixels.
    painter.setPen(QPen(TYColor::color(Token::primary), 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
  }
}

void ReadingModeExitCapsule::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
    resize(sizeHint());
  QAbstractButton::changeEvent(event);
}

}  // namespace tessary
