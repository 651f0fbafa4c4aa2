/*
 * Builds, paints and drives the shared widgets of the tool screens: header, drop zone, file rows,
 * options panel, run button, result banner, privacy badge and small form controls. Painted colours
 * are looked up from tokens while painting, and label colours are renewed by a RoleTint child
 * after palette changes. The run button and the banner can follow a DocumentModel: on its changed
 * signal each reads statusMessage and updates itself if the state differs. The banner also passes
 * new successes and failures to the Announcer, which speaks them in the current window.
 */
#include "Tools/ToolChrome.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>

#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/Announcer.h"

namespace tessary {
namespace {

QColor tokenColor(ColorToken token, qreal opacity = 1.0) {
  QColor color = TYColor::color(token);
  // Scales the token's own alpha instead of replacing it, so a colour that is already translucent
  // stays so at opacity 1.
  color.setAlphaF(color.alphaF() * opacity);
  return color;
}

std::function<QColor()> tokenFunction(ColorToken token, qreal opacity = 1.0) {
  // Token and opacity are captured by value, so the function can be stored in a widget long after
  // the caller has returned.
  return [token, opacity] { return tokenColor(token, opacity); };
}

// Re-applies tokens to palette roles of a widget whenever its palette is replaced.
class RoleTint : public QObject {
 public:
  // Being a child of the widget, this object dies with it, and widget_ cannot outlive its target
  // while the filter is in use.
  explicit RoleTint(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
  }
  void set(QPalette::ColorRole role, ColorToken token, qreal opacity) {
    // A second call for the same role replaces the earlier token and opacity, so tinting again is
    // how a label changes colour.
    tokens_[role] = {token, opacity};
    apply();
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
      apply();
    // The event is watched, not consumed: the widget still has to handle its own palette change.
    return false;
  }

 private:
  void apply() {
    QPalette palette = widget_->palette();
    bool same = true;
    for (const auto& [role, tint] : tokens_)
      same = same && palette.color(role) == tokenColor(tint.first, tint.second);
    // Writing the palette below sends a new PaletteChange through eventFilter and back into this
    // method. The second pass finds the colours equal and stops here; without this test the two
    // would call each other without end.
    if (same) return;
    for (const auto& [role, tint] : tokens_) {
      const QColor color = tokenColor(tint.first, tint.second);
      // The same colour goes to all three groups, so a label keeps its tint in an inactive window
      // and when disabled.
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    }
    widget_->setPalette(palette);
  }

  QWidget* widget_;
  std::map<QPalette::ColorRole, std::pair<ColorToken, qreal>> tokens_;
};

RoleTint* roleTint(QWidget* widget) {
  // Only direct children are looked at, which is enough because the constructor makes the widget
  // the parent. The cast is dynamic_cast since the class has no Q_OBJECT for qobject_cast to use.
  for (QObject* child : widget->children()) {
    if (auto* existing = dynamic_cast<RoleTint*>(child)) return existing;
  }
  return new RoleTint(widget);
}

QPainterPath roundedPath(const QRectF& rect, qreal radius) {
  // A negative radius asks for a capsule: a box of 120 by 30 gets a radius of 15, half its shorter
  // side.
  const qreal r = radius < 0 ? std::min(rect.width(), rect.height()) / 2 : radius;
  QPainterPath path;
  path.addRoundedRect(rect, r, r);
  return path;
}

// A widget drawn by a function, of a fixed size.
class Painted : public QWidget {
 public:
  Painted(QSize size, std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
      : QWidget(parent), paint_(std::move(paint)) {
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The function runs on each repaint, so whatever it captures must live as long as the widget.
    paint_(painter, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> paint_;
};

// The size of a file, read when drawn: the file may change or go while the row is shown.
class FileSizeText : public QWidget {
 public:
  FileSizeText(QString path, QWidget* parent) : QWidget(parent), path_(std::move(path)) {
    setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  // The width comes from a sample text, not from the file, so the layout needs no file access and
  // does not shift when the size changes.
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("000.0 MB")), metrics.height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(tokenColor(ColorToken::textSubtle));
    // Asks the file system on each repaint. Nothing watches the file, so a new size shows at the
    // next repaint.
    painter.drawText(rect(), int(Qt::AlignVCenter | Qt::AlignLeading),
                     SelectedFileRow::humanSize(path_));
  }

 private:
  QString path_;
};

// Scale of the desktop's text size against the usual 10 points.
qreal textSizeScale() {
  // A font has its size in points or in pixels, and the other getter returns -1. 12 points give
  // 1.2; 16 pixels count as 12 points at 96 dots per inch and give 1.2 as well. With neither, the
  // scale stays 1.
  const QFont font = QApplication::font();
  if (font.pointSizeF() > 0) return font.pointSizeF() / 10.0;
  if (font.pixelSize() > 0) return font.pixelSize() / (10.0 * 96 / 72);
  return 1.0;
}

class HeadingAccessible : public QAccessibleWidget {
 public:
  explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
  QString text(QAccessible::Text kind) const override {
    // Answers the name with the label's present text, so a later setText is heard without further
    // work. Other kinds of text go to the base class.
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* headingAccessible(const QString& key, QObject* object) {
  // The key is the class name as the meta-object gives it, namespace included, so renaming the
  // class or moving it means changing this string. Null tells Qt to ask the next factory.
  if (key != QLatin1String("tessary::HeadingLabel")) return nullptr;
  return new HeadingAccessible(static_cast<QLabel*>(object));
}

}  // namespace

// ---- small pieces ----

HeadingLabel::HeadingLabel(const QString& text, const QFont& font, ColorToken token,
                           QWidget* parent)
    : QLabel(text, parent) {
  // A static local is initialised once, so the factory is installed with the first heading and not
  // again for each later one.
  static const bool installed = [] {
    QAccessible::installFactory(headingAccessible);
    return true;
  }();
  (void)installed;
  // Plain text shows characters such as < as they are, where automatic detection could take them
  // for markup.
  setTextFormat(Qt::PlainText);
  setFont(font);
  tintText(this, token);
}

void tintText(QWidget* widget, ColorToken token, qreal opacity) {
  RoleTint* tint = roleTint(widget);
  // Both roles are set because widgets draw their text with one or the other: labels use
  // WindowText, editors use Text.
  tint->set(QPalette::WindowText, token, opacity);
  tint->set(QPalette::Text, token, opacity);
}

void tintRole(QWidget* widget, QPalette::ColorRole role, ColorToken token, qreal opacity) {
  roleTint(widget)->set(role, token, opacity);
}

QString inReadingDirection(const QString& text, Qt::LayoutDirection direction) {
  // A text that already reads right to left needs no mark, and an empty one must stay empty.
  if (direction != Qt::RightToLeft || text.isEmpty() || text.isRightToLeft()) return text;
  // The mark is invisible but is a strong right-to-left character, so it decides the direction of
  // a text whose first letter is Latin.
  return QChar(0x200F) + text;
}

QLabel* makeLabel(const QString& text, const QFont& font, ColorToken token, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  tintText(label, token);
  // With a parent the label belongs to it; without one the caller owns the label until a layout or
  // parent takes it.
  return label;
}

SymbolView::SymbolView(QString symbol, int size, ColorToken tint, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), size_(size), tint_(tokenFunction(tint)) {
  setFixedSize(size, size);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(const QString& symbol) {
  // Setting the same symbol again costs no repaint, so callers may set it on each state change.
  if (symbol_ == symbol) return;
  symbol_ = symbol;
  update();
}

void SymbolView::setTint(ColorToken tint) { setTint(tokenFunction(tint)); }

void SymbolView::setTint(std::function<QColor()> tint) {
  // Unlike the other setters this one repaints without comparing, since two functions cannot be
  // compared. The function must not be empty, because paintEvent calls it.
  tint_ = std::move(tint);
  update();
}

void SymbolView::setRotation(qreal degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  update();
}

void SymbolView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap pixmap = TYIcon::pixmap(symbol_, size_, tint_(), devicePixelRatioF());
  // The origin moves to the middle so that mirroring and turning happen about the centre; the
  // pixmap is then placed half its size up and to the left.
  painter.translate(width() / 2.0, height() / 2.0);
  // Pointing forward means pointing left in a right-to-left layout.
  if (layoutDirection() == Qt::RightToLeft && symbol_.contains(QLatin1String("forward")))
    painter.scale(-1, 1);
  // Called after the mirroring but applied to the drawing before it. A forward arrow turned by 90
  // degrees points down in either layout direction.
  painter.rotate(rotation_);
  painter.drawPixmap(QPointF(-size_ / 2.0, -size_ / 2.0), pixmap);
}

SymbolButton::SymbolButton(QString symbol, int symbolSize, int extent, ColorToken tint,
                           QWidget* parent)
    : QAbstractButton(parent),
      symbol_(std::move(symbol)),
      symbolSize_(symbolSize),
      extent_(extent),
      tint_(tint) {
  setFixedSize(extent, extent);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the button but a click does not focus it, so using the mouse leaves the focus
  // where the user was working.
  setFocusPolicy(Qt::TabFocus);
}

void SymbolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (hasFocus()) {
    // Drawn 2 pixels in from the edge with a 1.5-pixel pen, so no part of the ring is cut off by
    // the widget's bounds.
    painter.setPen(QPen(tokenColor(ColorToken::primary), 1.5));
    painter.drawPath(roundedPath(QRectF(rect()).adjusted(2, 2, -2, -2), 8));
  }
  // A button that cannot act now is faded, as the text buttons are.
  const QColor tint = tokenColor(tint_, !isEnabled() ? 0.35 : isDown() ? 0.6 : 1.0);
  // The colour passed in already carries the fading: disabled is tested before pressed, so a
  // disabled button is at 0.35 whatever its pressed state.
  const QPixmap pixmap = TYIcon::pixmap(symbol_, symbolSize_, tint, devicePixelRatioF());
  painter.drawPixmap(QPointF((width() - symbolSize_) / 2.0, (height() - symbolSize_) / 2.0),
                     pixmap);
}

IconDisc::IconDisc(QString symbol, int diameter, int symbolSize, std::function<QColor()> fill,
                   std::function<QColor()> tint, QWidget* parent)
    : QWidget(parent),
      symbol_(std::move(symbol)),
      diameter_(diameter),
      symbolSize_(symbolSize),
      fill_(std::move(fill)),
      tint_(std::move(tint)) {
  setFixedSize(diameter, diameter);
  // The disc is decoration. Inside a clickable parent, clicks on it have to reach that parent.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconDisc::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a pen the fill alone makes the circle, so no outline in another colour shows around
  // it.
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill_());
  painter.drawEllipse(rect());
  const QPixmap pixmap = TYIcon::pixmap(symbol_, symbolSize_, tint_(), devicePixelRatioF());
  painter.drawPixmap(QPointF((width() - symbolSize_) / 2.0, (height() - symbolSize_) / 2.0),
                     pixmap);
}

Divider::Divider(int leadingIndent, QWidget* parent) : QWidget(parent), indent_(leadingIndent) {
  setFixedHeight(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect line = rect();
  // The indent belongs to the side where reading starts. At a width of 100 and an indent of 16 the
  // line covers pixels 16 to 99 from left to right, and 0 to 83 the other way. The extra 1 is
  // there because QRect's right edge is its last pixel, not the one after it.
  if (layoutDirection() == Qt::LeftToRight)
    line.setLeft(indent_);
  else
    line.setRight(width() - 1 - indent_);
  painter.fillRect(line, tokenColor(ColorToken::border));
}

RoundedBox::RoundedBox(Look look, QWidget* parent) : QWidget(parent), look_(look) {}

void RoundedBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds = rect();
  // The fill covers the full bounds and the stroke is laid over its rim, so no gap can open
  // between them.
  painter.fillPath(roundedPath(bounds, look_.radius), tokenColor(look_.fill));
  if (!look_.stroke) return;
  // An inner stroke: drawn inside the shape, so the box never grows.
  const qreal half = look_.strokeWidth / 2;
  QPen pen(tokenColor(*look_.stroke), look_.strokeWidth);
  // Dash lengths are counted in pen widths. Dividing by the width keeps dashes and gaps at 6
  // pixels: a 2-pixel stroke gets 3 and 3.
  if (look_.dashed) pen.setDashPattern({6 / look_.strokeWidth, 6 / look_.strokeWidth});
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so the path moves in by half the stroke and its radius shrinks as
  // much: radius 11 with a 1-pixel stroke becomes 10.5 on a path inset by 0.5. For a capsule -1 is
  // passed on, so that the radius is worked out anew from the smaller rectangle.
  painter.drawPath(roundedPath(bounds.adjusted(half, half, -half, -half),
                               look_.radius < 0 ? -1 : std::max<qreal>(0, look_.radius - half)));
}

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
  // Read once, after the parent has been given, because a child takes its direction from its
  // parent. The mark put into the texts belongs to this direction and is not renewed here if the
  // direction changes later.
  const Qt::LayoutDirection direction = layoutDirection();
  title_ = makeLabel(inReadingDirection(L(titleKey(tool)), direction),
                     TYFont::display(20, QFont::Bold), ColorToken::textDefault, this);
  // Wrapping lets a long translation grow downwards instead of forcing the window wider.
  title_->setWordWrap(true);
  subtitle_ = makeLabel(inReadingDirection(L(subtitleKey(tool)), direction), TYFont::system(12),
                        ColorToken::textMuted, this);
  subtitle_->setWordWrap(true);
  column->addWidget(title_);
  column->addWidget(subtitle_);
  row->addLayout(column, 1);
}

// ---- FileDropZone ----

FileDropZone::FileDropZone(const QString& title, const QString& subtitle,
                           const QString& buttonLabel, QWidget* parent)
    : QAbstractButton(parent) {
  // The zone refuses drops itself, so a file dragged over it is offered to the nearest ancestor
  // that accepts them. Clicks are the zone's own business.
  setAcceptDrops(false);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // The button has no text of its own, as its words stand in child labels. A screen reader gets
  // them from here.
  setAccessibleName(title);
  setAccessibleDescription(subtitle);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 24);
  content_ = new QWidget(this);
  // This covers the children as well: a press on the icon, a label or the pill counts as a press
  // on the zone.
  content_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // With the 24-pixel margins above and below, the zone asks for at least 228 pixels of height.
  content_->setMinimumHeight(180);
  outer->addWidget(content_);

  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addStretch(1);
  column->addWidget(new IconDisc(QStringLiteral("arrow.up.doc"), 52, symbolPixels(22),
                                 tokenFunction(ColorToken::mint),
                                 tokenFunction(ColorToken::primaryInk), content_),
                    0, Qt::AlignHCenter);
  const Qt::LayoutDirection direction = layoutDirection();
  auto* titleLabel = makeLabel(inReadingDirection(title, direction),
                               TYFont::display(16, QFont::Bold), ColorToken::textDefault, content_);
  auto* subtitleLabel = makeLabel(inReadingDirection(subtitle, direction), TYFont::system(12),
                                  ColorToken::textMuted, content_);
  for (QLabel* label : {titleLabel, subtitleLabel}) {
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  column->addSpacing(4);
  // It looks like a button but is a plain box. Clicks pass through it to the zone, and there is a
  // single stop for the Tab key.
  auto* pill = new RoundedBox({ColorToken::primaryInk, std::nullopt, -1}, content_);
  auto* pillLayout = new QHBoxLayout(pill);
  pillLayout->setContentsMargins(20, 8, 20, 8);
  pillLayout->addWidget(
      makeLabel(buttonLabel, TYFont::system(13, QFont::Bold), ColorToken::primaryForeground, pill));
  column->addWidget(pill, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

// Takes the size from the layout with its margins, so that the labels and the pill decide it.
QSize FileDropZone::sizeHint() const { return layout()->totalSizeHint(); }

void FileDropZone::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds = rect();
  painter.fillPath(roundedPath(bounds, 20), tokenColor(ColorToken::surface));
  // The 2-pixel pen lies on a path inset by 1, with radius 19 instead of 20, and so stays inside
  // the filled shape. Focus shows as a change of the border's colour, not as a second ring.
  QPen pen(tokenColor(hasFocus() ? ColorToken::primary : ColorToken::dropBorder), 2);
  pen.setDashPattern({3, 3});  // in pen widths: 6 on, 6 off
  painter.setPen(pen);
  painter.drawPath(roundedPath(bounds.adjusted(1, 1, -1, -1), 19));
  // Laid over the surface at half strength. The child widgets are painted after their parent, so
  // the texts stay clear of it.
  if (isDown()) painter.fillPath(roundedPath(bounds, 20), tokenColor(ColorToken::mint, 0.5));
}

// ---- SelectedFileRow ----

SelectedFileRow::SelectedFileRow(const QString& path, std::optional<int> index,
                                 std::function<void()> onRemove, QWidget* parent)
    : RoundedBox({ColorToken::surface, ColorToken::border, 11}, parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 8, 8, 8);
  row->setSpacing(10);
  if (index) {
    // The index counts from 0 and the badge from 1, so index 0 shows "1". Without an index the row
    // has no badge at all.
    const QString number = QString::number(*index + 1);
    auto* badge = new Painted(
        {20, 20},
        [number](QPainter& painter, const QRect& rect) {
          painter.setPen(Qt::NoPen);
          painter.setBrush(tokenColor(ColorToken::primaryInk));
          painter.drawEllipse(rect);
          painter.setPen(tokenColor(ColorToken::primaryForeground));
          painter.setFont(TYFont::system(11, QFont::Bold, TYFont::Design::tabular));
          painter.drawText(rect, Qt::AlignCenter, number);
        },
        this);
    badge->setObjectName(QStringLiteral("positionBadge"));
    badge->setAccessibleName(number);
    row->addWidget(badge);
  }
  auto* fileIcon = new RoundedBox({ColorToken::mint, std::nullopt, 6}, this);
  fileIcon->setFixedSize(30, 30);
  auto* iconLayout = new QHBoxLayout(fileIcon);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  iconLayout->addWidget(new SymbolView(QStringLiteral("doc.text"), symbolPixels(13),
                                       ColorToken::primaryInk, fileIcon),
                        0, Qt::AlignCenter);
  row->addWidget(fileIcon);

  const QString name = QFileInfo(path).fileName();
  auto* column = new QVBoxLayout;
  column->setSpacing(1);
  // The name takes the middle cut when the row is narrow, which keeps the start of the name and
  // its extension in view.
  auto* nameText =
      new ElidedLabel(name, TYFont::system(12, QFont::Medium), ColorToken::textDefault, this);
  nameText->setObjectName(QStringLiteral("fileName"));
  column->addWidget(nameText);
  column->addWidget(new FileSizeText(path, this));
  row->addLayout(column, 1);

  // An empty function means the file cannot be removed, and then no button is made.
  if (onRemove) {
    auto* remove = new SymbolButton(QStringLiteral("xmark"), symbolPixels(10), 28,
                                    ColorToken::textMuted, this);
    remove->setToolTip(L("file.removeNamed", name));
    remove->setAccessibleName(L("file.removeNamed", name));
    // The callback is moved into the connection and must not be used afterwards. With the row as
    // context, the connection ends when the row is destroyed.
    connect(remove, &QAbstractButton::clicked, this,
            [onRemove = std::move(onRemove)] { onRemove(); });
    row->addWidget(remove);
    remove_ = remove;
  }
}

QString SelectedFileRow::humanSize(const QString& path) {
  const QFileInfo info(path);
  // A missing file or a folder counts as 0 bytes, so a row whose file has gone still draws.
  const qint64 bytes = info.isFile() ? info.size() : 0;
  // SI units count in thousands: 1,500,000 bytes is 1.5 MB. The decimal sign comes from the
  // interface's locale.
  return L10n::shared().locale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// ---- OptionsPanel ----

OptionsPanel::OptionsPanel(const QString& title, QWidget* content, QWidget* parent)
    : RoundedBox({ColorToken::surface, ColorToken::border, 14}, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  auto* titleLabel =
      makeLabel(title, TYFont::display(15, QFont::Bold), ColorToken::textDefault, this);
  titleLabel->setWordWrap(true);
  column->addWidget(titleLabel);
  // Adding the content to the layout makes it a child of the panel, which then deletes it. Null
  // gives a panel with its title alone.
  if (content) column->addWidget(content);
}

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
  // Each tick turns the arc by 30 degrees, so twelve ticks, or 960 milliseconds, make a full turn.
  // The timer is started and stopped in refresh.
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
  // The new title may need another width, so the layout is told before the button is refreshed.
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

// A second reason to be disabled, kept apart from the running state: refresh enables the button
// when neither holds, so ending a run does not undo the caller's choice.
void PrimaryActionButton::setDisabledByCaller(bool disabled) {
  if (disabledByCaller_ == disabled) return;
  disabledByCaller_ = disabled;
  refresh();
}

void PrimaryActionButton::follow(DocumentModel* doc) {
  // The old connection goes first. Otherwise a second call would leave the button listening to
  // both documents.
  disconnect(followConnection_);
  followed_ = doc;
  if (doc) {
    followConnection_ = connect(doc, &DocumentModel::changed, this,
                                [this] { setState(followed_->statusMessage()); });
  }
  // Takes over the present state at once, since the signal reports later changes only. Without a
  // document the button returns to idle.
  setState(doc ? doc->statusMessage() : ToolRunState::idle());
}

void PrimaryActionButton::refresh() {
  const bool enabled = !disabledByCaller_ && !isShowingSpinner();
  // Disabling the focused button hands the focus on to the next control, where the next key
  // press would land; it comes back when the run ends, unless the user has moved it since.
  const bool hadFocus = !enabled && hasFocus();
  // Must come after the focus has been read: Qt moves the focus away while disabling, and hasFocus
  // would then say false.
  setEnabled(enabled);
  if (hadFocus) {
    regainFocus_ = true;
    // Remembers where Qt put the focus. If it is still there when the button is enabled again, the
    // user has not moved it and it may be taken back.
    focusHandedTo_ = QApplication::focusWidget();
  }
  if (enabled && regainFocus_) {
    // Cleared whether or not the focus returns, so one run gives one attempt and a later refresh
    // cannot pull the focus away from the user.
    regainFocus_ = false;
    if (QApplication::focusWidget() == focusHandedTo_.data()) setFocus(Qt::OtherFocusReason);
  }
  // The spoken name follows the visible text, so a screen reader finds the processing title while
  // the run lasts.
  setAccessibleName(shownTitle());
  if (isShowingSpinner())
    spinnerTimer_->start();
  else
    spinnerTimer_->stop();
  // The processing title and the spinner need a different width from the idle title, so the size
  // hint has to be asked for again.
  updateGeometry();
  update();
}

void PrimaryActionButton::keyPressEvent(QKeyEvent* event) {
  // QAbstractButton presses on Space but not on Return. Both Return and the keypad's Enter are
  // taken here, and other keys keep their usual handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

QFont PrimaryActionButton::labelFont() const { return TYFont::system(fontSize_, QFont::Bold); }

QSize PrimaryActionButton::sizeHint() const {
  const QFontMetrics metrics(labelFont());
  // Room for the arc and its gap. With a line height of 20 this adds 26 pixels, while paintEvent
  // uses 18 for the arc and 6 for the gap.
  const int spinner = isShowingSpinner() ? metrics.height() + 6 : 0;
  // Two pixels over the advance: fractional glyph widths can round the text past it.
  return {metrics.horizontalAdvance(shownTitle()) + spinner + 34,
          std::max(minHeight_, metrics.height() + 24)};
}

// The button may become narrower than its title, which paintEvent then shortens, but not lower
// than the hint.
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
  // The test is for the caller's disabling, not for isEnabled: a button that is disabled because
  // it is running keeps its normal ink.
  if (disabledByCaller_ && darkScheme()) return tokenColor(ColorToken::textSubtle);
  return tokenColor(ColorToken::primaryForeground);
}

QColor PrimaryActionButton::fillColor() const {
  // Must use the same condition as labelColor and the border in paintEvent, or a grey title could
  // land on a green fill.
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
    // A 1-pixel pen centred half a pixel inside the edge stays within the button, and the radius
    // drops by the same half.
    painter.drawPath(roundedPath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 10.5));
  }
  // Black at an alpha of 40 out of 255 darkens whatever fill is beneath, so pressing needs no
  // colour of its own.
  if (isDown()) painter.fillPath(roundedPath(bounds, 11), QColor(0, 0, 0, 40));
  if (hasFocus()) {
    painter.setPen(QPen(tokenColor(ColorToken::primaryForeground, 0.7), 1.5));
    // The ring keeps 3 pixels from the edge and takes 3 off the radius of 11, so its corners run
    // parallel to the button's.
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
  // Spinner, gap and text are centred as one group, measured with the shortened text. At the
  // hinted width the text has 2 pixels to spare when idle and 4 while the spinner shows, so it is
  // not cut.
  const int total = spinnerSize + gap + metrics.horizontalAdvance(text);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  int x = (width() - total) / 2;
  painter.setFont(font);
  if (isShowingSpinner()) {
    // Right to left, the spinner takes the group's right end and the text starts at x. Otherwise
    // the spinner comes first and x moves past it.
    const QRectF spin(rtl ? x + total - spinnerSize : x, (height() - spinnerSize) / 2.0,
                      spinnerSize, spinnerSize);
    QPen pen(ink, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // drawArc counts in sixteenths of a degree, with positive angles anticlockwise. The negated
    // start makes the arc turn clockwise, and the span of 270 degrees leaves a quarter open.
    painter.drawArc(spin.adjusted(1, 1, -1, -1), -spinnerAngle_ * 16, 270 * 16);
    if (!rtl) x += spinnerSize + gap;
  }
  painter.setPen(ink);
  painter.drawText(QRect(x, 0, metrics.horizontalAdvance(text) + 1, height()),
                   int(Qt::AlignVCenter | Qt::AlignLeft), text);
}

// ---- Announcer ----

namespace {
// The listener sits in a function's static, so it exists from the first use, whatever order static
// objects are initialised in.
std::function<void(const Announcer::Announcement&)>& announcementListener() {
  static std::function<void(const Announcer::Announcement&)> listener;
  return listener;
}

QWidget* announcingWindow() {
  // The active window comes first. With none active, the first visible ordinary window serves;
  // dialogs, popups and tooltips have other window types and are passed over. Null means there is
  // no such window.
  if (QWidget* key = QApplication::activeWindow()) return key;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowType() == Qt::Window) return widget;
  }
  return nullptr;
}
}  // namespace

void Announcer::announce(const QString& text, bool important) {
  // An empty message is dropped before anything happens, so neither the platform announcer nor the
  // listener hears of it.
  if (text.isEmpty()) return;
  const int priority = important ? 90 : 50;
  QObject* target = qApp;
  QWidget* window = announcingWindow();
  if (window) target = window;
  // Said through the interface's one announcer, in the window the user is in.
  platform::Announcer::announce(text, important, window);
  // The listener gets the same text after it has been passed on, with the window as target, or the
  // application object when there is none.
  if (announcementListener()) announcementListener()({target, text, priority});
}

void Announcer::setListener(std::function<void(const Announcement&)> listener) {
  // Replaces the listener that was there; an empty function turns listening off.
  announcementListener() = std::move(listener);
}

// ---- ResultBanner ----

ResultBanner::ResultBanner(const ToolRunState& state, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  symbol_ = new SymbolView(QStringLiteral("checkmark.circle.fill"), symbolPixels(12),
                           ColorToken::successFg, this);
  text_ = makeLabel(QString(), TYFont::system(12, QFont::Medium), ColorToken::successFg, this);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(symbol_, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  // Stored before the first present and without an announcement: a state given at construction is
  // shown, not spoken.
  state_ = state;
  present(state);
}

void ResultBanner::setState(const ToolRunState& state) {
  // The document may signal changes that have nothing to do with the run. Without this test each
  // of them would speak the same result again.
  if (state_ == state) return;
  state_ = state;
  present(state);
  switch (state.kind()) {
    case ToolRunState::Kind::success:
      Announcer::announce(state.text(), false);
      break;
    case ToolRunState::Kind::failure:
      // Failures are sent as important, successes are not.
      Announcer::announce(state.text(), true);
      break;
    case ToolRunState::Kind::idle:
    case ToolRunState::Kind::processing:
      break;
  }
}

void ResultBanner::follow(DocumentModel* doc) {
  // Ends the connection to the former document before the new one is made, so that a banner shows
  // the results of one document.
  disconnect(followConnection_);
  followed_ = doc;
  // What the document shows now was there before the banner: it is not news.
  state_ = doc ? doc->statusMessage() : ToolRunState::idle();
  present(state_);
  if (doc) {
    followConnection_ = connect(doc, &DocumentModel::changed, this,
                                [this] { setState(followed_->statusMessage()); });
  }
}

void ResultBanner::present(const ToolRunState& state) {
  const bool success = state.kind() == ToolRunState::Kind::success;
  const bool failure = state.kind() == ToolRunState::Kind::failure;
  if (success || failure) {
    const ColorToken token = success ? ColorToken::successFg : ColorToken::dangerFg;
    symbol_->setSymbol(success ? QStringLiteral("checkmark.circle.fill")
                               : QStringLiteral("exclamationmark.triangle.fill"));
    symbol_->setTint(token);
    // The label already has a RoleTint, so this swaps its token and the new colour follows later
    // palette changes too.
    tintText(text_, token);
    text_->setText(state.text());
    // An empty message leaves the symbol standing alone, without an empty line beside it.
    text_->setVisible(!state.text().isEmpty());
  }
  // Idle and processing take no space. Showing a banner without a parent would make it a window:
  // one made before its form's layout is shown when it gets its parent.
  if (!(success || failure))
    hide();
  else if (parentWidget())
    show();
}

bool ResultBanner::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Gaining a parent is the moment at which a banner held back by present may be shown. The base
  // class handles the event first, so the new parent is in place.
  if (event->type() == QEvent::ParentChange) present(state_);
  return handled;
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
    // Rounded up, then widened by both margins and 2 spare pixels: an ideal width of 200.3 with no
    // margin gives 203. Rounding down could push the last word onto a second line.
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
  // The label reads rich text, so characters such as & and < in a translation are escaped to
  // appear as written.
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
  // How high the badge must be depends on its width, since the statement wraps. The minimum height
  // follows each resize, and falls again when the badge grows wide enough for one line.
  const int needed = layout()->totalHeightForWidth(width());
  // Setting the minimum can cause another resize. The comparison ends that as soon as the height
  // fits.
  if (needed > 0 && needed != minimumHeight()) setMinimumHeight(needed);
}

// ---- shapes
// --------------------------------------------------------------------------------------

void drawFocusRing(QPainter& painter, const QRectF& shape, qreal radius, bool onPrimaryFill) {
  // Pen, brush and render hints are put back at the end, so the caller can go on drawing with its
  // own.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // On a plain surface the 2-pixel pen at inset 1 runs along the inner edge. On the primary fill
  // the ring moves in to 3 and takes the foreground colour, because primary on primary could
  // hardly be seen.
  const qreal inset = onPrimaryFill ? 3 : 1;
  painter.setPen(
      QPen(tokenColor(onPrimaryFill ? ColorToken::primaryForeground : ColorToken::primary),
           onPrimaryFill ? 1.5 : 2));
  // The radius shrinks with the inset: 11 stays 11 at inset 1 and becomes 9 at inset 3. The floor
  // of 0 covers shapes with small corners.
  painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset),
                          std::max<qreal>(radius - inset + 1, 0),
                          std::max<qreal>(radius - inset + 1, 0));
  painter.restore();
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                 std::optional<QColor> border) {
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // A one-pixel border is drawn inside the shape.
  const QRectF shape = border ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect;
  path.addRoundedRect(shape, radius, radius);
  painter.fillPath(path, fill);
  // The painter is not saved: its pen and antialiasing stay changed, so callers set their own pen
  // afterwards. drawPath would also fill with the current brush, so the painter should come with
  // none.
  if (border) {
    painter.setPen(QPen(*border, 1));
    painter.drawPath(path);
  }
}

// ---- SegmentedChoice ----------------------------------------------------------------------------

namespace {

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
  // Written by SegmentedChoice::setSelected together with the checked state. The two must agree,
  // since one is painted and the other is what screen readers hear.
  bool filled = false;
  QSize sizeHint() const override {
    const QFontMetrics metrics(TYFont::system(12, QFont::Medium));
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 14};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // A click would otherwise toggle the button by itself. Leaving this empty means the click is
  // just reported, and the owner answers with setSelected.
  void nextCheckState() override {}
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (filled) fillRounded(painter, rect(), 11, tokenColor(ColorToken::primaryInk));
    // Tells the ring whether it lies on the filled colour, so that it stands out in both cases.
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
  row->setContentsMargins(3, 3, 3, 3);
  row->setSpacing(4);
  for (int index = 0; index < labels.size(); ++index) {
    auto* segment = new Segment(labels[index], this);
    // Equal shares whatever the texts' lengths.
    row->addWidget(segment, 1);
    segments_.append(segment);
    // Reports the click and leaves the selection alone. A click on the segment already selected is
    // reported too.
    connect(segment, &QAbstractButton::clicked, this, [this, index] { emit chosen(index); });
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SegmentedChoice::setSelected(int index) {
  selected_ = index;
  // Each segment is updated, so the former choice is cleared in the same pass. An index outside
  // the range, such as -1, leaves none selected. No signal is sent, so owners can call this from
  // their chosen handler.
  for (int i = 0; i < segments_.size(); ++i) {
    // The cast holds because the constructor puts nothing but Segment objects into the list.
    auto* segment = static_cast<Segment*>(segments_[i]);
    segment->filled = i == index;
    segment->setChecked(i == index);
    segment->update();
  }
}

// value() gives null for an index out of range instead of failing, so callers check the result.
QAbstractButton* SegmentedChoice::segment(int index) const { return segments_.value(index); }

void SegmentedChoice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The radius of 14 less the 3-pixel margin is the 11 of the segments, which keeps the inner and
  // outer corners parallel.
  fillRounded(painter, rect(), 14, tokenColor(ColorToken::surface2));
}

// ---- CheckboxRow --------------------------------------------------------------------------------

namespace {
constexpr int boxSize = 16;
constexpr int boxGap = 8;
}  // namespace

CheckboxRow::CheckboxRow(const QString& label, QWidget* parent) : QCheckBox(label, parent) {
  setFont(TYFont::system(13));
  setCursor(Qt::PointingHandCursor);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  // The layout must ask heightForWidth, or a wrapped label would be cut to the height of one line.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

namespace {
// The box and the first line of text share this height, and the taller of the two sets it.
int checkboxLineHeight(const QFontMetrics& metrics) { return std::max(boxSize, metrics.height()); }
}  // namespace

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

int CheckboxRow::heightForWidth(int width) const {
  const QFontMetrics metrics(font());
  // 2 pixels narrower than the rectangle paintEvent draws in, so the painted text does not need
  // more lines than were measured. At a width of 200 the text is measured at 174 and drawn in 176.
  // The lower bound of 1 covers widths smaller than the box.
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
  // Centred on the first line: with a line of 20 pixels the 16-pixel box starts at 2 + 2 = 4,
  // however many lines follow.
  QRect box(0, 2 + (line - boxSize) / 2, boxSize, boxSize);
  // Mirrors the box for right-to-left layouts: in a row 200 pixels wide it moves from x = 0 to x =
  // 184. The text rectangle below is mirrored in the same way.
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
    // The ring goes round the box alone, 2 pixels outside it, and not round the whole label.
    painter.drawRoundedRect(QRectF(box).adjusted(-2, -2, 2, 2), 5, 5);
  }
  // Centres the first text line against the box when the font is the smaller: a text height of 14
  // in a line of 16 starts at 3.
  const int top = 2 + (line - metrics.height()) / 2;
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
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(label_, 1);
  row->addWidget(minus_);
  row->addWidget(plus_);
  setFocusPolicy(Qt::StrongFocus);
  // Goes through setValue, so the buttons and the arrow keys share the limits and the signal.
  connect(minus_, &QAbstractButton::clicked, this, [this] { setValue(value_ - step_); });
  connect(plus_, &QAbstractButton::clicked, this, [this] { setValue(value_ + step_); });
  // The arrow keys step from the buttons too; a button would move the focus with them.
  minus_->installEventFilter(this);
  plus_->installEventFilter(this);
  refresh();
}

bool Stepper::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == minus_ || watched == plus_) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left) {
      // The event is handed straight to the stepper and then stopped, so the button does not treat
      // it as a move to its neighbour. Space and Tab still reach the button.
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Stepper::paintEvent(QPaintEvent*) {
  // The ring belongs to focus on the stepper itself; a focused button inside it draws its own.
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor ring = TYColor::color(ColorToken::primary);
  ring.setAlphaF(0.6);
  painter.setPen(QPen(ring, 2));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void Stepper::setValue(int value) {
  // Clamping can leave the grid of steps: with a maximum of 10 and a step of 3, going up from 9
  // gives 10, and going down from there gives 7. The minimum must not exceed the maximum.
  value = std::clamp(value, minimum_, maximum_);
  if (value == value_) return;
  value_ = value;
  refresh();
  // Sent after the label and buttons are up to date, and only for a real change. A step against
  // the limit, or setting the same value, is silent.
  emit valueChanged(value_);
}

void Stepper::keyPressEvent(QKeyEvent* event) {
  // Right raises and Left lowers the value in both layout directions. Keys other than the arrows
  // go on to the base class.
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
  const bool plusFocused = plus_->hasFocus();
  minus_->setEnabled(value_ > minimum_);
  plus_->setEnabled(value_ < maximum_);
  // The focus moves over only if the other button can take it. When minimum and maximum are equal
  // both are disabled, and neither gets it.
  if (minusFocused && !minus_->isEnabled() && plus_->isEnabled()) plus_->setFocus();
  if (plusFocused && !plus_->isEnabled() && minus_->isEnabled()) minus_->setFocus();
  minus_->setAccessibleName(L("stepper.decrease"));
  plus_->setAccessibleName(L("stepper.increase"));
}

// ---- ElidedLabel ----

ElidedLabel::ElidedLabel(QString text, QFont font, ColorToken token, QWidget* parent)
    : QWidget(parent), token_(token) {
  setFont(font);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Goes through the setter so that the accessible name and tooltip are filled from the start.
  setText(std::move(text));
}

void ElidedLabel::setText(QString text) {
  text_ = std::move(text);
  setAccessibleName(text_);
  setToolTip(text_);
  // The size hint depends on the text, so the layout has to ask for it again; the repaint alone
  // would leave the old width.
  updateGeometry();
  update();
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text_), metrics.height()};
}

// A small fixed width lets layouts shrink the line well below its full text, and paintEvent then
// cuts it to what is left.
QSize ElidedLabel::minimumSizeHint() const { return {24, QFontMetrics(font()).height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(tokenColor(token_));
  // Mostly file names: isolated, so that a Latin name keeps its order in a right-to-left line.
  const QString shown = QFontMetrics(font()).elidedText(text_, Qt::ElideMiddle, width());
  // The shortening comes first and userText second, so what userText adds is not lost in the cut.
  // The text is cut anew at each paint, so it follows the width without a resize handler.
  painter.drawText(rect(), int(Qt::AlignVCenter | Qt::AlignLeading), userText(shown));
}

}  // namespace tessary
