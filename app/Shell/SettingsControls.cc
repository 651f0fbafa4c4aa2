/*
 * Lays out and paints the controls of the settings: a titled card, a selectable row, two kinds of
 * button, a label cut at its start and a language menu. Setters store the state and ask for a
 * repaint, and the paint code looks its colours up each time, so a change of theme needs no stored
 * colour renewed. The margins in a size hint repeat the ones used when painting, so the two have
 * to change together. Right-to-left layouts are handled while painting.
 */
#include "Shell/SettingsControls.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Theme.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

QColor tone(Token token) { return TYColor::color(token); }

// A frame painting the section's rounded card.
class Card : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    fillRounded(painter, rect(), 14, tone(Token::surface), tone(Token::border));
  }
};

}  // namespace

SettingsSection::SettingsSection(const QString& title, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  // Made without a parent, like the card below: adding it to the column's layout hands it to this
  // widget, which then owns it.
  auto* heading = new QLabel(title);
  heading->setObjectName("sectionTitle");
  heading->setFont(TYFont::display(14, QFont::Bold));
  heading->setForegroundRole(QPalette::WindowText);
  column->addWidget(heading);
  auto* card = new Card;
  // Left empty here; it is the layout inside the card, into which the section's controls go.
  content_ = new QVBoxLayout(card);
  content_->setContentsMargins(14, 14, 14, 14);
  content_->setSpacing(10);
  // Keeps the rows together at the top when the card is given more height than they need.
  content_->setAlignment(Qt::AlignTop);
  column->addWidget(card);
}

// ---- SelectableRow ------------------------------------------------------------------------------

SelectableRow::SelectableRow(const QString& label, const QString& sublabel, QWidget* parent)
    : QAbstractButton(parent), sublabel_(sublabel) {
  setText(label);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
  // Screen readers hear a toggle that is on or off; the choice sets it, not the click.
  setCheckable(true);
}

// The painting goes by `selected_`; setChecked() carries the same state to screen readers.
void SelectableRow::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  setChecked(selected);
  update();
}

QSize SelectableRow::sizeHint() const {
  const QFontMetrics label(TYFont::system(13, QFont::Medium));
  int height = label.height();
  int width = label.horizontalAdvance(text());
  if (!sublabel_.isEmpty()) {
    const QFontMetrics sub(TYFont::system(11));
    height += 1 + sub.height();
    width = std::max(width, sub.horizontalAdvance(sublabel_));
  }
  return {10 + width + 10 + 14 + 10, 7 + height + 7};
}

void SelectableRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Edged where the desktop asks for more contrast, as every control then is.
  fillRounded(painter, rect(), 11, selected_ ? tone(Token::mint) : QColor(Qt::transparent),
              Theme::strongEdge(palette()));
  // The ring is drawn 1 pixel in, so that its 1.5 wide stroke stays within the widget, and its
  // radius is 1 less than the fill's 11 so that the curves run parallel.
  if (hasFocus()) {
    QPainterPath ring;
    ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    painter.setPen(QPen(tone(Token::primary), 1.5));
    painter.drawPath(ring);
  }
  const QRect inner = rect().adjusted(10, 7, -10, -7);
  const int mark = 14;
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  // Takes the mark and its gap, 24 in all, off the trailing side. In a row 300 wide the text gets
  // 256, starting at 10, or at 34 when the layout runs right to left. The variable hides the
  // button's text(), hence `this->text()` below.
  QRect text = inner.adjusted(rtl ? mark + 10 : 0, 0, rtl ? 0 : -(mark + 10), 0);
  const QFont labelFont = TYFont::system(13, QFont::Medium);
  const QFontMetrics metrics(labelFont);
  // Leading is turned to the right by the painter itself in a right-to-left layout, so one flag
  // serves both.
  const int align = Qt::AlignLeading | Qt::AlignVCenter;
  painter.setPen(tone(Token::textDefault));
  painter.setFont(labelFont);
  if (sublabel_.isEmpty()) {
    painter.drawText(text, align, metrics.elidedText(this->text(), Qt::ElideRight, text.width()));
  } else {
    const QFont subFont = TYFont::system(11);
    // The height of both lines with the 1 pixel between them, used to centre the pair as a block.
    const int total = metrics.height() + 1 + QFontMetrics(subFont).height();
    QRect top(text.left(), text.center().y() - total / 2, text.width(), metrics.height());
    painter.drawText(top, align, metrics.elidedText(this->text(), Qt::ElideRight, top.width()));
    painter.setFont(subFont);
    painter.setPen(tone(Token::textMuted));
    // QRect::bottom() is the last row inside the rectangle, so 2 more leaves one row free: a label
    // from 7 with height 16 ends at 22, and the sublabel starts at 24.
    QRect bottom(text.left(), top.bottom() + 2, text.width(), QFontMetrics(subFont).height());
    painter.drawText(bottom, align, sublabel_);
  }
  if (selected_) {
    // right() is the last column inside, hence the 1: with `inner` ending at 289 the mark covers
    // 276 to 289.
    const QRect box(rtl ? inner.left() : inner.right() - mark + 1, inner.center().y() - mark / 2,
                    mark, mark);
    // Rendered for the screen's pixel ratio so that it stays sharp on a scaled display.
    painter.drawPixmap(
        box, TYIcon::pixmap("checkmark", mark, tone(Token::primaryInk), devicePixelRatioF()));
  }
}

// ---- CapsuleButton ------------------------------------------------------------------------------

CapsuleButton::CapsuleButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFont(TYFont::system(12));
  setCursor(Qt::PointingHandCursor);
}

QSize CapsuleButton::sizeHint() const {
  const QFontMetrics metrics(font());
  // 12 on either side of the text and 6 above and below. The sides need more because the rounded
  // ends cut into the corners.
  return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 12};
}

void CapsuleButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown();
  // A radius of half the height makes the ends half circles at whatever size the layout gives.
  // Focus shows in the colour of the edge, without a separate ring.
  fillRounded(painter, rect(), height() / 2.0, tone(pressed ? Token::border : Token::surface2),
              tone(hasFocus() ? Token::primary : Token::border));
  painter.setFont(font());
  painter.setPen(tone(isEnabled() ? Token::textDefault : Token::textSubtle));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

// ---- TextButton ---------------------------------------------------------------------------------

TextButton::TextButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setFont(TYFont::system(12, QFont::DemiBold));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

QSize TextButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 4};
}

void TextButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont shown = font();
  // The underline is this button's sign of focus, as no ring is drawn. It is set on a copy, so the
  // widget's own font, which sizeHint() measures, stays as it was.
  shown.setUnderline(hasFocus() || underMouse());
  painter.setFont(shown);
  painter.setPen(tone(Token::primaryInk));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

// ---- HeadElidedLabel ----------------------------------------------------------------------------

HeadElidedLabel::HeadElidedLabel(QWidget* parent) : QWidget(parent) {
  setFont(TYFont::system(12));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  token_ = int(Token::textDefault);
}

void HeadElidedLabel::setText(const QString& text) {
  // A name set again is read out again by a screen reader.
  if (text == text_ && !text.isEmpty()) return;
  text_ = text;
  // The tooltip and the accessible name carry the full text, because the painted one may have lost
  // its start.
  setToolTip(text);
  setAccessibleName(text);
  // The size hint depends on the text, so the layout has to ask for it again; update() alone would
  // only repaint.
  updateGeometry();
  update();
}

// `token` has to be a value of TYColor::Token: it is kept as an int and cast back when painting.
void HeadElidedLabel::setColor(int token) {
  token_ = token;
  update();
}

// Cuts at the start because the end of a path tells files apart. The result depends on the current
// width, so it is worked out at each call and is the full text when that fits.
QString HeadElidedLabel::shownText() const {
  return QFontMetrics(font()).elidedText(text_, Qt::ElideLeft, width());
}

QSize HeadElidedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  // The cap keeps a long path from widening the window: text 600 wide asks for 240, and the
  // expanding policy lets the label take more where there is room.
  return {std::min(metrics.horizontalAdvance(text_), 240), metrics.height()};
}

QSize HeadElidedLabel::minimumSizeHint() const { return {40, QFontMetrics(font()).height()}; }

void HeadElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(tone(Token(token_)));
  painter.setFont(font());
  // A path reads left to right in every language; it sits at the leading edge, and its cut
  // start shows as an ellipsis on its left.
  const Qt::Alignment edge = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  // The edge is worked out above from the widget's direction, since from here on the painter runs
  // left to right. AlignAbsolute keeps that edge from being mirrored.
  painter.setLayoutDirection(Qt::LeftToRight);
  painter.drawText(rect(), int(edge | Qt::AlignAbsolute | Qt::AlignVCenter), shownText());
}

// ---- LanguageDropdown ---------------------------------------------------------------------------

LanguageDropdown::LanguageDropdown(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The same as the width in sizeHint(), so the control can shrink in a narrow column but does not
  // stretch across a wide one.
  setMaximumWidth(280);
  setAccessibleName(L("Idioma"));
  setAccessibleDescription(L("El cambio de idioma se aplica al instante, sin reiniciar la app."));
  connect(this, &QAbstractButton::clicked, this, &LanguageDropdown::openMenu);
}

// No code means following the system. A code that is not among the supported languages gets the
// same name, so the button is not left blank.
QString LanguageDropdown::endonymOf(const std::optional<QString>& code) {
  if (!code) return L("Sistema");
  for (const auto& language : L10n::supportedLanguages()) {
    if (*code == QLatin1String(language.code)) return QString::fromUtf8(language.endonym);
  }
  return L("Sistema");
}

void LanguageDropdown::setSelection(const std::optional<QString>& code) {
  selection_ = code;
  // The name is stored as text, not looked up at each paint. After a change of interface language
  // the selection has to be set again for the translated system entry to follow.
  setText(endonymOf(code));
  update();
}

QString LanguageDropdown::currentName() const { return text(); }

QSize LanguageDropdown::sizeHint() const { return {280, 44}; }

// Builds the menu anew on each click, so its labels, checkmark and colours match the current
// language, selection and theme.
void LanguageDropdown::openMenu() {
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu(this);
  menu_->setObjectName("languageMenu");
  menu_->setMinimumWidth(width());
  menu_->setAttribute(Qt::WA_DeleteOnClose);
  const QColor check = tone(Token::primaryInk);
  auto add = [&](const QString& label, const std::optional<QString>& code) {
    // Two optionals without a value compare equal, so the system entry is the one marked when no
    // language has been chosen.
    const bool checked = selection_ == code;
    QAction* action = menu_->addAction(label);
    if (checked) action->setIcon(TYIcon::icon("checkmark", check));
    action->setData(code ? *code : QString());
    // Captures the code by value, as the menu outlives this function. Choosing only emits the
    // signal: `selection_` and the shown name stay as they are until setSelection() is called.
    connect(action, &QAction::triggered, this, [this, code] { emit chosen(code); });
  };
  add(L("Sistema"), std::nullopt);
  menu_->addSeparator();
  for (const auto& language : L10n::supportedLanguages())
    add(QString::fromUtf8(language.endonym), QString::fromLatin1(language.code));
  // popup() returns at once, unlike exec(), and the choice arrives later through the signal. The
  // menu opens 4 pixels below the button.
  menu_->popup(mapToGlobal(QPoint(0, height() + 4)));
}

void LanguageDropdown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  fillRounded(painter, rect(), 11, tone(Token::surface2), tone(Token::border));
  if (hasFocus()) {
    QPainterPath ring;
    ring.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    painter.setPen(QPen(tone(Token::primary), 1.5));
    painter.drawPath(ring);
  }
  const int chevron = 12;
  const QRect inner = rect().adjusted(14, 0, -14, 0);
  QRect label(inner.left(), 0, inner.width() - chevron - 10, height());
  QRect mark(inner.right() - chevron + 1, height() / 2 - chevron / 2, chevron, chevron);
  // Both rectangles are laid out for left to right and mirrored here. At a width of 280 the label
  // covers 14 to 243 and the mark 254 to 265; mirrored, the mark covers 14 to 25 and the label 36
  // to 265.
  label = QStyle::visualRect(layoutDirection(), rect(), label);
  mark = QStyle::visualRect(layoutDirection(), rect(), mark);
  const QFont font = TYFont::display(14, QFont::Medium);
  painter.setFont(font);
  painter.setPen(tone(Token::textDefault));
  painter.drawText(label, Qt::AlignLeading | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(text(), Qt::ElideRight, label.width()));
  painter.drawPixmap(mark, TYIcon::pixmap("chevron.up.chevron.down", chevron,
                                          tone(Token::textMuted), devicePixelRatioF()));
}

}  // namespace tessary
