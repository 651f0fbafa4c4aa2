/*
 * Connects a row of find controls to one DocumentModel. Typing, Return and the buttons call the
 * model, and its changed signal leads back to refresh(), which copies the query, the counter and
 * the button states from the model into the widgets. Two remembered values, the last visibility
 * and the last announced count, let refresh() tell a real change from a repeat. Closing works
 * through the model too: the bar turns off the model's visible flag and does not hide itself. The
 * model may go away before the bar, so the handlers check the pointer first.
 */
#include "Window/SearchBar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/Announcer.h"
#include "Tools/ToolChrome.h"
#include "Window/FloatingBar.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

// A symbol in a 24-point square, all of it clickable; drawn subtle while disabled.
class BarButton : public QAbstractButton {
 public:
  BarButton(QString symbol, Token tint, QWidget* parent)
      : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(tint) {
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab but not by a click, so pressing next or previous with the mouse leaves the
    // keyboard in the query field.
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || (underMouse() && isEnabled())) {
      QPainterPath shape;
      shape.addRoundedRect(QRectF(rect()), 6, 6);
      painter.fillPath(shape, TYColor::color(Token::surface2));
    }
    drawStrongEdge(painter, *this, QRectF(rect()), 6);
    if (hasFocus()) paintFocusRing(painter, QRectF(rect()), 5);
    const int side = 14;
    const QColor color = TYColor::color(isEnabled() ? tint_ : Token::textSubtle);
    // A 14-point glyph in the 24-point square leaves (24 - 14) / 2 = 5 on each side. The pixmap is
    // asked for at the screen's pixel ratio to stay sharp.
    painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2),
                       TYIcon::pixmap(symbol_, side, color, devicePixelRatioF()));
  }
  // The hover fill is read from underMouse() while painting, so crossing the button's edge has to
  // ask for a repaint, here and in leaveEvent().
  void enterEvent(QEnterEvent* event) override {
    QAbstractButton::enterEvent(event);
    update();
  }
  void leaveEvent(QEvent* event) override {
    QAbstractButton::leaveEvent(event);
    update();
  }

 private:
  QString symbol_;
  Token tint_;
};

}  // namespace

// The visibility and the match count start from the model's present state, so the first refresh(),
// run by retranslate() at the end, neither takes the focus nor announces a count that was already
// there. That call needs every widget to exist, so it stays last. With a null model the bar is
// still built, but its controls do nothing.
SearchBar::SearchBar(DocumentModel* doc, QWidget* parent)
    // 12 above and 16 at the trailing edge; the rest is room for the shadow (10 of blur, 4 down).
    : FloatingBar({.room = {12, 12, 16, 16},
                   .padding = {12, 8, 12, 8},
                   .spacing = 8,
                   .radius = 11,
                   .stroke = Token::borderStrong,
                   .keepsTrailingEdge = true},
                  parent),
      doc_(doc),
      wasVisible_(doc && doc->isSearchVisible()),
      shownMatches_(doc ? doc->searchResults().size() : 0) {
  QWidget* panel = this->panel();
  QHBoxLayout* row = this->row();
  row->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), 14, Token::textMuted, panel), 0,
                 Qt::AlignVCenter);

  field_ = new QLineEdit(panel);
  field_->setFrame(false);
  field_->setFont(TYFont::system(13));
  field_->setFixedWidth(220);
  field_->setAttribute(Qt::WA_MacShowFocusRect, false);
  field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
  if (doc) field_->setText(doc->searchQuery());
  // textEdited comes from the user's typing only, not from setText(), so refresh() can write the
  // model's query into the field without starting another find.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (doc_) doc_->performSearch(text);
  });
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    if (doc_) doc_->nextResult();
  });
  row->addWidget(field_, 0, Qt::AlignVCenter);

  counter_ = new QLabel(panel);
  counter_->setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  counter_->setMinimumWidth(62);
  counter_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
  counter_->setTextFormat(Qt::PlainText);
  row->addWidget(counter_, 0, Qt::AlignVCenter);

  row->addWidget(new BarRule(18, 0, panel), 0, Qt::AlignVCenter);

  previous_ = new BarButton(QStringLiteral("chevron.up"), Token::textDefault, panel);
  connect(previous_, &QAbstractButton::clicked, this, [this] {
    if (doc_) doc_->prevResult();
  });
  row->addWidget(previous_, 0, Qt::AlignVCenter);
  next_ = new BarButton(QStringLiteral("chevron.down"), Token::textDefault, panel);
  connect(next_, &QAbstractButton::clicked, this, [this] {
    if (doc_) doc_->nextResult();
  });
  row->addWidget(next_, 0, Qt::AlignVCenter);
  close_ = new BarButton(QStringLiteral("xmark"), Token::textMuted, panel);
  connect(close_, &QAbstractButton::clicked, this, &SearchBar::closeSearch);
  row->addWidget(close_, 0, Qt::AlignVCenter);

  // Giving the focus to the bar as a whole gives it to the query field.
  setFocusProxy(field_);
  if (doc) connect(doc, &DocumentModel::changed, this, &SearchBar::refresh);
  connect(&L10n::shared(), &L10n::languageChanged, this, &SearchBar::retranslate);
  applyColours();
  retranslate();
}

SearchBar::~SearchBar() = default;

// The order of the cases matters: no query gives a blank, a running find gives its count so far,
// and only then is an empty result list read as no match. The index counts from 0, so the first of
// 5 matches is passed on as 1 and 5.
QString SearchBar::counterText() const {
  if (!doc_ || doc_->searchQuery().isEmpty()) return {};
  // "No results" only once the find has looked through the whole document.
  if (doc_->isSearching()) return L("search.searching", doc_->searchFoundSoFar());
  if (doc_->searchResults().isEmpty()) return L("search.noResults");
  return L("search.counter", doc_->currentSearchIndex() + 1,
           qlonglong(doc_->searchResults().size()));
}

void SearchBar::refresh() {
  if (!doc_) return;
  // Compared first because setText() moves the caret to the end even for the same text, which
  // would disturb someone typing in the middle of the query.
  if (field_->text() != doc_->searchQuery()) field_->setText(doc_->searchQuery());
  const QString text = counterText();
  if (counter_->text() != text) counter_->setText(text);
  const QString label = text.isEmpty() ? L("search.placeholder") : text;
  if (counter_->accessibleName() != label) counter_->setAccessibleName(label);
  const bool any = !doc_->searchResults().isEmpty();
  previous_->setEnabled(any);
  next_->setEnabled(any);

  // Shown again: the keyboard goes back to the field.
  const bool visible = doc_->isSearchVisible();
  // Only the step from hidden to visible counts. Taking the focus on each change would pull the
  // keyboard away from wherever the user had moved it.
  if (visible && !wasVisible_) field_->setFocus(Qt::OtherFocusReason);
  wasVisible_ = visible;
  // The count is said when a find ends with another count, not when the query changes.
  const qsizetype matches = doc_->searchResults().size();
  // With 5 matches last announced, a find that ends with 7 is spoken once, and another that ends
  // with 7 is silent.
  if (!doc_->isSearching() && matches != shownMatches_) {
    shownMatches_ = matches;
    platform::Announcer::announce(text, false, this);
  }
}

void SearchBar::retranslate() {
  field_->setPlaceholderText(L("search.placeholder"));
  previous_->setToolTip(L("search.findPrevious"));
  previous_->setAccessibleName(L("search.findPrevious"));
  next_->setToolTip(L("search.findNext"));
  next_->setAccessibleName(L("search.findNext"));
  close_->setToolTip(L("Cerrar"));
  close_->setAccessibleName(L("Cerrar"));
  // Blanked so that refresh(), which writes only when the text differs, fills it again in the new
  // language.
  counter_->setText(QString());
  refresh();
}

// Changes the counter's palette, not the bar's, so the PaletteChange handled in changeEvent() does
// not set itself off again.
void SearchBar::applyColours() {
  QPalette palette = counter_->palette();
  palette.setColor(QPalette::WindowText, TYColor::color(Token::textMuted));
  counter_->setPalette(palette);
}

void SearchBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new appearance: the counter's colour is the token's in the new scheme.
  if (event->type() == QEvent::PaletteChange) applyColours();
}

void SearchBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  field_->setFocus(Qt::OtherFocusReason);
}

void SearchBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    closeSearch();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Accepting the override makes Qt deliver Escape as an ordinary key press, which then reaches
// keyPressEvent().
bool SearchBar::event(QEvent* event) {
  // Escape inside the bar closes the bar; the window's own Escape must not take it first.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    event->accept();
    return true;
  }
  return FloatingBar::event(event);
}

void SearchBar::closeSearch() {
  if (!doc_) return;
  // The query stays, so that showing the bar again runs it once more.
  doc_->setSearchVisible(false);
  doc_->clearSearchHighlights();
}

}  // namespace tessary
