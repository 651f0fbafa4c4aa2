/*
 * Builds the settings window's controls from the stored preferences, and builds them all again
 * when the interface language or the updater's activity changes. Values travel in a circle: a
 * control's signal calls a setter on the preferences, and their changed signal runs sync(), which
 * writes the stored values back into the controls. A palette change takes a lighter path, in which
 * the existing content is recoloured in place. The window's size follows the content: a layout
 * request there queues fitHeight(), which fixes the size again within the height of the screen.
 */
#include "Shell/SettingsWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AppPreferences.h"
#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/FilePanels.h"
#include "Shell/SettingsControls.h"
#include "Shell/ZiveziZidevar.h"
#include "Theme.h"
#include "Tools/FormPieces.h"
#include "Tools/ToolChrome.h"
#include "Window/Scenes.h"
#include "Window/WindowContent.h"

namespace tessary {

namespace {

using Token = TYColor::Token;
using Display = AppPreferences::DisplayMode;

// Counts the column's own margins of 24 on either side, so a section gets 460 - 48 = 412.
constexpr int columnWidth = 460;

// Text in a colour of its own, which follows a change of appearance.
void tint(QLabel* label, Token token) {
  // The token stays on the label as a property, because the palette below holds only the finished
  // colour. retint() reads it back to work out the colour again.
  label->setProperty("tone", int(token));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, TYColor::color(token));
  label->setPalette(palette);
}

QLabel* note(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setFont(TYFont::system(11));
  // Without this QLabel guesses the format, and text with angle brackets could be taken for
  // markup.
  label->setTextFormat(Qt::PlainText);
  tint(label, Token::textSubtle);
  label->setObjectName("note");
  return label;
}

// The folder box's rounded fill.
class FolderBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TYColor::color(Token::surface2));
    painter.drawRoundedRect(rect(), 11, 11);
    // The edge is drawn with a transparent fill over the box already painted, and only when the
    // theme gives one for this palette.
    if (const std::optional<QColor> edge = Theme::strongEdge(palette()))
      fillRounded(painter, rect(), 11, Qt::transparent, edge);
  }
};

bool isTwoUp(Display mode) { return mode == Display::twoUp || mode == Display::twoUpContinuous; }
bool isContinuous(Display mode) {
  return mode == Display::singlePageContinuous || mode == Display::twoUpContinuous;
}
// The inverse of the two tests above: for the four modes named here, displayOf(isTwoUp(m),
// isContinuous(m)) gives m again. This lets a control change one half of the mode and keep the
// other.
Display displayOf(bool twoUp, bool continuous) {
  if (twoUp) return continuous ? Display::twoUpContinuous : Display::twoUp;
  return continuous ? Display::singlePageContinuous : Display::singlePage;
}

}  // namespace

// Everything the window shows, made in the interface language of the moment; made again when
// the language changes. It keeps no state beyond the preferences it shows.
class SettingsWindow::Content : public QWidget {
 public:
  // The section builders fill the member pointers that sync() uses without a null check, so sync()
  // has to come after all of them.
  Content(AppPreferences& preferences, ZiveziZidevar& updates) : prefs_(preferences) {
    setObjectName("settingsContent");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    // Holds the content at its layout's size hint, so it shrinks and grows as the folder box is
    // hidden and shown.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(header());
    // Decided once for this content. If the updater starts or stops later, the window makes new
    // content.
    if (updates.isActive()) column->addWidget(updatesSection(updates));
    column->addWidget(languageSection());
    column->addWidget(appearanceSection());
    column->addWidget(outputFolderSection());
    column->addWidget(displaySection());
    column->addWidget(behaviorSection());
    // Each item in the column must be a widget: for a nested layout or a spacer widget() returns
    // null, and this loop would crash.
    for (int i = 0; i < column->count(); ++i)
      column->itemAt(i)->widget()->setFixedWidth(columnWidth - 48);
    // With this content as the context object, the connection ends when the content is destroyed,
    // so a replaced content is not called after its controls are gone.
    connect(&prefs_, &AppPreferences::changed, this, [this] { sync(); });
    sync();
  }

  // Takes the colours of a new appearance in place: made anew, every control would tell a
  // screen reader its name again.
  void retint() {
    // The search goes through all nested children. Labels without a tone, such as the header's
    // title, are left as they are.
    for (QLabel* label : findChildren<QLabel*>())
      if (const QVariant tone = label->property("tone"); tone.isValid())
        tint(label, Token(tone.toInt()));
    // The folder icon is a pixmap with its colour drawn in, so it has to be made again; sync()
    // does that.
    sync();
  }

 private:
  QWidget* header() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* title = new QLabel(L("Ajustes"));
    title->setFont(TYFont::display(22, QFont::Bold));
    auto* product = new QLabel(L("Tessary"));
    product->setFont(TYFont::system(12));
    tint(product, Token::textMuted);
    // Placed by the layout, so that they keep to the leading edge in either direction.
    column->addWidget(title, 0, Qt::AlignLeading);
    column->addWidget(product, 0, Qt::AlignLeading);
    return box;
  }

  QWidget* updatesSection(ZiveziZidevar& updates) {
    auto* section = new SettingsSection(D("direct.updates.title"));
    section->setObjectName("updatesSection");
    section->content()->addWidget(new ZiveziZidevarSettings(updates));
    return section;
  }

  QWidget* languageSection() {
    auto* section = new SettingsSection(L("Idioma"));
    language_ = new LanguageDropdown;
    // An empty code stands for the system's language. The write can lead to rebuild() while the
    // drop-down is still emitting, so nothing follows it here.
    connect(language_, &LanguageDropdown::chosen, this,
            [this](const std::optional<QString>& code) { prefs_.setLanguageOverride(code); });
    // The hint sits 4 further below the menu than the card's spacing.
    auto* pair = new QVBoxLayout;
    pair->setSpacing(14);
    // The alignment also keeps the drop-down at its own width; without it the layout would stretch
    // it across the card.
    pair->addWidget(language_, 0, Qt::AlignLeading);
    pair->addWidget(note(L("El cambio de idioma se aplica al instante, sin reiniciar la app.")));
    section->content()->addLayout(pair);
    return section;
  }

  QWidget* appearanceSection() {
    auto* section = new SettingsSection(L("Apariencia"));
    // The order of the segments must match the numeric values of AppearanceMode: the index is cast
    // straight to the enum here, and sync() casts it back.
    appearance_ = new SegmentedChoice({L("Sistema"), L("Claro"), L("Oscuro")});
    appearance_->setObjectName("appearance");
    connect(appearance_, &SegmentedChoice::chosen, this,
            [this](int index) { prefs_.setAppearanceMode(AppPreferences::AppearanceMode(index)); });
    section->content()->addWidget(appearance_);
    return section;
  }

  QWidget* outputFolderSection() {
    auto* section = new SettingsSection(L("Carpeta de salida"));
    section->content()->setSpacing(6);
    // Neither row selects itself on a click. The click writes the mode, and sync() then marks one
    // row and clears the other, so the two can't both end up selected.
    alwaysAsk_ = new SelectableRow(L("Preguntar siempre"));
    alwaysAsk_->setObjectName("alwaysAsk");
    fixedFolder_ = new SelectableRow(L("Carpeta fija"));
    fixedFolder_->setObjectName("fixedFolder");
    connect(alwaysAsk_, &QAbstractButton::clicked, this,
            [this] { prefs_.setOutputMode(AppPreferences::OutputMode::alwaysAsk); });
    // Only the mode: the stored folder stays, and no panel opens.
    connect(fixedFolder_, &QAbstractButton::clicked, this,
            [this] { prefs_.setOutputMode(AppPreferences::OutputMode::fixedFolder); });

    folderBox_ = new FolderBox;
    folderBox_->setObjectName("folderBox");
    auto* row = new QHBoxLayout(folderBox_);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    folderIcon_ = new QLabel;
    folderIcon_->setFixedSize(16, 16);
    folderPath_ = new HeadElidedLabel;
    folderPath_->setObjectName("folderPath");
    auto* choose = new TextButton(L("Elegir carpeta…"));
    choose->setObjectName("chooseFolder");
    connect(choose, &QAbstractButton::clicked, this, [this] { chooseFolder(); });
    row->addWidget(folderIcon_);
    // Only the path stretches: it takes the width that the icon and the button leave.
    row->addWidget(folderPath_, 1);
    row->addWidget(choose);

    section->content()->addWidget(alwaysAsk_);
    section->content()->addWidget(fixedFolder_);
    section->content()->addWidget(folderBox_);
    section->content()->addWidget(note(L(
        "Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.")));
    return section;
  }

  QWidget* displaySection() {
    auto* section = new SettingsSection(L("Al abrir un documento"));
    // Two controls edit one stored mode. Each handler replaces its own half and reads the other
    // from the preferences: with singlePageContinuous stored, choosing the second segment gives
    // displayOf(true, true), which is twoUpContinuous.
    pages_ = new SegmentedChoice({L("Una página"), L("Dos páginas")});
    pages_->setObjectName("pagesShown");
    continuous_ = new CheckboxRow(L("Desplazamiento continuo"));
    continuous_->setObjectName("continuous");
    book_ = new CheckboxRow(L("Portada aparte, como en un libro"));
    book_->setObjectName("book");
    connect(pages_, &SegmentedChoice::chosen, this, [this](int index) {
      prefs_.setDefaultDisplayMode(
          displayOf(index == 1, isContinuous(prefs_.defaultDisplayMode())));
    });
    // toggled also fires when code changes the box, not just on a click, which is why sync()
    // blocks the signals of the checkboxes.
    connect(continuous_, &QCheckBox::toggled, this, [this](bool on) {
      prefs_.setDefaultDisplayMode(displayOf(isTwoUp(prefs_.defaultDisplayMode()), on));
    });
    connect(book_, &QCheckBox::toggled, this,
            [this](bool on) { prefs_.setDefaultDisplaysAsBook(on); });
    section->content()->addWidget(pages_);
    section->content()->addWidget(continuous_);
    section->content()->addWidget(book_);
    return section;
  }

  QWidget* behaviorSection() {
    auto* section = new SettingsSection(L("Comportamiento"));
    openResult_ = new CheckboxRow(L("Abrir el resultado al terminar"));
    openResult_->setObjectName("openResult");
    connect(openResult_, &QCheckBox::toggled, this,
            [this](bool on) { prefs_.setOpenResultOnFinish(on); });
    section->content()->addWidget(openResult_);
    return section;
  }

  void chooseFolder() {
    // When the panel gives no folder, nothing is written, and both the mode and the stored folder
    // stay as they were.
    const auto folder =
        platform::FilePanels::pickFolder(L("output.folderPanel.title"), L("Elegir"));
    // A modal panel ran the event loop; the window may have been rebuilt meanwhile, but the
    // preferences are the same object.
    if (folder) prefs_.chooseFixedOutputFolder(*folder);
  }

  // Shows the stored values.
  void sync() {
    // Reads every value again instead of tracking which one changed, so it can be run at any time
    // once the sections exist.
    language_->setSelection(prefs_.languageOverride());
    appearance_->setSelected(int(prefs_.appearanceMode()));
    const bool fixed = prefs_.outputMode() == AppPreferences::OutputMode::fixedFolder;
    alwaysAsk_->setSelected(!fixed);
    fixedFolder_->setSelected(fixed);
    // Showing or hiding the box changes the content's height, which reaches the window as a layout
    // request and leads to fitHeight().
    folderBox_->setVisible(fixed);
    const QString folder = prefs_.outputFolder();
    // Fixed mode without a folder is a normal state, since the row sets only the mode. The
    // placeholder then appears in the subtler colour.
    folderPath_->setText(folder.isEmpty() ? L("Ninguna carpeta elegida") : folder);
    folderPath_->setColor(int(folder.isEmpty() ? Token::textSubtle : Token::textDefault));
    folderIcon_->setPixmap(
        TYIcon::pixmap("folder", 16, TYColor::color(Token::primaryInk), devicePixelRatioF()));
    const Display display = prefs_.defaultDisplayMode();
    pages_->setSelected(isTwoUp(display) ? 1 : 0);
    // Without the blockers, setChecked() would emit toggled, and the handlers would write to the
    // preferences in the middle of this update. They last until the function ends.
    const QSignalBlocker quietContinuous(continuous_), quietBook(book_), quiet(openResult_);
    continuous_->setChecked(isContinuous(display));
    // The stored book choice is shown even in a one-page mode, where the box is merely disabled,
    // so it is still there when two pages are chosen again.
    book_->setChecked(prefs_.defaultDisplaysAsBook());
    // A cover page only means something beside a second page.
    book_->setEnabled(isTwoUp(display));
    openResult_->setChecked(prefs_.openResultOnFinish());
  }

  AppPreferences& prefs_;
  // The controls belong to their Qt parents; these pointers only refer to them and live as long as
  // this content.
  LanguageDropdown* language_ = nullptr;
  SegmentedChoice* appearance_ = nullptr;
  SelectableRow* alwaysAsk_ = nullptr;
  SelectableRow* fixedFolder_ = nullptr;
  QWidget* folderBox_ = nullptr;
  QLabel* folderIcon_ = nullptr;
  HeadElidedLabel* folderPath_ = nullptr;
  SegmentedChoice* pages_ = nullptr;
  CheckboxRow* continuous_ = nullptr;
  CheckboxRow* book_ = nullptr;
  CheckboxRow* openResult_ = nullptr;
};

SettingsWindow::SettingsWindow(QWidget* parent)
    : SettingsWindow(AppPreferences::shared(), ZiveziZidevar::shared(), parent) {}

SettingsWindow::SettingsWindow(AppPreferences& preferences, ZiveziZidevar& updates, QWidget* parent)
    : QWidget(parent), preferences_(preferences), updates_(updates) {
  setObjectName("settingsWindow");
  makeStandaloneWindow(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  rebuild();
  connect(&L10n::shared(), &L10n::languageChanged, this, &SettingsWindow::rebuild);
  // The updater's section appears once the updater has started.
  connect(&updates_, &ZiveziZidevar::changed, this, [this, active = updates_.isActive()]() mutable {
    // changed may arrive without a change of activity. The lambda keeps the last value it saw:
    // false then false returns here, while false then true stores true and rebuilds once.
    if (active == updates_.isActive()) return;
    active = updates_.isActive();
    rebuild();
  });
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::rebuild() {
  setWindowTitle(L("Ajustes"));
  // Child widgets inherit the direction from the window, so a right-to-left language mirrors all
  // the controls.
  setLayoutDirection(preferences_.effectiveLayoutDirection());
  // The old content may be mid-signal (a menu entry or segment that set this off).
  content_ = new Content(preferences_, updates_);
  // Needed for each new content, as the filter goes away with the old one and the height would no
  // longer follow.
  content_->installEventFilter(this);
  // The Close button stays below the column, however far it scrolls.
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(verticalScroller(content_), 1);
  column->addWidget(new Divider);
  footer_ = new QWidget;
  auto* row = new QHBoxLayout(footer_);
  row->setContentsMargins(24, 14, 24, 14);
  auto* close = new SecondaryButton(L("Cerrar"), 13);
  close->setObjectName("close");
  close->setMinimumHeight(32);
  connect(close, &QAbstractButton::clicked, this, &QWidget::close);
  row->addWidget(close);
  row->addStretch(1);
  column->addWidget(footer_);
  replaceWindowContent(this, page);
  // Comes last because it measures the finished footer and finds the scroll area by walking up
  // from the content.
  fitHeight();
}

void SettingsWindow::fitHeight() {
  // A queued call can arrive when the content it was meant for is already gone; the QPointer is
  // null then.
  if (!content_) return;
  QSize wanted = content_->sizeHint();
  if (footer_) wanted.rheight() += footer_->sizeHint().height() + 1;  // and its divider
  const QScreen* shown = screen();
  // Room for the window's frame and the desktop's panels.
  const int room = shown ? shown->availableGeometry().height() - 48 : wanted.height();
  int width = wanted.width();
  // A scrolling column gets the room of its scroll bar beside it, not taken from it.
  auto* scroll = qobject_cast<QScrollArea*>(content_->parentWidget()->parentWidget());
  if (scroll && wanted.height() > room) width += scroll->verticalScrollBar()->sizeHint().width();
  // The lower bound is applied last, so the height is 200 even where the room is less.
  setFixedSize(width, std::max(200, std::min(wanted.height(), room)));
}

// A filter sees the event before the content does. The call is therefore queued, so that the
// height is measured after the content has handled its layout request.
bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The folder box comes and goes with the output mode.
  if (watched == content_ && event->type() == QEvent::LayoutRequest)
    QMetaObject::invokeMethod(this, &SettingsWindow::fitHeight, Qt::QueuedConnection);
  // The request is passed on, because the content still has to lay itself out.
  return QWidget::eventFilter(watched, event);
}

void SettingsWindow::registerScene() {
  Scenes::registerWindow<SettingsWindow>(QString::fromLatin1(sceneId));
}

void SettingsWindow::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), TYColor::color(Token::pageBackground));
}

// The palette can change before the first content exists, hence the null check. Recolouring sets
// palettes on the labels and not on the window, so it does not start this again.
void SettingsWindow::changeEvent(QEvent* event) {
  // Tinted pieces and text colours were made from the old palette.
  if (event->type() == QEvent::PaletteChange && content_) content_->retint();
  QWidget::changeEvent(event);
}

}  // namespace tessary
