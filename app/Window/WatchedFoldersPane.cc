/*
 * Builds the settings pane that pairs folders with presets, along with the switch and the menu
 * button it uses. The pane keeps no copy of the data: its controls call the stores, the stores
 * signal a change, and the pane then replaces its whole content in rebuild. Such signals are
 * gathered into one rebuild on a later turn of the event loop, so a control is not deleted inside
 * its own signal. Handlers find their folder or preset again by id, and object names made from
 * those ids let the focus survive a rebuild.
 */
#include "Window/WatchedFoldersPane.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "Icons.h"
#include "Localization/L10n.h"
#include "Platform/FilePanels.h"
#include "Tools/ToolChrome.h"

namespace tessary {

namespace {

// Plain text is set explicitly because a QLabel otherwise guesses the format, and a text that
// looks like markup would be rendered instead of shown as written.
QLabel* wrappingLabel(const QString& text, qreal size, ColorToken token) {
  QLabel* label = makeLabel(text, TYFont::system(size), token);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// ---- switch ----

WatchSwitch::WatchSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

// The knob is 4 pixels smaller than the track's height and keeps 2 pixels from its edge. A track
// 20 high gives a corner radius of 10 and a knob of 16, placed 2 from the left when off and 2 from
// the right when on.
void WatchSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
  const qreal radius = track.height() / 2;
  // The ring is inset by 0.75, half its pen width of 1.5, so that the whole stroke lies inside the
  // widget and is not clipped at the edge.
  if (hasFocus()) {
    painter.setPen(QPen(TYColor::color(ColorToken::primary), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), radius + 1.5,
                            radius + 1.5);
  }
  painter.setPen(isChecked() ? Qt::NoPen : QPen(TYColor::color(ColorToken::borderStrong), 1));
  painter.setBrush(TYColor::color(isChecked() ? ColorToken::primary : ColorToken::surface2));
  painter.drawRoundedRect(track, radius, radius);
  const qreal knob = track.height() - 4;
  const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? TYColor::color(ColorToken::primaryForeground)
                               : TYColor::color(ColorToken::textSubtle));
  painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

// Return and Enter switch it too, with other keys such as Space left to the base class. The event
// stays accepted, so it does not travel on to a parent that would act on Return.
void WatchSwitch::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

// ---- menu button ----

MenuTextButton::MenuTextButton(const QString& symbol, const QString& text, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), menu_(new QMenu(this)) {
  setText(text);
  setFont(TYFont::system(12, QFont::Medium));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // The menu hangs from the button's lower leading corner, which is the right one in a
  // right-to-left layout. exec runs its own event loop and returns when the menu closes.
  connect(this, &QAbstractButton::clicked, this, [this] {
    const QPoint below = isRightToLeft() ? rect().bottomRight() : rect().bottomLeft();
    menu_->exec(mapToGlobal(below));
  });
}

// The fixed parts add up to 21 pixels beside symbol and text. The height is at least 28: a font 15
// high would need 25 and gets 28, one 20 high gets 30.
QSize MenuTextButton::sizeHint() const {
  const QFontMetrics metrics(font());
  // Margins of 6, the symbol, a gap of 7 and the text, with room for rounding.
  return {6 + symbolPixels(12) + 7 + metrics.horizontalAdvance(text()) + 6 + 2,
          std::max(28, metrics.height() + 10)};
}

void MenuTextButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawStrongEdge(painter, *this, QRectF(rect()), 8);
  if (hasFocus()) drawFocusRing(painter, QRectF(rect()), 8);
  const QColor ink = TYColor::color(isEnabled() ? ColorToken::primaryInk : ColorToken::textMuted);
  const int symbol = symbolPixels(12);
  const QRect inner = rect().adjusted(6, 0, -6, 0);
  // alignedRect mirrors the symbol's place for right-to-left layouts, and the text below gets what
  // is left of the inner rectangle on the other side. Both steps have to follow the same
  // direction, or text and symbol would overlap.
  const QRect symbolRect = QStyle::alignedRect(
      layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter, QSize(symbol, symbol), inner);
  painter.drawPixmap(symbolRect.topLeft(),
                     TYIcon::pixmap(symbol_, symbol, ink, devicePixelRatioF()));
  QRect textRect = inner;
  if (isRightToLeft()) {
    textRect.setRight(symbolRect.left() - 6);
  } else {
    textRect.setLeft(symbolRect.right() + 7);
  }
  painter.setPen(ink);
  painter.setFont(font());
  // The button can be narrower than its size hint, since makeAddArea caps its width, so a long
  // text ends in an ellipsis instead of being cut off.
  painter.drawText(textRect, Qt::AlignLeading | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}

// Down opens the menu as well, as it does on a combo box; click goes through the same clicked
// signal as the mouse.
void MenuTextButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Down) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

// ---- pane ----

WatchedFoldersPane::WatchedFoldersPane(WatchedFolderStore& store, PresetStore& presets,
                                       QWidget* parent)
    : QScrollArea(parent), store_(store), presets_(presets) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // A scroll bar that is shown at all times keeps the viewport's width constant, so the wrapped
  // labels do not break their lines anew when the content grows past the window.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The window's background shows through, as under the first tab.
  viewport()->setAutoFillBackground(false);
  // Several changes in one turn of the event loop lead to a single rebuild. The flag is cleared
  // before rebuild runs, so a change signalled during it queues another one and is not lost. With
  // the pane as the timer's context, a pending call is dropped if the pane is destroyed first.
  auto queue = [this] {
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    // Later: the change may come from a control of the pane, which the rebuild replaces.
    QTimer::singleShot(0, this, [this] {
      rebuildQueued_ = false;
      rebuild();
    });
  };
  connect(&store_, &WatchedFolderStore::changed, this, queue);
  connect(&presets_, &PresetStore::changed, this, queue);
  connect(&L10n::shared(), &L10n::languageChanged, this, queue);
  // The first content is built directly and not queued, so the pane is complete when the
  // constructor returns.
  rebuild();
}

void WatchedFoldersPane::changeEvent(QEvent* event) {
  // The pieces look up colour tokens when they paint, so the content is asked to repaint. There is
  // no content widget until the first rebuild, hence the null check.
  if (event->type() == QEvent::PaletteChange && widget()) widget()->update();
  QScrollArea::changeEvent(event);
}

// One flattening, n-up or scaling step is enough, wherever it stands in the preset; a preset
// without steps is not lossy.
bool WatchedFoldersPane::isLossy(const BatchPreset& preset) {
  for (const BatchStep& step : preset.steps) {
    if (step.tool == BatchTool::flatten || step.tool == BatchTool::nUp ||
        step.tool == BatchTool::scalePages)
      return true;
  }
  return false;
}

// A folder stores the id of its preset, and that preset may since have been deleted. The row then
// says so instead of showing a name and output subfolder.
QString WatchedFoldersPane::presetName(const WatchedFolder& folder) const {
  const auto preset = presets_.preset(folder.presetID);
  if (!preset) return L("watch.presetMissingShort");
  return L("watch.rowSubtitle", preset->name, folder.outputSubfolder);
}

// The password case wins: a preset that needs a password and is also lossy gets the password
// label. makeAddArea tests the two separately, so the lossy note still appears for it.
QString WatchedFoldersPane::label(const BatchPreset& preset) const {
  if (preset.requiresPassword()) return L("preset.needsPasswordLabel", preset.name);
  if (isLossy(preset)) return L("preset.lossyLabel", preset.name);
  return userText(preset.name);
}

// A cancelled panel gives no folder and changes nothing. The new row is not made here; it comes
// with the rebuild that the store's change signal queues.
void WatchedFoldersPane::addFolder(const BatchPreset& preset) {
  const auto folder = platform::FilePanels::pickFolder(L("watch.choosePrompt"), L("Elegir"));
  if (folder) store_.add(*folder, preset.id);
}

// Replaces the whole content. The focused control's name is read first, while the old pieces still
// exist, and the content is built without a parent until setWidget takes it over.
void WatchedFoldersPane::rebuild() {
  // The focus is given back to the same control of the new pieces.
  QString focusedName;
  if (QWidget* focused = QApplication::focusWidget();
      focused && widget() && widget()->isAncestorOf(focused))
    focusedName = focused->objectName();

  // The entries point at controls of the old content, which is about to be deleted, so they go
  // before makeRow adds the new ones.
  rows_.clear();
  dividers_ = 0;
  auto* content = new QWidget;
  content->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(16);

  auto* explanation = new QVBoxLayout;
  explanation->setSpacing(6);
  explanation->addWidget(new HeadingLabel(L("watch.title"), TYFont::system(13, QFont::DemiBold),
                                          ColorToken::textDefault));
  explanation->addWidget(wrappingLabel(L("watch.body"), 12, ColorToken::textMuted));
  column->addLayout(explanation);

  // Without a preset there is nothing a folder could be paired with, so a hint stands in place of
  // both the folder list and the add button, even if the store still holds folders.
  if (presets_.presets().isEmpty()) {
    auto* box = new RoundedBox({ColorToken::surface2, std::nullopt, 11});
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(12, 12, 12, 12);
    needsPreset_ = wrappingLabel(L("watch.needsPreset"), 12, ColorToken::textMuted);
    inside->addWidget(needsPreset_);
    column->addWidget(box);
  } else {
    column->addWidget(makeFolderList());
    column->addWidget(makeAddArea());
  }

  if (store_.lastActivity()) {
    status_ = wrappingLabel(*store_.lastActivity(), 11, ColorToken::textMuted);
    status_->setObjectName("status");
    // Screen readers hear a new status as the label's name changes.
    status_->setAccessibleName(*store_.lastActivity());
    column->addWidget(status_);
  }
  column->addStretch(1);
  // QScrollArea deletes the previous content here and owns the new one; pointers into the old
  // pieces must not be used after this line.
  setWidget(content);

  // If the control is gone, as after removing its row, the add button takes the focus so that a
  // keyboard user keeps a place in the pane. When nothing in the pane had the focus the name is
  // empty, and a rebuild does not steal it from elsewhere.
  if (!focusedName.isEmpty()) {
    QWidget* again = content->findChild<QWidget*>(focusedName);
    if (!again && add_) again = add_;
    if (again) again->setFocus(Qt::TabFocusReason);
  }
}

QWidget* WatchedFoldersPane::makeFolderList() {
  auto* box = new RoundedBox({ColorToken::surface, ColorToken::border, 11});
  auto* list = new QVBoxLayout(box);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(0);
  const QList<WatchedFolder>& folders = store_.folders();
  if (folders.isEmpty()) {
    empty_ = wrappingLabel(L("watch.empty"), 12, ColorToken::textMuted);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setContentsMargins(12, 22, 12, 22);
    list->addWidget(empty_);
    return box;
  }
  for (qsizetype i = 0; i < folders.size(); ++i) {
    list->addWidget(makeRow(folders[i]));
    // Dividers stand between rows and not after the last, so 3 folders give 2 dividers.
    if (i + 1 < folders.size()) {
      list->addWidget(new Divider(12));
      ++dividers_;
    }
  }
  return box;
}

QWidget* WatchedFoldersPane::makeRow(const WatchedFolder& folder) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(12, 9, 12, 9);
  layout->setSpacing(10);

  auto* toggle = new WatchSwitch;
  // Set before the signal is connected; otherwise showing the stored state would write it back to
  // the store as if the user had changed it.
  toggle->setChecked(folder.isEnabled);
  // Names built from the folder's id stay the same across rebuilds and differ between rows, which
  // is what the focus search in rebuild needs.
  toggle->setObjectName("toggle:" + folder.id.toString());
  toggle->setAccessibleName(L("watch.toggle", folder.displayPath));
  // The handlers keep the id and not the reference, because the store's list may have changed by
  // the time they run.
  const QUuid id = folder.id;
  connect(toggle, &QAbstractButton::toggled, this, [this, id](bool on) {
    // Looks up the current entry by id; a folder that has gone is ignored. Returning from within
    // the loop matters, since the call may change the very list being walked.
    for (const WatchedFolder& entry : store_.folders()) {
      if (entry.id == id) return store_.setEnabled(on, entry);
    }
  });
  layout->addWidget(toggle, 0, Qt::AlignVCenter);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  // Takes the last part of the path that is not empty, so a trailing slash does no harm:
  // "/data/Scans/" gives "Scans". The tooltip carries the full path, which tells apart two folders
  // with the same name.
  QLabel* name =
      makeLabel(userText(folder.displayPath.section('/', -1, -1, QString::SectionSkipEmpty)),
                TYFont::system(12, QFont::Medium), ColorToken::textDefault);
  name->setTextFormat(Qt::PlainText);
  name->setToolTip(folder.displayPath);
  QLabel* subtitle = makeLabel(presetName(folder), TYFont::system(11), ColorToken::textMuted);
  subtitle->setTextFormat(Qt::PlainText);
  // At the leading edge whatever the script of the names: a Latin folder name in a right-to-left
  // interface still starts at the right.
  texts->addWidget(name, 0, Qt::AlignLeading);
  texts->addWidget(subtitle, 0, Qt::AlignLeading);
  // The texts take all spare width, which pushes the remove button to the trailing edge.
  layout->addLayout(texts, 1);
  layout->addSpacing(8);

  auto* remove = new SymbolButton(QStringLiteral("trash"), 11, 24, ColorToken::textSubtle);
  remove->setObjectName("remove:" + folder.id.toString());
  remove->setToolTip(L("Quitar"));
  remove->setAccessibleName(L("Quitar"));
  connect(remove, &QAbstractButton::clicked, this, [this, id] {
    for (const WatchedFolder& entry : store_.folders()) {
      if (entry.id == id) return store_.remove(entry);
    }
  });
  layout->addWidget(remove, 0, Qt::AlignVCenter);
  rows_.append({toggle, name, subtitle, remove});
  return row;
}

QWidget* WatchedFoldersPane::makeAddArea() {
  auto* area = new QWidget;
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  add_ = new MenuTextButton(QStringLiteral("plus.circle"), L("watch.add"));
  add_->setObjectName("add");
  add_->setAccessibleName(L("watch.add"));
  add_->setMaximumWidth(260);
  // Gathered over all presets in the loop, so each note below the button appears once, however
  // many entries it concerns.
  bool anyNeedsPassword = false, anyLossy = false;
  for (const BatchPreset& preset : presets_.presets()) {
    QAction* item = add_->menu()->addAction(label(preset));
    // Presets that need a password stay in the menu but cannot be chosen; the note below is shown
    // for them.
    item->setEnabled(!preset.requiresPassword());
    // The preset is fetched again by id when its entry is chosen, so an edited preset is used as
    // it is then, and one deleted in the meantime opens no folder panel.
    const QUuid id = preset.id;
    connect(item, &QAction::triggered, this, [this, id] {
      if (const auto chosen = presets_.preset(id)) addFolder(*chosen);
    });
    anyNeedsPassword = anyNeedsPassword || preset.requiresPassword();
    anyLossy = anyLossy || isLossy(preset);
  }
  column->addWidget(add_, 0, Qt::AlignLeading);
  if (anyNeedsPassword) {
    passwordNote_ = wrappingLabel(L("watch.needsPasswordNote"), 11, ColorToken::textMuted);
    column->addWidget(passwordNote_);
  }
  if (anyLossy) {
    lossyNote_ = wrappingLabel(L("watch.lossyNote"), 11, ColorToken::dangerFg);
    column->addWidget(lossyNote_);
  }
  return area;
}

}  // namespace tessary
