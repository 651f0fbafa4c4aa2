/*
 * Builds the home page: a scrolling column with a header, a drop zone, cards for other windows,
 * recent files and the tools by category. HomePage::build makes the widgets once and keeps
 * pointers to them in Parts; afterwards retranslate refills their texts, refreshWindowCards
 * enables or disables cards, and setRecentFiles alone adds or removes cards. PageSurface sits
 * between the scroll area and the column, limiting the column's width and passing on its height.
 * Clicks leave the page as signals, except those on window cards, which open a scene directly. The
 * drop zone's frame is painted by the column, so the two must stay parent and child.
 */
#include "Window/HomePage.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariantAnimation>
#include <map>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Tools/ToolChrome.h"
#include "Window/HomeCards.h"
#include "Window/Scenes.h"

namespace tessary {

namespace {

using Token = TYColor::Token;

constexpr int columnMaxWidth = 1160;
constexpr int pagePadding = 30;

// clang-format off
constexpr const char* localNote = LKey("Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.");
// clang-format on

QFont sectionTitleFont() { return TYFont::system(11, QFont::Bold); }

// Uses the app's own locale because capitals depend on the language: Turkish, for one, has a
// dotted capital for i.
QString upperCase(const QString& text) { return L10n::shared().locale().toUpper(text); }

// The scroll area's content: the page's background, with the column of blocks at the leading
// edge, at most `columnMaxWidth` wide, and the rest of a wide window left empty.
class PageSurface : public QWidget {
 public:
  // Reparenting hands the column to this surface, which places it by hand instead of through a
  // layout.
  explicit PageSurface(QWidget* column) : column_(column) {
    column_->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // As the surface has no layout, the scroll area looks at this flag in the size policy to
    // decide whether to ask for heightForWidth. Without it the page's height would not follow its
    // width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    // Measured at the width place() will give, not at the surface's: in a window 1400 wide the
    // blocks wrap at 1160.
    return column_->heightForWidth(std::min(width, columnMaxWidth));
  }
  QSize sizeHint() const override {
    const int width = std::min(column_->sizeHint().width(), columnMaxWidth);
    return QSize(width, heightForWidth(width));
  }
  QSize minimumSizeHint() const override { return QSize(column_->minimumSizeHint().width(), 0); }

 protected:
  bool event(QEvent* event) override {
    // The column's content changed: place it again and let the scroll area measure anew.
    if (event->type() == QEvent::LayoutRequest) {
      place();
      updateGeometry();
    }
    return QWidget::event(event);
  }
  void resizeEvent(QResizeEvent*) override { place(); }
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), TYColor::color(Token::pageBackground));
  }

 private:
  void place() {
    const int width = std::min(this->width(), columnMaxWidth);
    // At least as tall as the surface, so that on a tall window the stretch at the column's end
    // takes up the spare height instead of the blocks.
    const int height = std::max(this->height(), column_->heightForWidth(width));
    // Mirrored for right to left: on a surface 1400 wide, a column of 1160 then starts at x 240
    // instead of 0.
    column_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, width, height)));
  }
  QWidget* column_;
};

// A circle in a palette colour with a symbol in its middle.
class SymbolDisc : public QWidget {
 public:
  SymbolDisc(int diameter, Token fill, const char* symbol, int symbolSize, Token tint)
      : diameter_(diameter),
        fill_(fill),
        symbol_(QString::fromLatin1(symbol)),
        symbolSize_(symbolSize),
        tint_(tint) {
    setFixedSize(diameter, diameter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TYColor::color(fill_));
    painter.drawEllipse(rect());
    // A symbol of 22 in a disc of 52 starts at 15 on both axes.
    const int offset = (diameter_ - symbolSize_) / 2;
    painter.drawPixmap(QRect(offset, offset, symbolSize_, symbolSize_),
                       symbol_.pixmap(symbolSize_, TYColor::color(tint_), devicePixelRatioF()));
  }

 private:
  int diameter_;
  Token fill_;
  TintedSymbol symbol_;
  int symbolSize_;
  Token tint_;
};

// The capsule that says files never leave the computer.
class LocalBadge : public QWidget {
 public:
  LocalBadge() {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
  }
  // The text is stored because both sizeHint and paintEvent measure or draw it; the new width has
  // to be announced with updateGeometry, as the badge has a fixed size policy.
  void retranslate() {
    text_ = L("home.local.badge");
    setToolTip(L(localNote));
    setAccessibleName(text_);
    updateGeometry();
    update();
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(labelFont());
    // Across: an inset of 14, the icon of 14, a gap of 8, the text and an inset of 14. paintEvent
    // takes the same numbers off the width, so change both together: a text of 100 makes the badge
    // 150 wide, with the text from 36 to 136.
    return QSize(14 + 14 + 8 + metrics.horizontalAdvance(text_) + 14,
                 9 + std::max(14, metrics.height()) + 9);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height makes the ends full semicircles.
    const qreal radius = shape.height() / 2;
    painter.setPen(QPen(TYColor::color(Token::mintBorder), 1));
    painter.setBrush(TYColor::color(Token::mint));
    painter.drawRoundedRect(shape, radius, radius);
    const bool rtl = isRightToLeft();
    // Icon and text are mirrored by hand, since this widget paints them itself and no layout does
    // it.
    const int iconX = rtl ? width() - 14 - 14 : 14;
    painter.drawPixmap(QRect(iconX, (height() - 14) / 2, 14, 14),
                       symbol_.pixmap(14, TYColor::color(Token::primaryInk), devicePixelRatioF()));
    const QRect text = rtl ? QRect(14, 0, width() - 14 - 14 - 8 - 14, height())
                           : QRect(14 + 14 + 8, 0, width() - 14 - 14 - 8 - 14, height());
    painter.setPen(TYColor::color(Token::textDefault));
    painter.setFont(labelFont());
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, text_);
  }
  static QFont labelFont() { return TYFont::system(13, QFont::Bold); }

 private:
  QString text_;
  TintedSymbol symbol_{QStringLiteral("cpu")};
};

// The page's one prominent button: a capsule in the primary ink.
class OpenButton : public QAbstractButton {
 public:
  OpenButton() {
    setObjectName(QStringLiteral("home-open"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Brings the hover events that event() answers with a repaint, as the fill depends on the
    // pointer.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
  }
  void retranslate() {
    setText(L("Abrir PDF…"));
    setToolTip(text());
    setAccessibleName(text());
    // The button is as wide as its label, so a new language needs a new measure.
    updateGeometry();
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(labelFont());
    // A label 80 wide gives 20 + 80 + 20 = 120. The height is at least 44, whatever the font.
    return QSize(20 + metrics.horizontalAdvance(text()) + 20,
                 std::max(44, 10 + metrics.height() + 10));
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QAbstractButton::event(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = TYColor::color(Token::primaryInk);
    // Tested before the hover, because the pointer is usually still over the button while it is
    // held down, and the pressed shade has to win.
    if (isDown()) {
      fill = fill.darker(115);
    } else if (underMouse()) {
      fill = fill.lighter(110);
    }
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = shape.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, radius, radius);
    if (hasFocus()) drawFocusRing(painter, shape, radius, true);
    painter.setPen(TYColor::color(Token::primaryForeground));
    painter.setFont(labelFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  }

 private:
  static QFont labelFont() { return TYFont::system(13, QFont::Bold); }
};

// The dashed area that invites a drop and holds the open button. It receives no drops itself:
// the window does, and tells it when a drag hovers. Its frame is painted by the column behind
// it, so that it can grow past the zone's own rectangle.
class DropZone : public QWidget {
 public:
  // Makes the zone's widgets without texts, ties the animation to the scale and lets retranslate
  // fill in the words. The widgets become children of the zone through its layout, so the public
  // pointers to them do not own anything.
  DropZone() {
    setObjectName(QStringLiteral("home-drop-zone"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(16);
    row->addWidget(new SymbolDisc(52, Token::mint, "doc.badge.arrow.up", 22, Token::primaryInk), 0,
                   Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    hint = new HomeText({}, TYFont::display(15, QFont::Bold), Token::textDefault);
    note = new HomeText({}, TYFont::system(12), Token::textMuted);
    texts->addWidget(hint);
    texts->addWidget(note);
    row->addLayout(texts, 1);
    row->addSpacing(12);
    open = new OpenButton;
    row->addWidget(open, 0, Qt::AlignVCenter);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Both texts wrap, so a narrow zone has to become taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    grow_.setDuration(150);
    grow_.setEasingCurve(QEasingCurve::OutCubic);
    // Each step of the animation stores the new scale and asks the column, not this widget, to
    // repaint.
    QObject::connect(&grow_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      scale_ = v.toReal();
      repaintFrame();
    });
    // Has to come last: it writes to hint, note and open, which are null until created above.
    retranslate();
  }

  void retranslate() {
    hint->setText(L("home.drop.hint"));
    note->setText(L("Rota, une, protege y transforma tu PDF sin que salga de tu Mac."));
    open->retranslate();
  }

  void setTargeted(bool targeted) {
    const qreal target = targeted ? 1.01 : 1.0;
    // Stopped first, so that an animation still running cannot overwrite the scale set below.
    grow_.stop();
    // Without the desktop's animations (reduced motion), the size changes at once.
    if (!QApplication::isEffectEnabled(Qt::UI_General)) {
      scale_ = target;
      repaintFrame();
      return;
    }
    // Starts from the present scale rather than from 1.0 or 1.01: a drag that leaves halfway, at
    // 1.006 say, shrinks from there without a jump.
    grow_.setStartValue(scale_);
    grow_.setEndValue(target);
    grow_.start();
  }
  qreal scale() const { return scale_; }

  HomeText* hint = nullptr;
  HomeText* note = nullptr;
  OpenButton* open = nullptr;

  // The rounded fill and its dashed edge, in the parent's coordinates, grown by the scale.
  void paintFrame(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // geometry() is relative to the parent, so the painter has to be one opened on the column.
    const QRectF frame(geometry());
    const QPointF middle = frame.center();
    // Read from the last call to the first, the three move the frame's middle to the origin, scale
    // it and move it back, so it grows evenly. At 1.01 a frame 1100 wide gains 5.5 pixels on
    // either side.
    painter.translate(middle);
    painter.scale(scale_, scale_);
    painter.translate(-middle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TYColor::color(Token::surface));
    painter.drawRoundedRect(frame, 20, 20);
    QPen dashes(TYColor::color(Token::dropBorder), 2, Qt::CustomDashLine, Qt::FlatCap,
                Qt::MiterJoin);
    dashes.setDashPattern({4, 4});  // in pen widths: 8 on, 8 off
    dashes.setMiterLimit(10);
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // The dashes are two pixels wide, so their path lies one pixel inside the fill's edge, with a
    // radius of 19 instead of 20, and the outer edges coincide.
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 19, 19);
    painter.restore();
  }

 private:
  void repaintFrame() {
    // Repaints in the column, with 16 pixels around the zone to cover the grown frame. The margin
    // also clears the larger frame when it shrinks; a scale well above 1.01 would need more. There
    // is no parent until the zone joins the column's layout.
    if (parentWidget()) parentWidget()->update(geometry().adjusted(-16, -16, 16, 16));
  }
  QVariantAnimation grow_;
  qreal scale_ = 1.0;
};

// The column of blocks; it paints the drop zone's frame behind the zone.
class PageColumn : public QWidget {
 public:
  DropZone* dropZone = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    // Set by HomePage::build once the zone exists; until then there is no frame to paint.
    if (!dropZone) return;
    QPainter painter(this);
    dropZone->paintFrame(painter);
  }
};

// One window card: the keys of its two texts, its symbol and the id of the scene it opens.
struct WindowCardSpec {
  const char* title;
  const char* subtitle;
  const char* symbol;
  const char* scene;
};

// The first two cards name the same scene, so they open the same one and are enabled or disabled
// together.
constexpr WindowCardSpec windowCards[] = {
    {LKey("batch.title"), LKey("batch.subtitle"), "square.stack.3d.down.right", "tessary-batch"},
    {LKey("watch.title"), LKey("watch.cardSubtitle"), "folder.badge.gearshape", "tessary-batch"},
    {LKey("certSign.title"), LKey("certSign.cardSubtitle"), "checkmark.seal",
     "tessary-certificate-sign"},
};

}  // namespace

// Pointers to the widgets that later calls change. They own nothing: the widgets belong to the
// page's widget tree. A new widget with translated text has to be recorded here and handled in
// retranslate, or it keeps its old language.
struct HomePage::Parts {
  QScrollArea* scroll = nullptr;
  HomeText* tagline = nullptr;
  LocalBadge* badge = nullptr;
  DropZone* dropZone = nullptr;
  QList<WindowCard*> windowCards;
  QWidget* recents = nullptr;
  HomeText* recentsTitle = nullptr;
  ColumnGridLayout* recentGrid = nullptr;
  QList<RecentCard*> recentCards;
  QList<std::pair<ToolCategory, HomeText*>> sectionTitles;
  QList<ToolCard*> toolCards;
};

HomePage::HomePage(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
  setObjectName(QStringLiteral("home-page"));
  build();
  // With `this` as context, the connection ends with the page.
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { retranslate(); });
}

// Defined here, where Parts is a complete type, as destroying the pointer to it requires.
HomePage::~HomePage() = default;

void HomePage::build() {
  Parts& parts = *parts_;
  auto* column = new PageColumn;
  column->setObjectName(QStringLiteral("home-column"));
  auto* blocks = new QVBoxLayout(column);
  blocks->setContentsMargins(pagePadding, pagePadding, pagePadding, pagePadding);
  blocks->setSpacing(30);

  // Header.
  auto* header = new QVBoxLayout;
  header->setSpacing(12);
  // The product's name is the same in every language.
  header->addWidget(new HomeText(QStringLiteral("Tessary"), TYFont::display(30, QFont::Bold),
                                 Token::textDefault, 1));
  parts.tagline = new HomeText({}, TYFont::system(14), Token::textMuted);
  header->addWidget(parts.tagline);
  parts.badge = new LocalBadge;
  header->addSpacing(2);
  // With an alignment the badge keeps its own width at the leading edge instead of being given the
  // whole row.
  header->addWidget(parts.badge, 0, Qt::AlignLeading);
  blocks->addLayout(header);

  parts.dropZone = new DropZone;
  // Lets the column paint the zone's frame; the zone itself paints nothing.
  column->dropZone = parts.dropZone;
  connect(parts.dropZone->open, &QAbstractButton::clicked, this, &HomePage::openFileRequested);
  blocks->addWidget(parts.dropZone);

  // The other windows.
  // In a narrow window they share rows rather than cut their titles short.
  auto* windowRow = new QWidget;
  // The last argument lets the cards share the full width when there are fewer than would fit. Two
  // columns need 2 * 240 + 12 = 492 pixels, and all three 744; below 492 the cards stack.
  auto* windows = new ColumnGridLayout(240, 12, windowRow, true);
  for (const WindowCardSpec& spec : windowCards) {
    auto* card = new WindowCard(spec.title, spec.subtitle, spec.symbol, spec.scene);
    card->setObjectName(QStringLiteral("window-") + QString::fromLatin1(spec.title));
    const QString scene = QString::fromLatin1(spec.scene);
    connect(card, &QAbstractButton::clicked, this, [scene] { Scenes::open(scene); });
    parts.windowCards << card;
    windows->addWidget(card);
  }
  blocks->addWidget(windowRow);

  // Recent files, shown only when there are some.
  parts.recents = new QWidget;
  parts.recents->setObjectName(QStringLiteral("home-recents"));
  auto* recents = new QVBoxLayout(parts.recents);
  recents->setContentsMargins(0, 0, 0, 0);
  recents->setSpacing(12);
  parts.recentsTitle = new HomeText({}, sectionTitleFont(), Token::textMuted, 1);
  recents->addWidget(parts.recentsTitle);
  auto* recentGrid = new QWidget;
  parts.recentGrid = new ColumnGridLayout(200, 12, recentGrid);
  recents->addWidget(recentGrid);
  // Stays hidden, title included, until setRecentFiles receives a list that is not empty.
  parts.recents->hide();
  blocks->addWidget(parts.recents);

  // Every tool, by category.
  auto* sections = new QVBoxLayout;
  sections->setSpacing(22);
  // Sections and the tools in them appear in the order startPageSections gives.
  for (const ToolSection& section : startPageSections()) {
    auto* box = new QVBoxLayout;
    box->setSpacing(12);
    auto* title = new HomeText({}, sectionTitleFont(), colorToken(section.category), 1);
    title->setObjectName(QStringLiteral("section-") + rawValue(section.category));
    parts.sectionTitles.append({section.category, title});
    box->addWidget(title);
    auto* gridHolder = new QWidget;
    gridHolder->setObjectName(QStringLiteral("grid-") + rawValue(section.category));
    auto* grid = new ColumnGridLayout(210, 12, gridHolder);
    for (ToolID tool : section.tools) {
      auto* card = new ToolCard(tool);
      // `tool` is captured by value, since the loop variable is gone by the time of a click.
      connect(card, &QAbstractButton::clicked, this, [this, tool] { emit toolSelected(tool); });
      grid->addWidget(card);
      parts.toolCards << card;
    }
    box->addWidget(gridHolder);
    sections->addLayout(box);
  }
  blocks->addLayout(sections);
  // Takes the height left over on a tall window, so the blocks stay together at the top.
  blocks->addStretch(1);

  parts.scroll = new QScrollArea;
  parts.scroll->setFrameShape(QFrame::NoFrame);
  // Keeps the surface as wide as the viewport, so that the grids choose their columns anew on a
  // resize. The horizontal bar is off, as the content reflows instead.
  parts.scroll->setWidgetResizable(true);
  parts.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  parts.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  parts.scroll->viewport()->setAutoFillBackground(false);
  // The scroll area takes over the surface, and with it the column and all its blocks, whose
  // layouts are complete by now.
  parts.scroll->setWidget(new PageSurface(column));
  parts.scroll->verticalScrollBar()->setSingleStep(24);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(parts.scroll);

  // Most texts above were created empty and get their words here, so the first language and a
  // later change take the same path.
  retranslate();
  refreshWindowCards();
}

void HomePage::retranslate() {
  Parts& parts = *parts_;
  parts.tagline->setText(L("home.tagline"));
  parts.badge->retranslate();
  parts.dropZone->retranslate();
  for (WindowCard* card : parts.windowCards) card->retranslate();
  // Capitals are made from the translated text, after the lookup, so the translations themselves
  // can stay in normal case.
  parts.recentsTitle->setText(upperCase(L("home.recents.title")));
  for (RecentCard* card : parts.recentCards) card->retranslate();
  for (const auto& [category, title] : parts.sectionTitles)
    title->setText(upperCase(L(titleKey(category))));
  for (ToolCard* card : parts.toolCards) card->retranslate();
}

// Runs at the end of build, on every setRecentFiles call, and when the page is shown or its window
// becomes active, so a scene registered later enables its card without a rebuild.
void HomePage::refreshWindowCards() {
  // A window that is not part of this build yet shows its card disabled, so that no card
  // does nothing when pressed.
  for (WindowCard* card : parts_->windowCards)
    card->setEnabled(Scenes::isRegistered(card->sceneId()));
  // Image conversion, too, is a window of its own.
  for (ToolCard* card : parts_->toolCards) {
    if (card->tool() == ToolID::imageConvert)
      card->setEnabled(Scenes::isRegistered(QStringLiteral("tessary-image-convert")));
  }
}

void HomePage::setRecentFiles(const QStringList& paths) {
  // Comes before the comparison, so the cards are brought up to date even when the list has not
  // changed.
  refreshWindowCards();
  if (paths == recent_) return;
  recent_ = paths;
  Parts& parts = *parts_;
  // Cards of files still listed stay, with their pictures; the others go.
  std::map<QString, RecentCard*> kept;
  for (RecentCard* card : parts.recentCards) kept.emplace(card->path(), card);
  while (QLayoutItem* item = parts.recentGrid->takeAt(0)) delete item;
  // Deleting the layout items above did not delete the cards: they are still children of the
  // grid's widget and can be found through `kept`. The list is refilled below in the order of
  // `paths`.
  parts.recentCards.clear();
  for (const QString& path : paths) {
    RecentCard* card = nullptr;
    if (auto found = kept.find(path); found != kept.end()) {
      card = found->second;
      // What is left in the map after the loop are the cards to remove. Going from a, b, c to d,
      // a, c makes a new card for d, reuses those of a and c, and leaves b.
      kept.erase(found);
    } else {
      card = new RecentCard(path);
      connect(card, &QAbstractButton::clicked, this, [this, path] { emit recentOpened(path); });
    }
    parts.recentGrid->addWidget(card);
    parts.recentCards << card;
  }
  // Later, not now: the list may change while one of these cards is telling of its click.
  for (auto& [path, card] : kept) {
    // Hidden at once, as the deletion waits for the event loop and the card would otherwise stay
    // visible without a place in the grid. Hiding also cancels a thumbnail still on its way.
    card->hide();
    card->deleteLater();
  }
  parts.recents->setVisible(!paths.isEmpty());
}

void HomePage::setDropTargeted(bool targeted) {
  // A repeated call with the same state must not restart the animation.
  if (targeted == dropTargeted_) return;
  dropTargeted_ = targeted;
  parts_->dropZone->setTargeted(targeted);
}

bool HomePage::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
      (event->type() == QEvent::ActivationChange && isActiveWindow()))
    refreshWindowCards();
  return QWidget::event(event);
}

void HomePage::paintEvent(QPaintEvent*) {
  // The viewport is set not to fill itself, so the page paints the background behind it.
  QPainter(this).fillRect(rect(), TYColor::color(Token::pageBackground));
}

}  // namespace tessary
