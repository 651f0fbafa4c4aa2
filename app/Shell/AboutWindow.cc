#include "Shell/AboutWindow.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Shell/SettingsControls.h"
#include "Window/Scenes.h"
#include "Window/WindowContent.h"

#ifndef TESSARY_VERSION
#define TESSARY_VERSION ""
#endif
#ifndef TESSARY_BUILD
#define TESSARY_BUILD ""
#endif
#ifndef TESSARY_LINK_WEBSITE
#define TESSARY_LINK_WEBSITE ""
#endif
#ifndef TESSARY_LINK_PRIVACY
#define TESSARY_LINK_PRIVACY ""
#endif
#ifndef TESSARY_LINK_TERMS
#define TESSARY_LINK_TERMS ""
#endif
#ifndef TESSARY_LINK_SUPPORT
#define TESSARY_LINK_SUPPORT ""
#endif

namespace tessary {

namespace {

using Token = TYColor::Token;

QColor tone(Token token) { return TYColor::color(token); }

// The window's fixed width, and how far every section below the hero keeps from its sides.
constexpr int kWindowWidth = 520;
constexpr int kSectionInset = 28;
// The width of a section's text between those insets.
constexpr int kSectionTextWidth = kWindowWidth - 2 * kSectionInset;

// The icon preview: the tile, and the room around it that its shadow falls into. The shadow drops
// below the tile, so the room under it is the largest.
constexpr int kTileSize = 112;
constexpr qreal kTileRadius = 24;
constexpr int kShadowRoomSide = 15;
constexpr int kShadowRoomTop = 5;
constexpr int kShadowRoomBottom = 25;

// The hero: its insets, and the gaps between the tile, the name and the description as they
// are seen, from the tile's edge rather than from the edge of the room its shadow takes.
constexpr int kHeroInset = 36;
constexpr int kHeroSpaceAboveTile = 40;
constexpr int kHeroSpaceBelow = 28;
constexpr int kTileToName = 22;
constexpr int kNameToVersion = 4;
constexpr int kVersionToDescription = 14;
constexpr int kDescriptionWidth = 380;

// A fact row: its label column and the gaps beside the label and beside the check mark.
constexpr int kFactLabelWidth = 130;
constexpr int kFactLabelGap = 16;
constexpr int kCheckGap = 6;

QLabel* text(const QString& content, const QFont& font, Token color, qreal spacing = 0) {
  auto* label = new QLabel(content);
  label->setTextFormat(Qt::PlainText);
  QFont shown = font;
  // A cursive script spaced apart loses its joins.
  if (spacing != 0 && !content.isRightToLeft()) {
    shown.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  }
  label->setFont(shown);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, tone(color));
  label->setPalette(palette);
  return label;
}

// A wrapping label of a known width, as tall as its lines; a window of fixed size asks it for
// no more than its hint otherwise.
void wrapAt(QLabel* label, int width) {
  label->setWordWrap(true);
  label->setFixedWidth(width);
  label->setMinimumHeight(label->heightForWidth(width));
}

QFont tabularFace(qreal size, QFont::Weight weight = QFont::Normal) {
  return TYFont::system(size, weight, TYFont::Design::tabular);
}

// The program has no icon file: its preview is drawn from the palette, a page on the accent.
class IconPreview : public QWidget {
 public:
  IconPreview() {
    setFixedSize(kShadowRoomSide + kTileSize + kShadowRoomSide,
                 kShadowRoomTop + kTileSize + kShadowRoomBottom);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(kShadowRoomSide, kShadowRoomTop, kTileSize, kTileSize);
    // The soft shadow under the tile, in the accent.
    for (int step = 6; step >= 1; --step) {
      QColor shadow = tone(Token::primary);
      shadow.setAlphaF(0.35 / 6);
      QPainterPath halo;
      halo.addRoundedRect(tile.translated(0, 10).adjusted(-step * 2, -step, step * 2, step * 2),
                          kTileRadius + step * 2, kTileRadius + step * 2);
      painter.fillPath(halo, shadow);
    }
    QPainterPath shape;
    shape.addRoundedRect(tile, kTileRadius, kTileRadius);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, tone(Token::primary));
    fill.setColorAt(1, tone(Token::primaryInk));
    painter.fillPath(shape, fill);
    const int glyph = 60;
    painter.drawPixmap(
        QRectF(tile.center().x() - glyph / 2.0, tile.center().y() - glyph / 2.0, glyph, glyph),
        TYIcon::pixmap("doc.text", glyph, tone(Token::primaryForeground), devicePixelRatioF()),
        QRectF());
  }
};

// A row of the fact grid: a capitalised label and its value, a line above all but the first.
class SpecRow : public QWidget {
 public:
  SpecRow(const QString& label, const QString& value, bool checked, bool first) : first_(first) {
    setObjectName(first ? "specRowFirst" : "specRow");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 11, 0, 11);
    row->setSpacing(kFactLabelGap);
    // Capitals by the text's own case mapping, the same in every locale.
    auto* name = text(label.toUpper(), tabularFace(10.5, QFont::DemiBold), Token::textSubtle, 0.84);
    name->setObjectName("specLabel");
    name->setContentsMargins(0, 2, 0, 0);
    wrapAt(name, kFactLabelWidth);
    row->addWidget(name, 0, Qt::AlignTop);
    auto* values = new QHBoxLayout;
    values->setSpacing(kCheckGap);
    QLabel* mark = nullptr;
    if (checked) {
      mark = text(L("✓"), TYFont::system(12.5), Token::successFg);
      mark->setObjectName("specCheck");
      values->addWidget(mark, 0, Qt::AlignTop);
    }
    auto* shown = text(value, TYFont::system(12.5), Token::textDefault);
    shown->setObjectName("specValue");
    wrapAt(shown, kSectionTextWidth - kFactLabelWidth - kFactLabelGap -
                      (checked ? mark->sizeHint().width() + kCheckGap : 0));
    values->addWidget(shown, 1);
    row->addLayout(values, 1);
  }
  bool drawsSeparator() const { return !first_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (first_) return;
    QPainter(this).fillRect(QRect(0, 0, width(), 1), tone(Token::border));
  }

 private:
  bool first_;
};

// A tinted strip behind the links.
class Strip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor fill = tone(Token::surface2);
    fill.setAlphaF(0.6);
    QPainter(this).fillRect(rect(), fill);
  }
};

QWidget* link(const char* titleKey, const char* address) {
  const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
  // An address the build left empty or that does not parse shows no link at all.
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return nullptr;
  auto* button = new TextButton(L(titleKey));
  button->setFont(TYFont::system(12, QFont::Medium));
  button->setToolTip(url.toDisplayString());
  QObject::connect(button, &QAbstractButton::clicked, [url] { platform::Desktop::open(url); });
  return button;
}

// Icon, name, version and what the program is.
QWidget* heroSection() {
  auto* hero = new QWidget;
  auto* column = new QVBoxLayout(hero);
  // The preview's own room above the tile is part of the space above it.
  column->setContentsMargins(kHeroInset, kHeroSpaceAboveTile - kShadowRoomTop, kHeroInset,
                             kHeroSpaceBelow);
  column->setSpacing(0);
  column->addWidget(new IconPreview, 0, Qt::AlignHCenter);
  auto* title = new QWidget;
  // The name's two halves read in their own order in every language.
  title->setLayoutDirection(Qt::LeftToRight);
  auto* titleRow = new QHBoxLayout(title);
  // The shadow's room under the tile already parts it from the name: the name moves up into it.
  titleRow->setContentsMargins(0, kTileToName - kShadowRoomBottom, 0, kNameToVersion);
  titleRow->setSpacing(0);
  const QFont titleFont = TYFont::display(24, QFont::DemiBold);
  titleRow->addWidget(text(L("Tess"), titleFont, Token::primaryInk, -0.48));
  titleRow->addWidget(text(L("ary"), titleFont, Token::textDefault, -0.48));
  column->addWidget(title, 0, Qt::AlignHCenter);
  auto* version = text(AppVersion::aboutLine(), tabularFace(12), Token::textMuted, 0.48);
  version->setObjectName("versionLine");
  version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  column->addWidget(version, 0, Qt::AlignHCenter);
  column->addSpacing(kVersionToDescription);
  auto* description = text(L("about.description"), TYFont::system(13), Token::textMuted);
  description->setObjectName("description");
  description->setAlignment(Qt::AlignHCenter);
  wrapAt(description, kDescriptionWidth);
  column->addWidget(description, 0, Qt::AlignHCenter);
  return hero;
}

// The facts, one row each.
QWidget* factsSection() {
  auto* grid = new QWidget;
  auto* column = new QVBoxLayout(grid);
  column->setContentsMargins(kSectionInset, 6, kSectionInset, 6);
  column->setSpacing(0);
  struct Fact {
    const char* label;
    const char* value;
    bool checked;
  };
  const Fact facts[] = {
      {LKey("about.spec.builtWith"), LKey("about.spec.builtWith.value"), false},
      {LKey("about.spec.processed"), LKey("about.spec.processed.value"), true},
      {LKey("about.spec.files"), LKey("about.spec.files.value"), true},
      {LKey("about.spec.tracking"), LKey("about.spec.tracking.value"), true},
      {LKey("about.spec.tools"), LKey("about.spec.tools.value"), false},
  };
  bool first = true;
  for (const Fact& fact : facts) {
    column->addWidget(new SpecRow(L(fact.label), L(fact.value), fact.checked, first));
    first = false;
  }
  return grid;
}

// Who makes it, and the button to the notices; `context` holds the button's connection.
QWidget* publisherSection(QObject* context) {
  auto* publisher = new QWidget;
  auto* column = new QVBoxLayout(publisher);
  column->setContentsMargins(kSectionInset, 16, kSectionInset, 16);
  column->setSpacing(6);
  const QLocale locale = L10n::shared().locale();
  column->addWidget(text(locale.toUpper(L("about.publishedBy")), tabularFace(10.5, QFont::DemiBold),
                         Token::textSubtle, 0.84));
  column->addWidget(
      text(L("Tessary contributors"), TYFont::system(13, QFont::Medium), Token::textDefault));
  auto* madeWith = text(L("about.madeWith"), TYFont::system(11), Token::textMuted);
  wrapAt(madeWith, kSectionTextWidth);
  column->addWidget(madeWith);
  auto* licences = new TextButton(L("about.link.licenses"));
  licences->setObjectName("noticesButton");
  licences->setFont(TYFont::system(11, QFont::Medium));
  QObject::connect(licences, &QAbstractButton::clicked, context,
                   [] { Scenes::open(QString::fromLatin1(ThirdPartyNoticesWindow::sceneId)); });
  column->addSpacing(2);
  column->addWidget(licences, 0, Qt::AlignLeading);
  return publisher;
}

// The product's web pages, those the build was given; none when it was given none.
QWidget* linksSection() {
  QList<QWidget*> links;
  for (QWidget* made : {link(LKey("about.link.website"), TESSARY_LINK_WEBSITE),
                        link(LKey("about.link.privacy"), TESSARY_LINK_PRIVACY),
                        link(LKey("about.link.terms"), TESSARY_LINK_TERMS),
                        link(LKey("about.link.support"), TESSARY_LINK_SUPPORT)}) {
    if (made) links.append(made);
  }
  if (links.isEmpty()) return nullptr;
  auto* strip = new Strip;
  strip->setObjectName("links");
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(kSectionInset, 14, kSectionInset, 18);
  row->setSpacing(18);
  for (QWidget* made : links) row->addWidget(made);
  row->addStretch(1);
  return strip;
}

QWidget* footerSection() {
  auto* footer = new QWidget;
  auto* row = new QHBoxLayout(footer);
  row->setContentsMargins(kSectionInset, 10, kSectionInset, 10);
  const QFont footerFont = tabularFace(11, QFont::Medium);
  row->addWidget(text(L("© Tessary contributors"), footerFont, Token::textSubtle, 0.8));
  row->addStretch(1);
  row->addWidget(text(L10n::shared().locale().toUpper(L("about.footer.tag")), footerFont,
                      Token::textSubtle, 0.8));
  return footer;
}

// A label aligns by its own text's direction; the uncentred labels of `content` keep to the
// window's leading edge even when their text is in Latin letters.
void alignToLeadingEdge(QWidget* content, Qt::LayoutDirection direction) {
  const Qt::Alignment leading = direction == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute
                                                             : Qt::AlignLeft | Qt::AlignAbsolute;
  for (QLabel* label : content->findChildren<QLabel*>()) {
    if (label->alignment() & Qt::AlignHCenter) continue;
    label->setAlignment(leading | (label->alignment() & Qt::AlignVertical_Mask));
  }
}

}  // namespace

// ---- AppVersion ---------------------------------------------------------------------------------

QString AppVersion::shortVersion() {
  const QString version = QString::fromUtf8(TESSARY_VERSION);
  return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

QString AppVersion::build() {
  const QString build = QString::fromUtf8(TESSARY_BUILD);
  return build.isEmpty() ? QStringLiteral("1") : build;
}

QString AppVersion::aboutLine() {
  return QStringLiteral("Version ") + shortVersion() + " (" + build() + ") " + QChar(0x00B7) +
         QStringLiteral(" Linux");
}

// ---- AboutWindow --------------------------------------------------------------------------------

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("aboutWindow");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  rebuild();
  connect(&L10n::shared(), &L10n::languageChanged, this, &AboutWindow::rebuild);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::rebuild() {
  setWindowTitle(L("about.windowTitle"));
  setLayoutDirection(QLocale(L10n::shared().effectiveLanguage()).textDirection());
  content_ = new QWidget;
  content_->setObjectName("aboutContent");
  content_->setFixedWidth(kWindowWidth);
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(heroSection());
  column->addWidget(new Divider);
  column->addWidget(factsSection());
  column->addWidget(new Divider);
  column->addWidget(publisherSection(this));
  if (QWidget* links = linksSection()) {
    column->addWidget(new Divider);
    column->addWidget(links);
  }
  column->addWidget(new Divider);
  column->addWidget(footerSection());
  alignToLeadingEdge(content_, layoutDirection());
  replaceWindowContent(this, content_);
}

void AboutWindow::registerScenes() {
  Scenes::registerWindow<AboutWindow>(QString::fromLatin1(sceneId));
  Scenes::registerWindow<ThirdPartyNoticesWindow>(
      QString::fromLatin1(ThirdPartyNoticesWindow::sceneId), QSize(720, 640));
}

void AboutWindow::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), tone(Token::surface));
}

void AboutWindow::changeEvent(QEvent* event) {
  // Colours were taken from the old palette.
  if (event->type() == QEvent::PaletteChange && content_) rebuild();
  QWidget::changeEvent(event);
}

// ---- ThirdPartyNoticesWindow --------------------------------------------------------------------

QString ThirdPartyNoticesWindow::loadNotices(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return L("licenses.unavailable");
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return L("licenses.unavailable");
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(bytes);
  if (decode.hasError()) return L("licenses.unavailable");
  return text;
}

ThirdPartyNoticesWindow::ThirdPartyNoticesWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("noticesWindow");
  setWindowTitle(L("licenses.windowTitle"));
  setMinimumSize(520, 360);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new QPlainTextEdit;
  view->setObjectName("noticesText");
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setFrameShape(QFrame::NoFrame);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(TYFont::system(11, QFont::Normal, TYFont::Design::tabular));
  view->document()->setDocumentMargin(14);
  view->setAccessibleName(L("licenses.windowTitle"));
  // Set once: the text is what the program was built with.
  view->setPlainText(loadNotices());
  layout->addWidget(view);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this, view] {
    setWindowTitle(L("licenses.windowTitle"));
    view->setAccessibleName(L("licenses.windowTitle"));
  });
}

ThirdPartyNoticesWindow::~ThirdPartyNoticesWindow() = default;

}  // namespace tessary
