/*
 * Builds and paints the click target for choosing a file and the row shown for a chosen one. The
 * zone is one button: its disc, texts and pill are child widgets that let the mouse through, while
 * the surface, dashed border and pressed wash are painted beneath them from the button's own
 * state. The row is laid out once, in its constructor, from a path, an optional position and an
 * optional removal callback. The size text keeps just the path and asks humanSize again at each
 * paint. The colours painted here are looked up while painting, so a repaint is enough to follow a
 * new scheme.
 */
#include "Tools/FileWidgets.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

#include "Localization/L10n.h"
#include "Tools/Symbols.h"

namespace tessary {

namespace {

// A widget drawn by a function, of a fixed size.
class Painted : public QWidget {
 public:
  // `paint` runs on later paint events, after the code that made the widget has returned, so
  // whatever it captures must be held by value or outlive the widget. It gets an antialiased
  // painter and the full widget rectangle.
  Painted(QSize size, std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
      : QWidget(parent), paint_(std::move(paint)) {
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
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
  // The sample reserves room for a size such as "999.9 MB" in the same tabular font. It is a hint,
  // not a limit: the expanding policy lets the row give the text more width.
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("000.0 MB")), metrics.height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(tokenColor(ColorToken::textSubtle));
    painter.drawText(rect(), int(Qt::AlignVCenter | Qt::AlignLeading),
                     SelectedFileRow::humanSize(path_));
  }

 private:
  QString path_;
};

}  // namespace

// ---- FileDropZone ----

FileDropZone::FileDropZone(const QString& title, const QString& subtitle,
                           const QString& buttonLabel, QWidget* parent)
    : QAbstractButton(parent) {
  setAcceptDrops(false);
  setCursor(Qt::PointingHandCursor);
  // Tab only, not click: choosing with the mouse does not take the focus, so the primary-coloured
  // border marks focus that came from the keyboard.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(title);
  setAccessibleDescription(subtitle);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 24);
  content_ = new QWidget(this);
  // The whole subtree lets mouse events through, so a press on a label or the pill lands on the
  // button itself, whatever those widgets would do with the mouse.
  content_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
  auto* pill = new RoundedBox({ColorToken::primaryInk, std::nullopt, -1}, content_);
  auto* pillLayout = new QHBoxLayout(pill);
  pillLayout->setContentsMargins(20, 8, 20, 8);
  pillLayout->addWidget(
      makeLabel(buttonLabel, TYFont::system(13, QFont::Bold), ColorToken::primaryForeground, pill));
  column->addWidget(pill, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

// The layout's hint includes its margins: at least 180 for the content plus 24 above and below, so
// the zone is never less than 228 high by its hint. The fixed vertical policy then keeps it at
// that height.
QSize FileDropZone::sizeHint() const { return layout()->totalSizeHint(); }

void FileDropZone::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds = rect();
  painter.fillPath(roundedPath(bounds, 20), tokenColor(ColorToken::surface));
  QPen pen(tokenColor(hasFocus() ? ColorToken::primary : ColorToken::dropBorder), 2);
  pen.setDashPattern({3, 3});  // in pen widths: 6 on, 6 off
  painter.setPen(pen);
  // The pen is 2 wide and centred on its path, so the path moves in by 1 to keep the stroke inside
  // the widget; the radius drops from 20 to 19 to stay parallel with the filled shape.
  painter.drawPath(roundedPath(bounds.adjusted(1, 1, -1, -1), 19));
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
    // `index` counts from 0, so index 0 shows "1". The text is copied into the painting function
    // because that runs after this constructor has ended.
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
  auto* nameText =
      new ElidedLabel(name, TYFont::system(12, QFont::Medium), ColorToken::textDefault, this);
  nameText->setObjectName(QStringLiteral("fileName"));
  column->addWidget(nameText);
  column->addWidget(new FileSizeText(path, this));
  // The stretch gives the name and size all the spare width, so the badge, icon and remove button
  // keep their sizes and a long name is elided.
  row->addLayout(column, 1);

  if (onRemove) {
    auto* remove = new SymbolButton(QStringLiteral("xmark"), symbolPixels(10), 28,
                                    ColorToken::textMuted, this);
    remove->setToolTip(L("file.removeNamed", name));
    remove->setAccessibleName(L("file.removeNamed", name));
    // The callback is moved into the connection, so it must not be used below this point. The row
    // is the connection's context: when the row is destroyed, the callback goes with it.
    connect(remove, &QAbstractButton::clicked, this,
            [onRemove = std::move(onRemove)] { onRemove(); });
    row->addWidget(remove);
    // Stays null for a row made without `onRemove`, so users of removeButton() must expect null.
    remove_ = remove;
  }
}

// A missing path or a directory counts as 0 bytes. Units are decimal, with one fractional digit in
// the interface's locale: 1,500,000 bytes is 1.5 MB, not 1.4 MiB.
QString SelectedFileRow::humanSize(const QString& path) {
  const QFileInfo info(path);
  const qint64 bytes = info.isFile() ? info.size() : 0;
  return L10n::shared().locale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

}  // namespace tessary
