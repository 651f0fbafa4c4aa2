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
  IconPreview() { setFixedSize(112 + 30, 112 + 30); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(15, 5, 112, 112);
    // The soft shadow under the tile, in the accent.
    for (int step = 6; step >= 1; --step) {
      QColor shadow = tone(Token::primary);
      shadow.setAlphaF(0.35 / 6);
      QPainterPath halo;
      halo.addRoundedRect(tile.translated(0, 10).adjusted(-step * 2, -step, step * 2, step * 2),
                          24 + step * 2, 24 + step * 2);
      painter.fillPath(halo, shadow);
    }
    QPainterPath shape;
    shape.addRoundedRect(tile, 24, 24);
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
    row->setSpacing(16);
    // Capitals by the text's own case mapping, the same in every locale.
    auto* name = text(label.toUpper(), tabularFace(10.5, QFont::DemiBold), Token::textSubtle, 0.84);
    name->setObjectName("specLabel");
    name->setContentsMargins(0, 2, 0, 0);
    wrapAt(name, 130);
    row->addWidget(name, 0, Qt::AlignTop);
    auto* values = new QHBoxLayout;
    values->setSpacing(6);
    QLabel* mark = nullptr;
    if (checked) {
      mark = text(L("✓"), TYFont::system(12.5), Token::successFg);
      mark->setObjectName("specCheck");
      values->addWidget(mark, 0, Qt::AlignTop);
    }
    auto* shown = text(value, TYFont::system(12.5), Token::textDefault);
    shown->setObjectName("specValue");
    wrapAt(shown, 520 - 2 * 28 - 130 - 16 - (checked ? mark->sizeHint().width() + 6 : 0));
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
  content_->setFixedWidth(520);
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // Hero: icon, name, version and what the program is.
  auto* hero = new QWidget;
  auto* heroColumn = new QVBoxLayout(hero);
  heroColumn->setContentsMargins(36, 40 - 5, 36, 28);
  heroColumn->setSpacing(0);
  heroColumn->addWidget(new IconPreview, 0, Qt::AlignHCenter);
  auto* title = new QWidget;
  // The name's two halves read in their own order in every language.
  title->setLayoutDirection(Qt::LeftToRight);
  auto* titleRow = new QHBoxLayout(title);
  titleRow->setContentsMargins(0, 22 - 25, 0, 4);
  titleRow->setSpacing(0);
  const QFont titleFont = TYFont::display(24, QFont::DemiBold);
  titleRow->addWidget(text(L("Tess"), titleFont, Token::primaryInk, -0.48));
  titleRow->addWidget(text(L("ary"), titleFont, Token::textDefault, -0.48));
  heroColumn->addWidget(title, 0, Qt::AlignHCenter);
  auto* version = text(AppVersion::aboutLine(), tabularFace(12), Token::textMuted, 0.48);
  version->setObjectName("versionLine");
  version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  heroColumn->addWidget(version, 0, Qt::AlignHCenter);
  heroColumn->addSpacing(14);
  auto* description = text(L("about.description"), TYFont::system(13), Token::textMuted);
  description->setObjectName("description");
  description->setAlignment(Qt::AlignHCenter);
  wrapAt(description, 380);
  heroColumn->addWidget(description, 0, Qt::AlignHCenter);
  column->addWidget(hero);
  column->addWidget(new Divider);

  // The facts.
  auto* grid = new QWidget;
  auto* gridColumn = new QVBoxLayout(grid);
  gridColumn->setContentsMargins(28, 6, 28, 6);
  gridColumn->setSpacing(0);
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
    gridColumn->addWidget(new SpecRow(L(fact.label), L(fact.value), fact.checked, first));
    first = false;
  }
  column->addWidget(grid);
  column->addWidget(new Divider);

  // Who makes it, and the notices.
  auto* publisher = new QWidget;
  auto* publisherColumn = new QVBoxLayout(publisher);
  publisherColumn->setContentsMargins(28, 16, 28, 16);
  publisherColumn->setSpacing(6);
  const QLocale locale = L10n::shared().locale();
  publisherColumn->addWidget(text(locale.toUpper(L("about.publishedBy")),
                                  tabularFace(10.5, QFont::DemiBold), Token::textSubtle, 0.84));
  publisherColumn->addWidget(
      text(L("Tessary contributors"), TYFont::system(13, QFont::Medium), Token::textDefault));
  auto* madeWith = text(L("about.madeWith"), TYFont::system(11), Token::textMuted);
  wrapAt(madeWith, 520 - 2 * 28);
  publisherColumn->addWidget(madeWith);
  auto* licences = new TextButton(L("about.link.licenses"));
  licences->setObjectName("noticesButton");
  licences->setFont(TYFont::system(11, QFont::Medium));
  connect(licences, &QAbstractButton::clicked, this,
          [] { Scenes::open(QString::fromLatin1(ThirdPartyNoticesWindow::sceneId)); });
  publisherColumn->addSpacing(2);
  publisherColumn->addWidget(licences, 0, Qt::AlignLeading);
  column->addWidget(publisher);

  // The product's web pages, those the build was given.
  QList<QWidget*> links;
  for (QWidget* made : {link(LKey("about.link.website"), TESSARY_LINK_WEBSITE),
                        link(LKey("about.link.privacy"), TESSARY_LINK_PRIVACY),
                        link(LKey("about.link.terms"), TESSARY_LINK_TERMS),
                        link(LKey("about.link.support"), TESSARY_LINK_SUPPORT)}) {
    if (made) links.append(made);
  }
  if (!links.isEmpty()) {
    column->addWidget(new Divider);
    auto* strip = new Strip;
    strip->setObjectName("links");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(28, 14, 28, 18);
    row->setSpacing(18);
    for (QWidget* made : links) row->addWidget(made);
    row->addStretch(1);
    column->addWidget(strip);
  }
  column->addWidget(new Divider);

  // Footer.
  auto* footer = new QWidget;
  auto* footerRow = new QHBoxLayout(footer);
  footerRow->setContentsMargins(28, 10, 28, 10);
  const QFont footerFont = tabularFace(11, QFont::Medium);
  footerRow->addWidget(text(L("© Tessary contributors"), footerFont, Token::textSubtle, 0.8));
  footerRow->addStretch(1);
  footerRow->addWidget(
      text(locale.toUpper(L("about.footer.tag")), footerFont, Token::textSubtle, 0.8));
  column->addWidget(footer);

  // A label aligns by its own text's direction; these keep to the window's leading edge even
  // when their text is in Latin letters.
  const Qt::Alignment leading = layoutDirection() == Qt::RightToLeft
                                    ? Qt::AlignRight | Qt::AlignAbsolute
                                    : Qt::AlignLeft | Qt::AlignAbsolute;
  for (QLabel* label : content_->findChildren<QLabel*>()) {
    if (label->alignment() & Qt::AlignHCenter) continue;
    label->setAlignment(leading | (label->alignment() & Qt::AlignVertical_Mask));
  }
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
