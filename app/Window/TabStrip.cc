/*
 * Shows a WorkspaceModel as a bar of buttons around a row of tabs, and keeps the two in step. A
 * change of the workspace renews the connections to its documents and then updates the strip; a
 * change of one document goes straight to the update. That update sets the buttons each time but
 * has the row laid out again only when a summary of the tabs differs from the last one. New tab
 * and the all-tabs menu act on the workspace directly, while home, open and undo are only
 * signalled to whoever holds the strip. Questions about tab geometry and dragging are passed on to
 * the row.
 */
#include "Window/TabStrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "DesignSystem.h"
#include "Icons.h"
#include "Localization/L10n.h"
#include "Tools/Surfaces.h"
#include "Window/FloatingBar.h"
#include "Window/TabStripAccessible.h"
#include "Window/TabStripRow.h"

namespace tessary {

namespace {

using namespace tabs;

// A glyph button in a rounded square that lights up under the pointer.
class GlyphButton : public QAbstractButton {
 public:
  // `area` is the size that takes clicks and `square` the smaller part that is painted, centred in
  // it: 30 by 30 in 44 by 40 leaves 7 at each side and 5 above and below.
  GlyphButton(const char* symbol, QSize area, QSize square, int glyph, QWidget* parent)
      : QAbstractButton(parent), symbol_(symbol), area_(area), square_(square), glyph_(glyph) {
    // Makes Qt repaint the button when the pointer enters or leaves, which the fill in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(area);
    setCursor(Qt::ArrowCursor);
  }
  QSize sizeHint() const override { return area_; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The ring shows where the keyboard is, not where a click went.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = isEnabled() && (underMouse() || isDown());
    const QRectF square(
        QPointF((width() - square_.width()) / 2.0, (height() - square_.height()) / 2.0),
        QSizeF(square_));
    if (hot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(TYColor::color(Token::surface));
      painter.drawRoundedRect(square, 8, 8);
    }
    drawStrongEdge(painter, *this, square, 8);
    if (hasFocus() && keyboardFocus_) drawFocusRing(painter, square, 8);
    QColor ink = TYColor::color(hot ? Token::textDefault : Token::textMuted);
    // A disabled button is never hot, so this is the muted colour at 40 percent.
    if (!isEnabled()) ink.setAlphaF(0.4);
    const QPixmap pixmap = TYIcon::pixmap(symbol_, glyph_, ink, devicePixelRatioF());
    painter.drawPixmap(
        QPointF(square.center().x() - glyph_ / 2.0, square.center().y() - glyph_ / 2.0), pixmap);
  }

 private:
  QString symbol_;
  bool keyboardFocus_ = false;
  QSize area_;
  QSize square_;
  int glyph_;
};

}  // namespace

// ---- the strip ------------------------------------------------------------------------------

struct TabStrip::Parts {
  QPointer<WorkspaceModel> workspace;
  int barHeight = 40;
  GlyphButton* home = nullptr;
  GlyphButton* open = nullptr;
  GlyphButton* undo = nullptr;
  GlyphButton* newTab = nullptr;
  GlyphButton* allTabs = nullptr;
  TabStripRow* row = nullptr;
  // One connection per tab, kept so that they can be cut when the set of tabs changes.
  QList<QMetaObject::Connection> tabConnections;
  // The active tab last scrolled into view.
  QUuid shownActive;
  // What the row showed at its last layout; emptying it forces the next one.
  QStringList shownTabs;
};

TabStrip::TabStrip(WorkspaceModel* workspace, int barHeight, int tearOffThreshold, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
  // The initialiser of a local static runs once, so the factory is installed by the first strip of
  // the process and serves the later ones too.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(tabRowFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  parts_->workspace = workspace;
  parts_->barHeight = barHeight;
  setFixedHeight(barHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(0);
  parts_->home = new GlyphButton("house", {44, 40}, {30, 30}, 15, this);
  parts_->open = new GlyphButton("folder", {44, 40}, {30, 30}, 15, this);
  parts_->undo = new GlyphButton("arrow.uturn.backward", {44, 40}, {30, 30}, 15, this);
  // The 44-point click areas overlap their neighbours' margins; the squares stand 2 apart.
  row->addWidget(parts_->home);
  // Each square has 7 of click area beside it, so two neighbours would stand 14 apart; 14 - 12
  // leaves the 2.
  row->addSpacing(-12);
  row->addWidget(parts_->open);
  row->addSpacing(-12);
  row->addWidget(parts_->undo);
  // Takes back the 7 of click area to the right of the undo square, so the rule's widget starts 6
  // from the square.
  row->addSpacing(6 - 7);
  row->addWidget(new BarRule(20, 2, this), 0, Qt::AlignVCenter);
  parts_->row = new TabStripRow(this, workspace, barHeight, tearOffThreshold);
  // The only stretching item: the row gets all the width that the buttons leave.
  row->addWidget(parts_->row, 1, Qt::AlignBottom);
  row->addSpacing(4);
  parts_->newTab = new GlyphButton("plus", {44, 40}, {30, 30}, 15, this);
  row->addWidget(parts_->newTab);
  parts_->allTabs = new GlyphButton("chevron.down", {34, 40}, {26, 30}, 13, this);
  row->addWidget(parts_->allTabs);
  row->addSpacing(4);

  connect(parts_->home, &QAbstractButton::clicked, this, &TabStrip::goHomeRequested);
  connect(parts_->open, &QAbstractButton::clicked, this, &TabStrip::openFileRequested);
  connect(parts_->undo, &QAbstractButton::clicked, this, &TabStrip::undoRequested);
  connect(parts_->newTab, &QAbstractButton::clicked, this, [this] {
    if (parts_->workspace) parts_->workspace->newTab();
  });
  connect(parts_->allTabs, &QAbstractButton::clicked, this, [this] {
    // exec() returns only once the menu has closed, so the chosen action has run before the menu
    // is deleted at the end of this block.
    std::unique_ptr<QMenu> menu(allTabsMenu(this));
    const QPoint below = parts_->allTabs->mapToGlobal(
        QPoint(layoutDirection() == Qt::RightToLeft ? 0 : parts_->allTabs->width(),
               parts_->allTabs->height()));
    // Lines up the right edges in a left-to-right layout: with the button ending at 900 and a menu
    // 200 wide, the menu opens at 700.
    menu->exec(below -
               QPoint(layoutDirection() == Qt::RightToLeft ? 0 : menu->sizeHint().width(), 0));
  });

  connect(workspace, &WorkspaceModel::changed, this, &TabStrip::workspaceChanged);
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { retranslate(); });
  retranslate();
  workspaceChanged();
}

TabStrip::~TabStrip() {
  // Cut here, while the parts still exist. QObject would drop these connections only after the
  // members are gone, and a document changing in between would call documentsChanged() without
  // them.
  for (const auto& connection : parts_->tabConnections) QObject::disconnect(connection);
}

void TabStrip::retranslate() {
  auto set = [](QAbstractButton* button, const QString& label, const QString& help) {
    button->setAccessibleName(label);
    button->setToolTip(help);
  };
  set(parts_->home, L("Inicio"), L("Volver al inicio"));
  set(parts_->open, L("Abrir"), L("Abrir un PDF"));
  set(parts_->undo, L("Deshacer"), L("Deshacer el último cambio"));
  // Only the text for the tooltip, in the platform's own notation, such as Ctrl+T; the key itself
  // is not bound here.
  const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText);
  set(parts_->newTab, L("tab.new"), L("tab.new") + QStringLiteral(" (") + shortcut + ')');
  set(parts_->allTabs, L("tab.all"), L("tab.all"));
  // The tab titles can hold translated text. A new summary has at least the active identifier in
  // it, so it differs from an empty list and the row is laid out again.
  parts_->shownTabs.clear();
  documentsChanged();
}

void TabStrip::workspaceChanged() {
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return;
  // The old connections go first; a tab that stays would otherwise be connected twice and update
  // the strip twice for each change.
  for (const auto& connection : parts_->tabConnections) QObject::disconnect(connection);
  parts_->tabConnections.clear();
  for (const auto& tab : workspace->tabs())
    parts_->tabConnections << connect(tab.get(), &DocumentModel::changed, this,
                                      &TabStrip::documentsChanged);
  documentsChanged();
  // Scrolls only when another tab became active, so other changes leave the user's scroll position
  // alone. It follows documentsChanged() so that a new tab has its place in the row before it is
  // revealed.
  if (workspace->activeID() != parts_->shownActive) {
    parts_->shownActive = workspace->activeID();
    parts_->row->revealActive();
  }
}

void TabStrip::documentsChanged() {
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return;
  DocumentModel* active = workspace->active();
  // The buttons are set before the early return below, because undo and busy states are not part
  // of the summary.
  parts_->home->setEnabled(active && active->pdfDocument());
  parts_->undo->setEnabled(active && active->canUndo() && !active->isBusy());
  // Documents change often (every page turned); the tabs are laid out again only when what
  // they show did.
  QStringList shown{workspace->activeID().toString()};
  // One entry per tab in strip order: identifier, a star if modified or else a space, then the
  // title. Reordering, saving or renaming changes the list, and the active identifier at its head
  // covers switching tabs.
  for (const auto& tab : workspace->tabs())
    shown << tab->id().toString() + (tab->isModified() ? '*' : ' ') + tabTitle(*tab);
  if (shown == parts_->shownTabs) return;
  parts_->shownTabs = shown;
  parts_->row->relayout();
}

QMenu* TabStrip::allTabsMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  // A child of the menu, so it is deleted along with it.
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  WorkspaceModel* workspace = parts_->workspace.data();
  if (!workspace) return menu;
  for (const auto& tab : workspace->tabs()) {
    QString title = tab->pdfDocument() ? tab->displayName() : L("Inicio");
    if (tab->isModified()) title += QStringLiteral("  •");
    // Outside text: an ampersand is shown, not taken as a mnemonic.
    title.replace('&', QStringLiteral("&&"));
    QAction* action =
        menu->addAction(TYIcon::icon(tabIcon(*tab), TYColor::color(Token::textMuted)), title);
    action->setCheckable(true);
    action->setChecked(tab->id() == workspace->activeID());
    group->addAction(action);
    // The identifier is captured rather than the document, which may be closed before the action
    // is triggered.
    const QUuid id = tab->id();
    connect(action, &QAction::triggered, this, [this, id] {
      if (parts_->workspace) parts_->workspace->activate(id);
    });
  }
  return menu;
}

int TabStrip::insertionIndex(qreal x, const QUuid& dragging) const {
  return parts_->row->insertionIndex(x, dragging);
}

QRect TabStrip::tabRect(const QUuid& id) const {
  // The row answers in its own coordinates; adding its position turns them into the strip's.
  return parts_->row->visualFrame(id).translated(parts_->row->pos());
}

QWidget* TabStrip::tabRow() const { return parts_->row; }
QAbstractButton* TabStrip::homeButton() const { return parts_->home; }
QAbstractButton* TabStrip::openButton() const { return parts_->open; }
QAbstractButton* TabStrip::undoButton() const { return parts_->undo; }
QAbstractButton* TabStrip::newTabButton() const { return parts_->newTab; }
bool TabStrip::isDragging() const { return parts_->row->drag.has_value(); }
bool TabStrip::dragWillTearOff() const {
  // Without a drag there is no flag to read, and the answer is false.
  return parts_->row->drag && parts_->row->drag->willTearOff;
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TYColor::color(Token::surface2));
  painter.fillRect(QRect(0, height() - 1, width(), 1), TYColor::color(Token::border));
}

}  // namespace tessary
