/*
 * Measures and paints the home page's texts and cards, and lays the cards out in columns. The grid
 * asks a card for its height at the column's width and then gives it that cell;
 * HomeCardButton::paintEvent draws the card's shape and hands the inner rectangle to the
 * subclass's paintContent. Heights and painting both wrap text through wrappedLines, so the fonts,
 * widths and line limits used in a heightForWidth must stay the same as those in its paintContent.
 * RecentCard also follows its own showing and hiding, to ask for a thumbnail and to cancel the
 * request.
 */
#include "Window/HomeCards.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "Icons.h"
#include "Localization/L10n.h"

namespace tessary {

namespace {

QColor token(TYColor::Token which) { return TYColor::color(which); }

QColor withAlpha(QColor color, qreal alpha) {
  color.setAlphaF(float(alpha));
  return color;
}

int lineHeight(const QFont& font) { return QFontMetrics(font).height(); }

// A square of `size` in the middle of `box`.
QRect centredIn(const QRect& box, int size) {
  // The division rounds down: a 16 pixel symbol in a 38 pixel box starts 11 pixels in.
  return QRect(box.x() + (box.width() - size) / 2, box.y() + (box.height() - size) / 2, size, size);
}

// The top of a block `height` high, centred in `area`.
int middleTop(const QRect& area, int height) { return area.top() + (area.height() - height) / 2; }

// Three lines hold every language's tool description at the narrowest column.
constexpr int toolSubtitleLines = 3;

QFont toolTitleFont() { return TYFont::display(15, QFont::Bold); }
QFont cardSubtitleFont() { return TYFont::system(11); }
QFont windowTitleFont() { return TYFont::system(13, QFont::DemiBold); }
QFont recentNameFont() { return TYFont::system(13, QFont::DemiBold); }

// Paints `lines` from `top`, each at the leading edge of `area`.
int paintLines(QPainter& painter, const QRect& area, int top, const QStringList& lines,
               const QFont& font, const QColor& color, Qt::Alignment alignment) {
  painter.setFont(font);
  painter.setPen(color);
  const int height = lineHeight(font);
  for (const QString& line : lines) {
    painter.drawText(QRect(area.left(), top, area.width(), height),
                     int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), line);
    top += height;
  }
  // The position just below the last line, so that a caller can go on from there with the next
  // text. With no lines it is the `top` passed in.
  return top;
}

}  // namespace

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int maxLines) {
  QStringList lines;
  // Empty text gives no lines at all. The heightForWidth methods raise the count to one, so an
  // empty text still takes a line's height.
  if (text.isEmpty()) return lines;
  // A card narrower than its padding and icon would ask for a negative width.
  width = std::max<qreal>(width, 1);
  const QFontMetricsF metrics(font);
  QTextLayout layout(text, font);
  QTextOption option;
  // A word wider than the line is broken inside rather than left to overflow.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // With maxLines 2, this is reached once one line is stored: the second takes everything from
    // its start to the end of the text, not just what would fit. With maxLines 0 it is never
    // reached, and nothing is shortened.
    if (maxLines > 0 && lines.size() == maxLines - 1) {
      // The last line allowed takes the rest, shortened when it does not fit.
      lines << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
      break;
    }
    // Trimming drops the space at the break, which would otherwise shift right-aligned lines.
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

// ---- symbols ----

void TintedSymbol::setSymbol(const QString& symbol) {
  if (symbol == symbol_) return;
  symbol_ = symbol;
  // Tint, size and ratio may be unchanged, so the empty pixmap is what makes the next pixmap()
  // call draw the new symbol.
  pixmap_ = {};
}

// The reference is to the single cached pixmap: a later call with another size, tint or ratio
// replaces what it refers to.
const QPixmap& TintedSymbol::pixmap(int size, const QColor& tint, qreal devicePixelRatio) {
  if (pixmap_.isNull() || tint != tint_ || size != size_ || devicePixelRatio != ratio_) {
    pixmap_ = TYIcon::pixmap(symbol_, size, tint, devicePixelRatio);
    tint_ = tint;
    size_ = size;
    ratio_ = devicePixelRatio;
  }
  return pixmap_;
}

// ---- texts ----

HomeText::HomeText(const QString& text, const QFont& font, TYColor::Token color, int maxLines,
                   QWidget* parent)
    : QWidget(parent), text_(text), font_(font), color_(color), maxLines_(maxLines) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAccessibleName(text);
}

void HomeText::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  // The new text may need another size, so the layout has to measure again; setColor changes no
  // size and only repaints.
  updateGeometry();
  update();
}

void HomeText::setColor(TYColor::Token color) {
  color_ = color;
  update();
}

int HomeText::heightForWidth(int width) const {
  // A single-line text is elided when painted, so its height needs no wrapping. Otherwise three
  // lines in a font 16 pixels high give 48.
  const int lines =
      maxLines_ == 1 ? 1 : std::max<int>(1, wrappedLines(text_, font_, width, maxLines_).size());
  return lines * lineHeight(font_);
}

QSize HomeText::sizeHint() const {
  // The hint is the whole text on one line; the extra height of a wrapped text comes from
  // heightForWidth.
  const int width = QFontMetrics(font_).horizontalAdvance(text_) + 2;
  return QSize(width, lineHeight(font_));
}

QSize HomeText::minimumSizeHint() const {
  // A single-line text may shrink to an ellipsis and one wide letter. A wrapping one stops at 120
  // pixels, or at its full width if that is less.
  const int width = maxLines_ == 1 ? QFontMetrics(font_).horizontalAdvance(QStringLiteral("…W"))
                                   : std::min(sizeHint().width(), 120);
  return QSize(width, lineHeight(font_));
}

void HomeText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Left and right are already chosen from the layout direction here. AlignAbsolute stops Qt from
  // swapping them a second time in a right-to-left layout.
  const Qt::Alignment alignment =
      (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
  QStringList lines;
  if (maxLines_ == 1) {
    // The chosen elide mode counts on this path alone; wrapped text is shortened at its right end
    // by wrappedLines.
    lines << QFontMetrics(font_).elidedText(text_, elide_, width());
  } else {
    lines = wrappedLines(text_, font_, width(), maxLines_);
  }
  paintLines(painter, rect(), 0, lines, font_, token(color_), alignment);
}

// ---- cards ----

HomeCardButton::HomeCardButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  // Makes Qt send the hover events that event() turns into repaints; without them the border would
  // not follow the pointer.
  setAttribute(Qt::WA_Hover);
}

bool HomeCardButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::EnabledChange:
      update();
      break;
    default:
      break;
  }
  return QAbstractButton::event(event);
}

Qt::Alignment HomeCardButton::leadingAlignment() const {
  return (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

QRect HomeCardButton::leading(const QRect& content, int x, int y, int width, int height) const {
  // QRect::right() is the last pixel inside, hence the + 1. For content from 14, 212 wide, a box
  // 100 wide at x 46 lies at 226 - 46 - 100 = 80 here, and at 60 left to right.
  if (isRightToLeft()) return QRect(content.right() + 1 - x - width, y, width, height);
  return QRect(content.left() + x, y, width, height);
}

void HomeCardButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(0.45);
  // Half a pixel in, the one-pixel pen covers whole pixels and stays inside the widget.
  const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool hovered = isEnabled() && underMouse();
  painter.setPen(Qt::NoPen);
  painter.setBrush(token(isDown() ? TYColor::Token::surface2 : TYColor::Token::surface));
  painter.drawRoundedRect(shape, 14, 14);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(token(hovered ? TYColor::Token::borderStrong : TYColor::Token::border), 1));
  painter.drawRoundedRect(shape, 14, 14);
  if (hasFocus()) {
    painter.setPen(QPen(token(TYColor::Token::primary), 2));
    // A pen two pixels wide reaches one pixel to either side of its path, so the ring is inset by
    // one, with a radius smaller by the same amount.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 13, 13);
  }
  const int p = padding();
  paintContent(painter, rect().adjusted(p, p, -p, -p));
}

// ---- titled cards ----

TitledCard::TitledCard(const char* titleKey, const char* subtitleKey, QWidget* parent)
    : HomeCardButton(parent), titleKey_(titleKey), subtitleKey_(subtitleKey) {
  // The card keeps the two key pointers, not copies of their characters, and looks them up again
  // at each measure and paint; the strings must outlive the card.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  retranslate();
}

void TitledCard::retranslate() {
  setAccessibleName(L(titleKey_));
  setAccessibleDescription(L(subtitleKey_));
  setToolTip(L(subtitleKey_));
  // Another language can wrap onto another number of lines, so the layout must ask for the height
  // again.
  updateGeometry();
  update();
}

// ---- tool card ----

ToolCard::ToolCard(ToolID tool, QWidget* parent)
    : TitledCard(titleKey(tool), subtitleKey(tool), parent),
      tool_(tool),
      symbol_(QString::fromLatin1(tessary::icon(tool))) {
  setObjectName(QStringLiteral("tool-") + rawValue(tool));
}

int ToolCard::heightForWidth(int width) const {
  const int inner = width - 2 * padding();
  const int subtitleLines = std::max<int>(
      1, wrappedLines(L(subtitleKey_), cardSubtitleFont(), inner, toolSubtitleLines).size());
  // Long titles (Russian, German) take a second line rather than lose their end.
  const int titleLines =
      std::max<int>(1, wrappedLines(L(titleKey_), toolTitleFont(), inner, 2).size());
  // Adds up what paintContent stacks: padding, the 38 pixel tile, a gap of 10, the title, a gap of
  // 10 and the subtitle. With lines of 20 and 14 pixels and one of each, that is 28 + 38 + 10 + 20
  // + 10 + 14 = 120, raised to 122; a second subtitle line makes it 134.
  const int height = 2 * padding() + 38 + 10 + titleLines * lineHeight(toolTitleFont()) + 10 +
                     subtitleLines * lineHeight(cardSubtitleFont());
  return std::max(122, height);
}

QSize ToolCard::sizeHint() const { return QSize(240, heightForWidth(240)); }
QSize ToolCard::minimumSizeHint() const { return QSize(120, 122); }

void ToolCard::paintContent(QPainter& painter, const QRect& content) {
  // The colour is fetched at each paint, so a changed palette also changes the tint and makes
  // symbol_ draw its pixmap again.
  const QColor accent = color(category(tool_));
  const QRect tile = leading(content, 0, content.top(), 38, 38);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withAlpha(accent, 0.12));
  painter.drawRoundedRect(tile, 11, 11);
  const QPixmap& glyph = symbol_.pixmap(16, accent, devicePixelRatioF());
  painter.drawPixmap(centredIn(tile, 16), glyph);

  const Qt::Alignment alignment = leadingAlignment();
  const QFont titleFont = toolTitleFont();
  // QRect::bottom() is the tile's last row, so the + 1 steps below it before the gap of 10.
  int top = tile.bottom() + 1 + 10;
  top = paintLines(painter, content, top, wrappedLines(L(titleKey_), titleFont, content.width(), 2),
                   titleFont, token(TYColor::Token::textDefault), alignment);
  top += 10;
  paintLines(painter, content, top,
             wrappedLines(L(subtitleKey_), cardSubtitleFont(), content.width(), toolSubtitleLines),
             cardSubtitleFont(), token(TYColor::Token::textMuted), alignment);
}

// ---- window card ----

WindowCard::WindowCard(const char* titleKey, const char* subtitleKey, const char* symbol,
                       QString sceneId, QWidget* parent)
    : TitledCard(titleKey, subtitleKey, parent),
      sceneId_(std::move(sceneId)),
      symbol_(QString::fromLatin1(symbol)) {}

// Takes the width of the whole card, not of its content: less both paddings, the 34 pixel disc,
// the gap of 12 and 4 spare at the end. A card 260 wide leaves 260 - 28 - 34 - 12 - 4 = 182.
int WindowCard::textWidth(int width) const { return width - 2 * padding() - 34 - 12 - 4; }

int WindowCard::heightForWidth(int width) const {
  const int titleLines =
      std::max<int>(1, wrappedLines(L(titleKey_), windowTitleFont(), textWidth(width), 2).size());
  const int lines = std::max<int>(
      1, wrappedLines(L(subtitleKey_), cardSubtitleFont(), textWidth(width), 2).size());
  const int text =
      titleLines * lineHeight(windowTitleFont()) + 2 + lines * lineHeight(cardSubtitleFont());
  // The taller of disc and texts decides: with text 30 pixels high the disc does, giving 28 + 34 =
  // 62.
  return std::max(44, 2 * padding() + std::max(34, text));
}

QSize WindowCard::sizeHint() const { return QSize(260, heightForWidth(260)); }
QSize WindowCard::minimumSizeHint() const { return QSize(2 * padding() + 34 + 12 + 60, 44); }

void WindowCard::paintContent(QPainter& painter, const QRect& content) {
  const QColor accent = token(TYColor::Token::catOrganize);
  const QRect disc = leading(content, 0, middleTop(content, 34), 34, 34);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withAlpha(accent, 0.15));
  painter.drawEllipse(disc);
  const QPixmap& glyph = symbol_.pixmap(14, accent, devicePixelRatioF());
  painter.drawPixmap(centredIn(disc, 14), glyph);

  // `this->` is needed because the local variable hides the method's name in its own initializer.
  // The same textWidth serves heightForWidth, so the texts break here as they were measured.
  const int width = textWidth(this->width());
  const QRect texts = leading(content, 34 + 12, content.top(), width, content.height());
  const QStringList title = wrappedLines(L(titleKey_), windowTitleFont(), width, 2);
  const QStringList subtitle = wrappedLines(L(subtitleKey_), cardSubtitleFont(), width, 2);
  const int height = int(title.size()) * lineHeight(windowTitleFont()) + 2 +
                     int(subtitle.size()) * lineHeight(cardSubtitleFont());
  const Qt::Alignment alignment = leadingAlignment();
  // The texts are centred as one block beside the disc, as the grid may make the card taller than
  // it asked to be.
  int top = middleTop(content, height);
  top = paintLines(painter, texts, top, title, windowTitleFont(),
                   token(TYColor::Token::textDefault), alignment);
  paintLines(painter, texts, top + 2, subtitle, cardSubtitleFont(),
             token(TYColor::Token::textMuted), alignment);
}

// ---- recent card ----

RecentCard::RecentCard(QString path, QWidget* parent) : HomeCardButton(parent), path_(path) {
  // The height is fixed because name and folder are each elided to a single line, so a narrower
  // card needs no more of it.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  retranslate();
}

RecentCard::~RecentCard() {
  // The flag is unset before the first request and after hideEvent has withdrawn one.
  if (cancel_) cancel_->store(true);
}

void RecentCard::retranslate() {
  const QString label = L("home.recent.open", QFileInfo(path_).fileName());
  setAccessibleName(label);
  setToolTip(label);
  update();
}

QSize RecentCard::sizeHint() const {
  const int text = lineHeight(recentNameFont()) + 2 + lineHeight(cardSubtitleFont());
  // With padding 12, a thumbnail taller than the two lines gives 24 + 38 = 62.
  return QSize(240, std::max(44, 2 * padding() + std::max(thumbnailPoints, text)));
}

QSize RecentCard::minimumSizeHint() const { return QSize(120, sizeHint().height()); }

void RecentCard::showEvent(QShowEvent* event) {
  HomeCardButton::showEvent(event);
  // askQueued_ keeps a card that is shown, hidden and shown again within one turn from queueing a
  // second request.
  if (requested_ || askQueued_) return;
  askQueued_ = true;
  // With `this` as its context, the call is dropped if the card is destroyed first.
  QTimer::singleShot(0, this, [this] {
    askQueued_ = false;
    // A card hidden in the meantime asks for nothing. askQueued_ is already cleared, so its next
    // showing queues the request again.
    if (isVisible()) requestThumbnail();
  });
}

void RecentCard::hideEvent(QHideEvent* event) {
  HomeCardButton::hideEvent(event);
  // Once the picture has come, requested_ stays true, so later showings neither ask again nor lose
  // it.
  if (!requested_ || delivered_) return;
  // A picture already being made is still kept, and found at once when asked for again.
  if (cancel_) cancel_->store(true);
  cancel_.reset();
  // Lets the next showEvent ask anew, with a fresh cancel flag.
  requested_ = false;
}

void RecentCard::requestThumbnail() {
  if (requested_) return;
  requested_ = true;
  cancel_ = RecentThumbnails::load(this, path_, QSizeF(thumbnailPoints, thumbnailPoints),
                                   [this](const QImage& image) {
                                     // Set whatever the image is: a null one leaves the symbol in
                                     // place and is not asked for again.
                                     delivered_ = true;
                                     thumbnail_ = image;
                                     update();
                                   });
}

void RecentCard::paintContent(QPainter& painter, const QRect& content) {
  const int side = thumbnailPoints;
  const QRect box = leading(content, 0, middleTop(content, side), side, side);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(box), 11, 11);
  painter.setPen(Qt::NoPen);
  painter.fillPath(shape, token(TYColor::Token::mint));
  if (!thumbnail_.isNull()) {
    // Filled, not fitted: the middle square of the page.
    const int crop = std::min(thumbnail_.width(), thumbnail_.height());
    // A 76 by 100 picture gives a crop of 76, taken from (0, 12).
    const QRect source((thumbnail_.width() - crop) / 2, (thumbnail_.height() - crop) / 2, crop,
                       crop);
    painter.save();
    painter.setClipPath(shape);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(box), thumbnail_, source);
    // Ends the clip before the edge is drawn, so that it does not cut into the stroke.
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(token(TYColor::Token::border), 1));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 10.5, 10.5);
  } else {
    const QPixmap& glyph =
        symbol_.pixmap(16, token(TYColor::Token::primaryInk), devicePixelRatioF());
    painter.drawPixmap(centredIn(box, 16), glyph);
  }

  // Clamped because a card squeezed below its minimum could leave less than nothing for the texts.
  const int width = std::max(0, content.width() - side - 11 - 4);
  const QRect texts = leading(content, side + 11, content.top(), width, content.height());
  const int height = lineHeight(recentNameFont()) + 2 + lineHeight(cardSubtitleFont());
  const int top = middleTop(content, height);
  const Qt::Alignment alignment = leadingAlignment();
  // Eliding the name in the middle keeps its beginning and its end; the folder below loses its
  // left part and keeps the end.
  const QString name = userText(
      QFontMetrics(recentNameFont()).elidedText(recentDisplayName(path_), Qt::ElideMiddle, width));
  const QString folder = userText(
      QFontMetrics(cardSubtitleFont()).elidedText(recentFolderName(path_), Qt::ElideLeft, width));
  const int next = paintLines(painter, texts, top, {name}, recentNameFont(),
                              token(TYColor::Token::textDefault), alignment);
  paintLines(painter, texts, next + 2, {folder}, cardSubtitleFont(),
             token(TYColor::Token::textMuted), alignment);
}

// ---- grid ----

ColumnGridLayout::ColumnGridLayout(int minColumnWidth, int spacing, QWidget* parent, bool fill)
    : QLayout(parent), minColumnWidth_(minColumnWidth), gap_(spacing), fill_(fill) {
  setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items only. The widgets they stand for belong to their parent widget.
ColumnGridLayout::~ColumnGridLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

int ColumnGridLayout::columnsFor(int width) const {
  // n columns need n * min + (n - 1) * gap pixels, which adding one gap turns into a plain
  // division. With 210 and 12, a width of 1100 gives 1112 / 222 = 5 columns, and 1097 gives 4.
  // There is always at least one.
  return std::max(1, (width + gap_) / (minColumnWidth_ + gap_));
}

void ColumnGridLayout::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

QLayoutItem* ColumnGridLayout::takeAt(int index) {
  // The null past the end is what stops the loops that empty the grid with takeAt(0). An item that
  // is returned belongs to the caller.
  if (index < 0 || index >= items_.size()) return nullptr;
  QLayoutItem* item = items_.takeAt(index);
  invalidate();
  return item;
}

// One routine both measures and places, so the height reported always matches the rows laid out.
// Without `apply` no item is moved. The result includes the margins.
int ColumnGridLayout::arrange(const QRect& rect, bool apply) const {
  const QMargins margins = contentsMargins();
  const QRect area = rect.marginsRemoved(margins);
  QList<QLayoutItem*> shown;
  for (QLayoutItem* item : items_) {
    // Items of hidden widgets count as empty and leave no hole in the grid.
    if (!item->isEmpty()) shown.append(item);
  }
  int columns = columnsFor(area.width());
  // Three cards on 1100 pixels, with a minimum of 240 and a gap of 12, have room for 4 columns but
  // use 3, each (1100 - 24) / 3 = 358.67 wide.
  if (fill_ && !shown.isEmpty()) columns = std::min<int>(columns, int(shown.size()));
  const double columnWidth = std::max(1.0, double(area.width() - (columns - 1) * gap_) / columns);
  const Qt::LayoutDirection direction =
      parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
  int top = area.top();
  for (qsizetype first = 0; first < shown.size(); first += columns) {
    const qsizetype last = std::min<qsizetype>(first + columns, shown.size());
    int rowHeight = 0;
    for (qsizetype i = first; i < last; ++i) {
      QLayoutItem* item = shown[i];
      // The width is cut down to whole pixels, never wider than the cell the card gets, so wrapped
      // text is not measured too short.
      const int height = item->hasHeightForWidth() ? item->heightForWidth(int(columnWidth))
                                                   : item->sizeHint().height();
      rowHeight = std::max({rowHeight, height, item->minimumSize().height()});
    }
    if (apply) {
      for (qsizetype i = first; i < last; ++i) {
        const int column = int(i - first);
        // Both edges are rounded from the exact position, so that rounding does not add up across
        // the row. Columns of 358.67 run 0 to 359, 371 to 729 and 741 to 1100, ending exactly at
        // the edge.
        const int left = area.left() + int(std::lround(column * (columnWidth + gap_)));
        const int right =
            area.left() + int(std::lround(column * (columnWidth + gap_) + columnWidth));
        const QRect cell(left, top, right - left, rowHeight);
        // Cells are computed left to right and mirrored within the area when the direction is
        // right to left.
        shown[i]->setGeometry(QStyle::visualRect(direction, area, cell));
      }
    }
    top += rowHeight + gap_;
  }
  // The loop adds a gap after the last row too. An empty grid added none and keeps a height of
  // just its margins.
  if (!shown.isEmpty()) top -= gap_;
  return top - area.top() + margins.top() + margins.bottom();
}

int ColumnGridLayout::heightForWidth(int width) const {
  return arrange(QRect(0, 0, width, 0), false);
}

QSize ColumnGridLayout::sizeHint() const {
  const QMargins margins = contentsMargins();
  const int width = minColumnWidth_ + margins.left() + margins.right();
  return QSize(width, heightForWidth(width));
}

QSize ColumnGridLayout::minimumSize() const {
  const QMargins margins = contentsMargins();
  // May be less than minColumnWidth_: a single column is allowed to shrink to 120 pixels rather
  // than force the window wider.
  return QSize(std::min(minColumnWidth_, 120) + margins.left() + margins.right(), 0);
}

void ColumnGridLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

}  // namespace tessary
