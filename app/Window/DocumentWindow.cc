#include "Window/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <functional>
#include <utility>

#include "DesignSystem.h"
#include "Document/WindowCloseGuard.h"
#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Platform/FilePanels.h"
#include "Platform/FilePath.h"
#include "Tools/ToolsPanel.h"
#include "Window/AnnotationBar.h"
#include "Window/HomePage.h"
#include "Window/LeftRail.h"
#include "Window/PdfCanvasView.h"
#include "Window/Scenes.h"
#include "Window/SearchBar.h"
#include "Window/TabStrip.h"
#include "Window/WindowContent.h"
#include "Window/WindowDetailArea.h"
#include "Window/WindowOverlays.h"
#include "Window/WindowToolbar.h"
#include "Window/WorkspaceRegistry.h"

namespace tessary {

namespace {

using Token = TYColor::Token;
using platform::ContentType;

constexpr int kTabBarHeight = 40;
constexpr int kTearOffThreshold = 30;
constexpr int kRailMinimum = 160;
constexpr int kRailIdeal = 190;
constexpr int kRailMaximum = 240;

DocumentWindow::MenuBuilder& menuBuilder() {
  static DocumentWindow::MenuBuilder builder;
  return builder;
}

QList<QPointer<DocumentWindow>>& windows() {
  static QList<QPointer<DocumentWindow>> list;
  return list;
}

QString lowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// Shows or hides `widget`; with `animate`, by growing it from nothing along `along` (or shrinking
// it to nothing) with an ease-out over 0.18 s, its own size limits given back at the end, when
// `done` runs. A later call for the other state takes over from where the slide is.
void slideVisible(QWidget* widget, bool shown, Qt::Orientation along, bool animate,
                  std::function<void()> done = {}) {
  const bool horizontal = along == Qt::Horizontal;
  const auto setLimits = [widget, horizontal](int minimum, int maximum) {
    if (horizontal) {
      widget->setMinimumWidth(minimum);
      widget->setMaximumWidth(maximum);
    } else {
      widget->setMinimumHeight(minimum);
      widget->setMaximumHeight(maximum);
    }
  };
  const auto restore = [widget, setLimits] {
    setLimits(widget->property("slideMinimum").toInt(), widget->property("slideMaximum").toInt());
  };
  if (auto* running = widget->findChild<QVariantAnimation*>(QStringLiteral("edgeSlide"),
                                                            Qt::FindDirectChildrenOnly)) {
    if (running->property("shows").toBool() == shown) return;  // already on its way there
    running->setObjectName(QString());
    running->stop();
    restore();
  }
  if (!animate || widget->isHidden() != shown) {
    widget->setVisible(shown);
    return;
  }
  const int minimum = horizontal ? widget->minimumWidth() : widget->minimumHeight();
  const int maximum = horizontal ? widget->maximumWidth() : widget->maximumHeight();
  widget->setProperty("slideMinimum", minimum);
  widget->setProperty("slideMaximum", maximum);
  const int hint = horizontal ? widget->sizeHint().width() : widget->sizeHint().height();
  const int full = maximum < QWIDGETSIZE_MAX ? maximum : std::max(hint, minimum);
  const int current = horizontal ? widget->width() : widget->height();

  auto* animation = new QVariantAnimation(widget);
  animation->setObjectName(QStringLiteral("edgeSlide"));
  animation->setProperty("shows", shown);
  animation->setDuration(180);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  animation->setStartValue(shown ? 0 : current);
  animation->setEndValue(shown ? full : 0);
  setLimits(0, shown ? 0 : current);
  if (shown) widget->setVisible(true);
  QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
                   [setLimits](const QVariant& size) { setLimits(0, size.toInt()); });
  QObject::connect(animation, &QVariantAnimation::finished, widget,
                   [animation, widget, shown, restore, done = std::move(done)] {
                     animation->setObjectName(QString());
                     restore();
                     widget->setVisible(shown);
                     if (done) done();
                   });
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

struct DocumentWindow::Parts {
  // Declared first so that it goes last: every view below refers to its tabs.
  std::unique_ptr<WorkspaceModel> workspace = std::make_unique<WorkspaceModel>();
  std::unique_ptr<ToolsPanelState> panelState = std::make_unique<ToolsPanelState>();
  WindowCloseGuard* guard = nullptr;

  // The content, made again when the interface language changes.
  QPointer<QWidget> content;
  TabStrip* tabStrip = nullptr;
  QSplitter* splitter = nullptr;
  LeftRail* leftRail = nullptr;
  WindowDetailArea* detail = nullptr;
  ToolsPanel* toolsPanel = nullptr;
  WindowToolbar* toolbar = nullptr;
  QAction* escape = nullptr;
  QAction* readingKey = nullptr;

  // What the last update saw, so that the rules that fire on a change fire once.
  QUuid seenActiveID;
  bool seenHasDocument = false;
  bool seenReading = false;
  bool seenCollapsed = false;
  bool railShown = false;
  bool started = false;
  bool dropTargeted = false;

  QPointer<DocumentModel> watched;
  QMetaObject::Connection watchedConnection;
  QList<QMetaObject::Connection> tabConnections;
  bool updating = false;
  bool updateAgain = false;
  // The content is being made: until all of it exists, nothing may be brought in line with the
  // models (a canvas shown on the way reports its zoom, and the pieces not made yet are null).
  bool building = false;
};

DocumentWindow::DocumentWindow(QWidget* parent) : QMainWindow(parent), parts_(new Parts) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(900, 600);
  resize(1100, 700);
  setAcceptDrops(true);
  setUnifiedTitleAndToolBarOnMac(true);
  windows().append(this);

  Parts& p = *parts_;
  p.guard = new WindowCloseGuard(p.workspace.get(), this);
  p.guard->install(this);

  // Escape leaves reading mode, else annotation mode: the window's one key of its own.
  p.escape = new QAction(this);
  p.escape->setShortcut(Qt::Key_Escape);
  p.escape->setShortcutContext(Qt::WindowShortcut);
  connect(p.escape, &QAction::triggered, this, &DocumentWindow::exitCommand);
  addAction(p.escape);
  // Reading mode on and off by its key (Ctrl+Alt+R), which the toolbar's toggle and the exit
  // capsule share: the window's own, since each of the two is hidden in one of the modes.
  p.readingKey = new QAction(this);
  p.readingKey->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
  p.readingKey->setShortcutContext(Qt::WindowShortcut);
  connect(p.readingKey, &QAction::triggered, this, [this] {
    DocumentModel* doc = activeDocument();
    if (!doc || !doc->pdfDocument()) return;
    const bool reading = !doc->isReadingMode();
    doc->setReadingMode(reading);
    if (reading && doc->isAnnotating()) doc->exitAnnotationMode();
  });
  addAction(p.readingKey);

  connect(p.workspace.get(), &WorkspaceModel::changed, this, &DocumentWindow::syncViews);
  connect(p.panelState.get(), &ToolsPanelState::changed, this, &DocumentWindow::syncViews);
  connect(&L10n::shared(), &L10n::languageChanged, this, &DocumentWindow::rebuildContent);

  WorkspaceRegistry::shared().registerWorkspace(p.workspace.get());
  buildContent({});
  if (const MenuBuilder& builder = menuBuilder()) builder(*this);
}

DocumentWindow::~DocumentWindow() {
  Parts& p = *parts_;
  WorkspaceRegistry::shared().unregister(p.workspace.get());
  windows().removeIf([this](const QPointer<DocumentWindow>& w) { return !w || w == this; });
  disconnect(p.watchedConnection);
  for (const QMetaObject::Connection& connection : std::as_const(p.tabConnections))
    disconnect(connection);
  // The views go before the tabs they show, and nothing follows the models meanwhile.
  p.building = true;
  p.detail = nullptr;
  delete p.toolbar;
  delete p.content;
  delete p.guard;
}

WorkspaceModel* DocumentWindow::workspace() const { return parts_->workspace.get(); }
ToolsPanelState* DocumentWindow::panelState() const { return parts_->panelState.get(); }
DocumentModel* DocumentWindow::activeDocument() const { return parts_->workspace->active(); }

void DocumentWindow::setMenuBuilder(MenuBuilder builder) { menuBuilder() = std::move(builder); }

QList<DocumentWindow*> DocumentWindow::all() {
  QList<DocumentWindow*> list;
  for (const QPointer<DocumentWindow>& window : windows())
    if (window) list << window.data();
  return list;
}

bool DocumentWindow::isLeftRailShown() const { return parts_->railShown; }

void DocumentWindow::setLeftRailShown(bool shown, bool animate) {
  Parts& p = *parts_;
  p.railShown = shown;
  if (!p.leftRail) return;
  // A rail that comes back with no room of its own gets its usual width.
  const auto giveRoom = [splitter = p.splitter, shown] {
    if (shown && splitter->sizes().value(0) == 0) {
      const int total = std::max(splitter->width(), kRailIdeal * 3);
      splitter->setSizes({kRailIdeal, total - kRailIdeal});
    }
  };
  slideVisible(p.leftRail, shown, Qt::Horizontal, animate, giveRoom);
  giveRoom();
}

// ---- content ----

void DocumentWindow::buildContent(const WindowDetailArea::Canvases& kept) {
  Parts& p = *parts_;
  p.building = true;
  WorkspaceModel* workspace = p.workspace.get();
  DocumentModel* active = workspace->active();

  // Made first, so that Tab reaches it first, as it is seen first above everything else.
  p.toolbar = new WindowToolbar(p.panelState.get(), this);
  p.toolbar->setDocument(active);
  addToolBar(Qt::TopToolBarArea, p.toolbar);

  auto* content = new QWidget;
  content->setObjectName("documentWindowContent");
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  p.tabStrip = new TabStrip(workspace, kTabBarHeight, kTearOffThreshold, content);
  connect(p.tabStrip, &TabStrip::goHomeRequested, this, [this] { parts_->workspace->newTab(); });
  connect(p.tabStrip, &TabStrip::openFileRequested, this, &DocumentWindow::openFileToActiveOrNew);
  connect(p.tabStrip, &TabStrip::undoRequested, this, [this] { activeDocument()->undo(); });
  connect(p.tabStrip, &TabStrip::tearOffRequested, this, &DocumentWindow::tearOff);
  column->addWidget(p.tabStrip);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  column->addLayout(row, 1);

  p.splitter = new QSplitter(Qt::Horizontal, content);
  // The rail folds away when its edge is dragged towards it; the pages never do.
  p.splitter->setChildrenCollapsible(true);
  p.splitter->setHandleWidth(1);
  p.leftRail = new LeftRail(p.splitter);
  p.leftRail->setMinimumWidth(kRailMinimum);
  p.leftRail->setMaximumWidth(kRailMaximum);
  p.leftRail->setDocument(active);
  p.detail = new WindowDetailArea(p.splitter);
  p.detail->giveCanvases(kept);
  p.splitter->addWidget(p.leftRail);
  p.splitter->addWidget(p.detail);
  p.splitter->setCollapsible(1, false);
  p.splitter->setStretchFactor(0, 0);
  p.splitter->setStretchFactor(1, 1);
  p.splitter->setSizes({kRailIdeal, 1100 - kRailIdeal});
  row->addWidget(p.splitter, 1);
  connect(p.detail->exitCapsule(), &QAbstractButton::clicked, this,
          [this] { activeDocument()->setReadingMode(false); });

  p.toolsPanel = new ToolsPanel(active, p.panelState.get(), content);
  row->addWidget(p.toolsPanel);

  p.detail->setBarHost(content);
  p.content = content;
  setCentralWidget(content);
  // A content replaced on a window on screen shows at once, not on a later turn.
  if (isVisible()) content->show();

  // A window shown for the first time would give the focus to the first control Tab reaches, on
  // the toolbar, where it would keep the pages from taking it; it starts on the pages' area.
  if (!focusWidget()) p.detail->setFocus(Qt::OtherFocusReason);

  // The view state starts over; the rules of a first showing apply.
  p.seenActiveID = QUuid();
  p.dropTargeted = false;
  p.building = false;
  setLeftRailShown(false);
  syncViews();
}

void DocumentWindow::rebuildContent() {
  Parts& p = *parts_;
  // From here until the new content is whole nothing is brought in line with the models: a
  // change a model reports while the old content goes would make canvases inside it, and the
  // tabs would drive those instead of the ones they show.
  p.building = true;
  // The canvases keep their place and zoom: they move into the new content.
  // The focus comes back to the same control in the new content, or stays on its canvas.
  QPointer<QWidget> focused = QApplication::focusWidget();
  std::optional<std::vector<int>> inContent, inToolbar;
  if (focused && isAncestorOf(focused)) {
    if (p.content) inContent = focusPath(p.content);
    if (p.toolbar) inToolbar = focusPath(p.toolbar);
  }
  WindowDetailArea::Canvases kept =
      p.detail ? p.detail->takeCanvases() : WindowDetailArea::Canvases{};
  WindowToolbar* oldToolbar = std::exchange(p.toolbar, nullptr);
  QPointer<QWidget> oldContent = std::exchange(p.content, nullptr);
  p.detail = nullptr;
  p.leftRail = nullptr;
  p.toolsPanel = nullptr;
  p.tabStrip = nullptr;
  p.splitter = nullptr;
  removeToolBar(oldToolbar);
  delete oldToolbar;
  delete oldContent.data();
  buildContent(kept);
  // A kept canvas is still there; any other control is found again in its new place.
  QWidget* again = focused && isAncestorOf(focused) ? focused.data() : nullptr;
  if (!again && inToolbar) again = followPath(p.toolbar, *inToolbar);
  if (!again && inContent) again = followPath(p.content, *inContent);
  if (again) again->setFocus(Qt::OtherFocusReason);
  if (menuBuilder()) {
    menuBar()->clear();
    menuBuilder()(*this);
  }
  if (isVisible()) startUp();
}

bool DocumentWindow::focusNextPrevChild(bool next) {
  Parts& p = *parts_;
  if (!p.toolbar || !p.detail) return QMainWindow::focusNextPrevChild(next);
  // Canvases and forms are made after the pieces beside them, so the focus chain alone would
  // reach them out of place; within each part its own order holds.
  const QList<QWidget*> parts = {p.toolbar,
                                 p.tabStrip,
                                 p.leftRail,
                                 p.detail,
                                 p.detail->searchBar(),
                                 p.detail->annotationBar(),
                                 p.toolsPanel};
  const auto partOf = [&parts](QWidget* widget) {
    for (qsizetype i = 0; i < parts.size(); ++i)
      if (parts[i] && parts[i]->isAncestorOf(widget)) return i;
    return parts.size();
  };
  QList<QWidget*> order;
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this) &&
        widget->isEnabled() && !widget->focusProxy() && widget->window() == this)
      order << widget;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](QWidget* a, QWidget* b) { return partOf(a) < partOf(b); });
  if (order.isEmpty()) return QMainWindow::focusNextPrevChild(next);
  QWidget* focused = QApplication::focusWidget();
  qsizetype at = order.indexOf(focused);
  for (qsizetype i = 0; at < 0 && focused && i < order.size(); ++i)
    if (order[i]->isAncestorOf(focused)) at = i;
  const qsizetype count = order.size();
  const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  order[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void DocumentWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!parts_->started) {
    parts_->started = true;
    startUp();
  }
}

void DocumentWindow::startUp() {
  Parts& p = *parts_;
  QPointer<DocumentWindow> self = this;
  p.panelState->setHasDocument(bool(activeDocument()->pdfDocument()));
  const QStringList queued = ServiceOpenQueue::shared().drainAll();
  if (!queued.isEmpty()) WorkspaceRegistry::shared().openMany(queued, p.workspace.get());
  if (!self) return;
  if (WorkspaceModel::Tab tab = DetachedTabHandoff::shared().takeFirst())
    parts_->workspace->adopt(std::move(tab));
  DocumentModel* active = activeDocument();
  setLeftRailShown(active->pdfDocument() && !active->isReadingMode());
  syncViews();
}

// Brings every view in line with the models. Re-entered from a model change it makes while it
// runs (a canvas attaching to its tab), it runs once more instead.
void DocumentWindow::syncViews() {
  Parts& p = *parts_;
  if (!p.detail || p.building) return;
  if (p.updating) {
    p.updateAgain = true;
    return;
  }
  p.updating = true;
  do {
    p.updateAgain = false;
    syncOnce();
  } while (p.updateAgain);
  p.updating = false;
}

void DocumentWindow::syncOnce() {
  Parts& p = *parts_;
  WorkspaceModel* workspace = p.workspace.get();
  DocumentModel* active = workspace->active();

  // Every tab's changes reach the window: whether a tab has a document decides its layer.
  for (const QMetaObject::Connection& connection : std::as_const(p.tabConnections))
    disconnect(connection);
  p.tabConnections.clear();
  for (const WorkspaceModel::Tab& tab : workspace->tabs())
    if (tab.get() != active)
      p.tabConnections << connect(tab.get(), &DocumentModel::changed, this,
                                  &DocumentWindow::syncViews);

  if (p.watched != active) {
    disconnect(p.watchedConnection);
    p.watched = active;
    p.watchedConnection = connect(active, &DocumentModel::changed, this, [this] {
      syncViews();
      emit activeDocumentChanged();
    });
  }

  const bool hasDocument = bool(active->pdfDocument());
  const bool reading = active->isReadingMode();
  const bool activeChanged = active->id() != p.seenActiveID;
  const bool collapsed = p.panelState->isCollapsed();
  // Only the panel's own toggle slides it; a change of tab, document or reading mode shows or
  // hides it at once.
  const bool panelToggled = collapsed != p.seenCollapsed && !activeChanged &&
                            hasDocument == p.seenHasDocument && reading == p.seenReading;
  // Reading mode turned on or off in the same tab slides the window's chrome the same way.
  const bool readingToggled =
      reading != p.seenReading && !activeChanged && hasDocument == p.seenHasDocument;
  const bool slide = isVisible() && !ToolsPanel::reduceMotion();
  const bool pagesChanged = activeChanged || hasDocument != p.seenHasDocument;
  if (activeChanged) {
    p.leftRail->setDocument(active);
    p.toolsPanel->setDocument(active);
    p.toolbar->setDocument(active);
    p.panelState->setHasDocument(hasDocument);
    setLeftRailShown(hasDocument && !reading);
    if (!p.seenActiveID.isNull()) WorkspaceRegistry::shared().noteActive(workspace);
    emit activeDocumentChanged();
  } else {
    if (hasDocument != p.seenHasDocument) {
      p.panelState->setHasDocument(hasDocument);
      setLeftRailShown(hasDocument && !reading);
    }
    if (reading != p.seenReading)
      setLeftRailShown(!reading && hasDocument, readingToggled && slide);
  }
  p.seenActiveID = active->id();
  p.seenHasDocument = hasDocument;
  p.seenReading = reading;
  p.seenCollapsed = collapsed;

  p.detail->showTabs(workspace->tabs(), active, p.dropTargeted, [this] { return makeHomePage(); });

  slideVisible(p.tabStrip, !reading, Qt::Vertical, readingToggled && slide);
  slideVisible(p.toolbar, !reading, Qt::Vertical, readingToggled && slide);
  slideVisible(p.toolsPanel, hasDocument && !collapsed && !reading, Qt::Horizontal,
               (panelToggled || readingToggled) && slide);
  p.detail->showOverlays(active);
  // A tab brought forward or a document opened: the pages take the focus, unless it is at work
  // in the toolbar or the tools panel.
  if (pagesChanged && hasDocument && active->pdfView() && isActiveWindow()) {
    QWidget* focused = QApplication::focusWidget();
    const bool atWork = focused && focused->isVisible() &&
                        ((p.toolbar && p.toolbar->isAncestorOf(focused)) ||
                         (p.toolsPanel && p.toolsPanel->isAncestorOf(focused)));
    if (!atWork) active->pdfView()->setFocus(Qt::OtherFocusReason);
  }

  setWindowTitle(hasDocument ? active->displayName() + QStringLiteral("[*]")
                             : QStringLiteral("Tessary[*]"));
}

HomePage* DocumentWindow::makeHomePage() {
  auto* home = new HomePage;
  home->setRecentFiles(platform::RecentDocuments::list());
  connect(home, &HomePage::toolSelected, this, &DocumentWindow::startTool);
  connect(home, &HomePage::recentOpened, this, &DocumentWindow::openRecent);
  connect(home, &HomePage::openFileRequested, this, &DocumentWindow::openFileToActiveOrNew);
  return home;
}

void DocumentWindow::exitCommand() {
  DocumentModel* active = activeDocument();
  if (active->isReadingMode()) {
    active->setReadingMode(false);
  } else if (active->isAnnotating()) {
    active->exitAnnotationMode();
  }
}

// ---- files and tabs coming in ----

void DocumentWindow::openFileToActiveOrNew() {
  const QStringList chosen = platform::FilePanels::pickFiles({ContentType::pdf}, false);
  if (chosen.isEmpty()) return;
  parts_->workspace->openSmart(chosen.first());
}

void DocumentWindow::openFromSystem(const QString& path) {
  if (lowerSuffix(path) != QLatin1String("pdf")) return;
  QPointer<DocumentWindow> self = this;
  parts_->workspace->openSmart(path);
  if (self) WorkspaceRegistry::shared().noteActive(parts_->workspace.get());
}

void DocumentWindow::openRecent(const QString& path) {
  if (WorkspaceRegistry::shared().focusExisting(path)) return;
  const WorkspaceModel::Tab active = parts_->workspace->activeTab();
  if (active->pdfDocument()) {
    parts_->workspace->openInNewTab(path);
  } else {
    active->openFile(path);
  }
}

bool DocumentWindow::handleDrop(const QStringList& paths) {
  if (paths.isEmpty()) return false;
  QStringList pdfs;
  QStringList images;
  for (const QString& path : paths) {
    const QString suffix = lowerSuffix(path);
    if (suffix == QLatin1String("pdf")) {
      pdfs << path;
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
               suffix == QLatin1String("jpeg")) {
      images << path;
    }
  }
  WorkspaceModel* workspace = parts_->workspace.get();
  if (!pdfs.isEmpty()) {
    // Each PDF already open in some window is brought forward rather than opened twice.
    WorkspaceRegistry::shared().openMany(pdfs, workspace);
  } else if (!images.isEmpty()) {
    DocumentModel* target =
        workspace->active()->pdfDocument() ? workspace->newTab() : workspace->active();
    // The pages follow the order in which the files were dropped.
    target->createFromImages(images, {});
  }
  return true;
}

void DocumentWindow::tearOff(DocumentModel* tab) {
  Parts& p = *parts_;
  if (p.workspace->tabs().size() < 2 || !p.workspace->tabOf(tab)) return;
  WorkspaceModel::Tab detached = p.workspace->detach(tab);
  if (!detached) return;
  detached->setStatusMessage(ToolRunState::success(L("tab.tearOff.done")));
  DetachedTabHandoff::shared().enqueue(std::move(detached));
  if (Scenes::isRegistered(QStringLiteral("tessary-main"))) {
    Scenes::open(QStringLiteral("tessary-main"));
  } else {
    // Without the scene the tab must still land in a window of its own.
    auto* window = new DocumentWindow;
    window->show();
  }
}

void DocumentWindow::startTool(ToolID tool) {
  Parts& p = *parts_;
  QPointer<ToolsPanelState> panel = p.panelState.get();
  const WorkspaceModel::Tab active = p.workspace->activeTab();
  switch (tool) {
    case ToolID::imageConvert:
      Scenes::open(QStringLiteral("tessary-image-convert"));
      return;
    case ToolID::imagesToPdf: {
      panel->openTool(tool);
      const QStringList images =
          platform::FilePanels::pickFiles({ContentType::jpeg, ContentType::png}, true);
      if (!panel) return;
      if (images.isEmpty()) {
        panel->setSelectedTool(std::nullopt);
        return;
      }
      QPointer<DocumentModel> target = active.get();
      active->confirmDiscardIfNeeded({}, [target, panel, images] {
        if (!target) return;
        target->createFromImages(images, [panel](bool ok) {
          if (!ok && panel) panel->setSelectedTool(std::nullopt);
        });
      });
      return;
    }
    case ToolID::merge: {
      panel->openTool(tool);
      const QStringList files = platform::FilePanels::pickFiles({ContentType::pdf}, true);
      if (!panel) return;
      active->addFiles(files, [panel](bool ok) {
        if (!ok && panel) panel->setSelectedTool(std::nullopt);
      });
      return;
    }
    default: {
      const QStringList chosen = platform::FilePanels::pickFiles({ContentType::pdf}, false);
      if (chosen.isEmpty() || !panel) return;
      active->openFile(chosen.first());
      if (panel) panel->openTool(tool);
      return;
    }
  }
}

// ---- events ----

bool DocumentWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    WorkspaceRegistry::shared().noteActive(parts_->workspace.get());
  return QMainWindow::event(event);
}

namespace {

QStringList localFiles(const QMimeData* mime) {
  QStringList paths;
  if (!mime) return paths;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) paths << platform::pathFromUrl(url);
  return paths;
}

}  // namespace

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (localFiles(event->mimeData()).isEmpty()) return;
  event->acceptProposedAction();
  setDropTargeted(true);
}

void DocumentWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DocumentWindow::dragLeaveEvent(QDragLeaveEvent*) { setDropTargeted(false); }

void DocumentWindow::dropEvent(QDropEvent* event) {
  setDropTargeted(false);
  if (handleDrop(localFiles(event->mimeData()))) event->acceptProposedAction();
}

void DocumentWindow::setDropTargeted(bool targeted) {
  if (parts_->dropTargeted == targeted) return;
  parts_->dropTargeted = targeted;
  syncViews();
}

bool DocumentWindow::isDropTargeted() const { return parts_->dropTargeted; }

WindowToolbar* DocumentWindow::toolbar() const { return parts_->toolbar; }
WindowDetailArea* DocumentWindow::detailArea() const { return parts_->detail; }
TabStrip* DocumentWindow::tabStrip() const { return parts_->tabStrip; }
ToolsPanel* DocumentWindow::toolsPanel() const { return parts_->toolsPanel; }
LeftRail* DocumentWindow::leftRail() const { return parts_->leftRail; }
WindowCloseGuard* DocumentWindow::closeGuard() const { return parts_->guard; }

}  // namespace tessary
