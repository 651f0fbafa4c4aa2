/*
 * Builds a document window's menus and keeps them in step with its models. install() replaces an
 * earlier bar and runs build(), which fills the menus through addMenu() and add(); these record
 * the title keys by which retranslate() and refresh() find the items again. Change signals from
 * the workspace, the tools panel and the active document lead to refresh(), which works out
 * enabled states, checkmarks and the speech title afresh. Handlers look up the active document
 * when they run, so a tab switch leaves them valid. Undo and redo try the focused text field
 * first, helped by an application-wide event filter.
 */
#include "Shell/MenuBar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Platform/FilePanels.h"
#include "Platform/FilePath.h"
#include "Platform/PdfView.h"
#include "Shell/QuitPolicy.h"
#include "Tools/ToolCatalogue.h"
#include "Window/Scenes.h"

namespace tessary {

namespace {

constexpr auto ctrl = Qt::CTRL;
constexpr auto shift = Qt::SHIFT;
constexpr auto alt = Qt::ALT;

// ---- text fields first ---------------------------------------------------------------------

// Undo and redo act on the focused text field while it has typing to undo, then on the
// document. A field claims the undo keys even with nothing left to undo; this lets them through
// to the window's actions then.
bool fieldCanStep(QWidget* widget, bool redo) {
  // A null widget is fine here: qobject_cast gives null for it, so with no focus the answer is
  // false.
  if (auto* line = qobject_cast<QLineEdit*>(widget))
    return !line->isReadOnly() && (redo ? line->isRedoAvailable() : line->isUndoAvailable());
  if (auto* text = qobject_cast<QTextEdit*>(widget))
    return !text->isReadOnly() &&
           (redo ? text->document()->isRedoAvailable() : text->document()->isUndoAvailable());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    return !plain->isReadOnly() &&
           (redo ? plain->document()->isRedoAvailable() : plain->document()->isUndoAvailable());
  return false;
}

bool isTextField(QWidget* widget) {
  return qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
         qobject_cast<QPlainTextEdit*>(widget);
}

// Returns true only when the field took the step; on false the Undo and Redo items go on to the
// document.
bool stepField(QWidget* widget, bool redo) {
  if (!fieldCanStep(widget, redo)) return false;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    redo ? line->redo() : line->undo();
  } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
    redo ? text->redo() : text->undo();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    redo ? plain->redo() : plain->undo();
  }
  return true;
}

// Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and a widget that
// accepts it keeps the key. This filter sees the event first and withholds it from a text field
// that has nothing to step.
class UndoKeysThroughFields : public QObject {
 public:
  static void ensureInstalled() {
    // One filter serves the menu bars of all windows; install() calls this for each of them, and
    // only the first call creates it.
    static UndoKeysThroughFields* filter = nullptr;
    if (filter) return;
    filter = new UndoKeysThroughFields(qApp);
    qApp->installEventFilter(filter);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isTextField(widget)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if (!undo && !redo) return false;
    // The field still has a step of its own, so it gets the event as usual and claims the key.
    if (fieldCanStep(widget, redo)) return false;
    // Nothing to step in the field: the window's shortcut takes the key.
    event->ignore();
    // True stops the event before the field can accept it; being ignored, it leaves the key to the
    // shortcuts.
    return true;
  }

 private:
  using QObject::QObject;
};

// Qt reads a single & in an action's text as the mark of a mnemonic. "A&B.pdf" becomes "A&&B.pdf"
// and is shown as "A&B.pdf".
QString menuText(QString text) { return text.replace('&', QStringLiteral("&&")); }

struct ToolItem {
  ToolID tool;
  Qt::Key key;  // with Shift+Ctrl; Qt::Key_unknown: none
  bool always;  // enabled without a document
};

// The Tools menu in its groups; split by size comes last among the organize tools.
const std::vector<std::vector<ToolItem>>& toolGroups() {
  // Built on the first call and shared from then on. The order is the order in the menu, and
  // buildToolsMenu() relies on the second group being the one for images and text.
  static const std::vector<std::vector<ToolItem>> groups{
      {{ToolID::merge, Qt::Key_M, true},
       {ToolID::split, Qt::Key_X, false},
       {ToolID::reorder, Qt::Key_J, false},
       {ToolID::bookmarks, Qt::Key_B, false},
       {ToolID::compress, Qt::Key_K, false},
       {ToolID::nUp, Qt::Key_V, false},
       {ToolID::splitBySize, Qt::Key_unknown, false}},
      {{ToolID::imagesToPdf, Qt::Key_I, true},
       {ToolID::pdfToImages, Qt::Key_E, false},
       {ToolID::extractText, Qt::Key_T, false}},
      {{ToolID::rotate, Qt::Key_R, false},
       {ToolID::crop, Qt::Key_C, false},
       {ToolID::pageNumbers, Qt::Key_N, false},
       {ToolID::headerFooter, Qt::Key_H, false},
       {ToolID::watermark, Qt::Key_W, false},
       {ToolID::removeAnnotations, Qt::Key_A, false},
       {ToolID::scalePages, Qt::Key_P, false},
       {ToolID::overlay, Qt::Key_O, false},
       {ToolID::sign, Qt::Key_unknown, false}},
      {{ToolID::protect, Qt::Key_L, false},
       {ToolID::unlock, Qt::Key_U, false},
       {ToolID::pdfInfo, Qt::Key_D, false},
       {ToolID::sanitize, Qt::Key_unknown, false},
       {ToolID::flatten, Qt::Key_F, false},
       {ToolID::addAttachments, Qt::Key_unknown, false}},
  };
  return groups;
}

// The windows the menus open that come with other parts of the program.
constexpr const char* imageConvertScene = "tessary-image-convert";
constexpr const char* batchScene = "tessary-batch";
constexpr const char* certificateSignScene = "tessary-certificate-sign";

}  // namespace

// ---- building -----------------------------------------------------------------------------

MenuBar::MenuBar(QMainWindow& window, WorkspaceModel* workspace, ToolsPanelState* panel)
    : QObject(&window), window_(window), workspace_(workspace), panel_(panel) {
  // of() searches for this exact name, so the two strings must stay the same.
  setObjectName(QStringLiteral("tessaryMenuBar"));
}

// Searching direct children is enough, because the constructor makes the bar a child of the
// window. Gives null when none is installed.
MenuBar* MenuBar::of(const QMainWindow& window) {
  return window.findChild<MenuBar*>(QStringLiteral("tessaryMenuBar"), Qt::FindDirectChildrenOnly);
}

MenuBar* MenuBar::install(QMainWindow& window, WorkspaceModel* workspace, ToolsPanelState* panel) {
  if (MenuBar* old = of(window)) {
    // add() put these actions on the window as well as in the menus, so they are taken off there
    // too.
    for (QAction* action : old->actions_) window.removeAction(action);
    // The actions are children of the old bar and go with it, as do the connections that have it
    // as their receiver.
    delete old;
  }
  // The menus belong to the QMenuBar and not to the object just deleted; without this the old
  // titles would stay beside the new ones.
  window.menuBar()->clear();
  UndoKeysThroughFields::ensureInstalled();
  auto* bar = new MenuBar(window, workspace, panel);
  bar->build();
  return bar;
}

// Null for a key that has no action; callers test for it.
QAction* MenuBar::action(const QString& key) const { return byKey_.value(key); }

// The key is kept as a bare pointer for retranslate(), so it must outlive the bar, as a string
// literal does.
QMenu* MenuBar::addMenu(const char* key) {
  QMenu* menu = window_.menuBar()->addMenu(L(key));
  menus_.append({menu, key});
  return menu;
}

// The common path for menu items: the action is owned by this object, shown in the menu,
// registered on the window for its key, and recorded in both actions_ and byKey_. A key used twice
// would leave only the later action reachable through byKey_.
QAction* MenuBar::add(QMenu* menu, const char* key, const QKeySequence& shortcut,
                      std::function<void()> run) {
  auto* action = new QAction(menuText(L(key)), this);
  // Kept so that retranslate() can look the title up again in another language.
  action->setProperty("titleKey", QString::fromUtf8(key));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The window's own action, so that its key works while the menu bar is hidden.
  action->setShortcutContext(Qt::WindowShortcut);
  // With this object as the context, the handler is disconnected when the bar is replaced.
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  menu->addAction(action);
  window_.addAction(action);
  actions_.append(action);
  byKey_.insert(QString::fromUtf8(key), action);
  return action;
}

// The menus appear in the order of these calls. They must all be built before the refresh() at the
// end, which reads displayModes_ without a null check.
void MenuBar::build() {
  buildFileMenu();
  buildEditMenu();
  buildViewMenu();
  buildToolsMenu();
  buildWindowMenu();
  buildHelpMenu();

  // F10 opens the first menu, as elsewhere on the desktop.
  auto* openMenus = new QAction(this);
  openMenus->setShortcut(Qt::Key_F10);
  openMenus->setShortcutContext(Qt::WindowShortcut);
  connect(openMenus, &QAction::triggered, this, [this] {
    QMenuBar* bar = window_.menuBar();
    // In reading mode the bar is hidden, so F10 does nothing there.
    if (bar->isVisible() && !bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  window_.addAction(openMenus);
  // Listed with the others so that install() takes it off the window; it has no entry in byKey_.
  actions_.append(openMenus);

  // These three sources, together with the active document that follow() connects, are what brings
  // the menus up to date.
  connect(&L10n::shared(), &L10n::languageChanged, this, [this] { retranslate(); });
  if (workspace_) {
    connect(workspace_, &WorkspaceModel::changed, this, [this] { refresh(); });
  }
  if (panel_) connect(panel_, &ToolsPanelState::changed, this, [this] { refresh(); });
  refresh();
}

void MenuBar::buildFileMenu() {
  QMenu* file = addMenu(LKey("menu.file"));
  add(file, LKey("menu.newWindow"), ctrl | Qt::Key_N, [] { Scenes::open("tessary-main"); });
  add(file, LKey("tab.new"), ctrl | Qt::Key_T, [this] {
    // The workspace is held in a QPointer and may be gone by the time the item is used, so the
    // handlers test it when they run.
    if (workspace_) workspace_->newTab();
  });
  add(file, LKey("Abrir…"), ctrl | Qt::Key_O, [this] {
    if (!workspace_) return;
    const QStringList chosen = platform::FilePanels::pickFiles({platform::ContentType::pdf}, false);
    // Tested a second time because the workspace can go away while the user is choosing; the
    // QPointer then reads null.
    if (!chosen.isEmpty() && workspace_) workspace_->openSmart(chosen.first());
  });
  recentMenu_ = file->addMenu(L("recent.menu"));
  // A submenu is not made by addMenu(), so it is entered here by hand to have its title
  // translated.
  menus_.append({recentMenu_, LKey("recent.menu")});
  // Refilled at each opening, so files opened since the last time are listed.
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
  fillRecentMenu();
  file->addSeparator();
  add(file, LKey("tab.close"), ctrl | Qt::Key_W, [this] {
    if (!workspace_) return;
    // Closing the tab works down to a last empty one; the same key then closes the window.
    if (workspace_->isSingleEmptyTab()) {
      window_.close();  // through the window's close guard
      return;
    }
    workspace_->closeTab(workspace_->active());
  });
  file->addSeparator();
  add(file, LKey("Guardar"), ctrl | Qt::Key_S, [this] {
    // An active document may have no PDF loaded, so both are tested before saving. The print and
    // page items do the same.
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->save();
  });
  add(file, LKey("Guardar como…"), ctrl | shift | Qt::Key_S, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->saveAs();
  });
  file->addSeparator();
  add(file, LKey("Imprimir…"), ctrl | Qt::Key_P, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->printDocument();
  });
  file->addSeparator();
  add(file, LKey("menu.quit"), ctrl | Qt::Key_Q, [] { QuitPolicy::requestQuit(); });
}

// Rebuilds the whole submenu. Its rows belong to the submenu and are deleted by clear(); they are
// not in actions_, so a language change has to come through here too.
void MenuBar::fillRecentMenu() {
  if (!recentMenu_) return;
  recentMenu_->clear();
  // Without a workspace nothing could open the files, so the list counts as empty.
  const QStringList recent = workspace_ ? platform::RecentDocuments::list() : QStringList{};
  if (recent.isEmpty()) {
    // A disabled row, so that an empty list still shows something when the submenu opens.
    QAction* empty = recentMenu_->addAction(L("recent.empty"));
    empty->setEnabled(false);
    return;
  }
  for (const QString& path : recent) {
    // Only the file name is shown, so files of the same name in different folders look alike; the
    // full path stays in the item's data and in its handler.
    QAction* item = recentMenu_->addAction(
        menuText(userText(platform::displayPath(QFileInfo(path).fileName()))));
    item->setData(path);
    // The path is captured by value because the list it comes from ends with this method.
    connect(item, &QAction::triggered, this, [this, path] {
      if (workspace_) workspace_->openSmart(path);
    });
  }
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(L("recent.clear"));
  connect(clear, &QAction::triggered, this, [this] {
    platform::RecentDocuments::clear();
    fillRecentMenu();
  });
}

void MenuBar::buildEditMenu() {
  QMenu* edit = addMenu(LKey("menu.edit"));
  add(edit, LKey("Deshacer"), QKeySequence::Undo, [this] {
    // With one step left in the field and one in the document, the first use undoes the typing and
    // the second undoes the document.
    if (stepField(QApplication::focusWidget(), false)) return;
    if (DocumentModel* d = doc()) d->undo();
  });
  add(edit, LKey("menu.redo"), ctrl | shift | Qt::Key_Z, [this] {
    if (stepField(QApplication::focusWidget(), true)) return;
    if (DocumentModel* d = doc()) d->redo();
  });
  // What a field can step changes as it is typed in and as the focus moves.
  connect(edit, &QMenu::aboutToShow, this, &MenuBar::refreshSteps);
  // Needed besides the menu's own signal, since the shortcut works without opening the menu and a
  // disabled action does not answer its key.
  connect(qApp, &QApplication::focusChanged, this, &MenuBar::refreshSteps);
  edit->addSeparator();
  // Text fields take these keys themselves; the items reach them from the menu, and the PDF
  // view's text selection.
  add(edit, LKey("menu.cut"), ctrl | Qt::Key_X, [] {
    // The three classes are unrelated, so at most one of these casts succeeds and the text is cut
    // once.
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) line->cut();
    if (auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget())) text->cut();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget())) plain->cut();
  });
  add(edit, LKey("menu.copy"), ctrl | Qt::Key_C, [this] {
    QWidget* focus = QApplication::focusWidget();
    // A focused field ends the handler even when it has no selection, so the PDF view's selection
    // is copied only while no text field has the focus.
    if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->copy();
    if (auto* text = qobject_cast<QTextEdit*>(focus)) return text->copy();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->copy();
    if (DocumentModel* d = doc(); d && d->pdfView()) d->pdfView()->copy();
  });
  add(edit, LKey("menu.paste"), ctrl | Qt::Key_V, [] {
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) line->paste();
    if (auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget())) text->paste();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget())) plain->paste();
  });
  add(edit, LKey("menu.selectAll"), ctrl | Qt::Key_A, [] {
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) line->selectAll();
    if (auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget())) text->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
      plain->selectAll();
  });
  edit->addSeparator();
  add(edit, LKey("search.find"), ctrl | Qt::Key_F, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->showSearch();
  });
  add(edit, LKey("search.findNext"), ctrl | Qt::Key_G, [this] {
    // refresh() enables this and the previous-result item only while the search has results.
    if (DocumentModel* d = doc()) d->nextResult();
  });
  add(edit, LKey("search.findPrevious"), ctrl | shift | Qt::Key_G, [this] {
    if (DocumentModel* d = doc()) d->prevResult();
  });
  edit->addSeparator();
  add(edit, LKey("menu.settings"), ctrl | Qt::Key_Comma,
      [] { Scenes::open(QStringLiteral("tessary-settings")); });
}

void MenuBar::buildViewMenu() {
  using Mode = DocumentModel::DisplayMode;
  QMenu* view = addMenu(LKey("menu.view"));
  displayModes_ = new QActionGroup(this);
  // Makes the four modes behave like radio buttons.
  displayModes_->setExclusive(true);
  const std::pair<const char*, Mode> modes[] = {
      {LKey("view.mode.singlePage"), Mode::singlePage},
      {LKey("view.mode.continuous"), Mode::singlePageContinuous},
      {LKey("view.mode.twoUp"), Mode::twoUp},
      {LKey("view.mode.twoUpContinuous"), Mode::twoUpContinuous},
  };
  for (const auto& [key, mode] : modes) {
    // The init capture copies the mode into the handler; a structured binding cannot be captured
    // by its plain name before C++20.
    QAction* item = add(view, key, {}, [this, mode = mode] {
      if (DocumentModel* d = doc(); d && d->pdfDocument()) d->setDisplayMode(mode);
      refresh();  // the checkmark shows the model's mode, also when it refused
    });
    item->setCheckable(true);
    // refresh() compares this number with the document's mode to place the checkmark.
    item->setData(int(mode));
    displayModes_->addAction(item);
  }
  QAction* cover = add(view, LKey("view.coverPage"), {}, [this] {
    // The new value is the opposite of the model's and not the item's own check state, which Qt
    // has already flipped by now; refresh() then sets the check from the model.
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->setDisplaysAsBook(!d->displaysAsBook());
    refresh();
  });
  cover->setCheckable(true);
  view->addSeparator();
  // Kept in a variable because setShortcuts() below replaces the single key given here with a
  // pair.
  QAction* zoomIn = add(view, LKey("view.zoomIn"), ctrl | Qt::Key_Plus, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument() && d->pdfView()) d->pdfView()->zoomIn();
  });
  // Plus needs Shift on most layouts; the key it shares gives the same zoom.
  zoomIn->setShortcuts({QKeySequence(ctrl | Qt::Key_Plus), QKeySequence(ctrl | Qt::Key_Equal)});
  add(view, LKey("view.zoomOut"), ctrl | Qt::Key_Minus, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument() && d->pdfView()) d->pdfView()->zoomOut();
  });
  add(view, LKey("view.actualSize"), ctrl | Qt::Key_1, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->zoomToActualSize();
  });
  add(view, LKey("view.fitWidth"), ctrl | Qt::Key_8, [this] {
    // The model's fit width measures the page as shown, turned pages by their turned width.
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->fitWidth();
  });
  add(view, LKey("view.fitWindow"), ctrl | Qt::Key_9, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument() && d->pdfView())
      d->pdfView()->setAutoScales(true);
  });
  view->addSeparator();
  add(view, LKey("view.firstPage"), alt | ctrl | Qt::Key_Up, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->goToFirstPage();
  });
  add(view, LKey("view.previousPage"), ctrl | Qt::Key_Up, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->goToPreviousPage();
  });
  add(view, LKey("view.nextPage"), ctrl | Qt::Key_Down, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->goToNextPage();
  });
  add(view, LKey("view.lastPage"), alt | ctrl | Qt::Key_Down, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->goToLastPage();
  });
  add(view, LKey("view.goToPage"), alt | ctrl | Qt::Key_G, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->promptGoToPage();
  });
  view->addSeparator();
  // One item for starting, pausing and resuming; refresh() changes its title to suit the state of
  // the speech.
  add(view, LKey("view.speak"), alt | ctrl | Qt::Key_S, [this] {
    if (DocumentModel* d = doc(); d && d->pdfDocument()) d->toggleSpeech();
  });
  add(view, LKey("view.stopSpeaking"), {}, [this] {
    if (DocumentModel* d = doc()) d->stopSpeech();
  });
}

void MenuBar::buildToolsMenu() {
  QMenu* tools = addMenu(LKey("menu.tools"));
  for (const auto& group : toolGroups()) {
    for (const ToolItem& item : group) {
      // Merge has Key_M and gets Shift+Ctrl+M. Split by size has Key_unknown and gets an empty
      // sequence, for which add() sets no shortcut.
      const QKeySequence keys =
          item.key == Qt::Key_unknown ? QKeySequence() : QKeySequence(shift | ctrl | item.key);
      QAction* action = add(tools, titleKey(item.tool), keys, [this, tool = item.tool] {
        if (panel_) panel_->openTool(tool);
      });
      action->setProperty("alwaysEnabled", item.always);
    }
    // Finds the second group by address. This works because toolGroups() returns the same static
    // object each time and the loop holds references; a loop over copies would never match.
    if (&group == &toolGroups()[1]) {
      add(tools, titleKey(ToolID::imageConvert), alt | ctrl | Qt::Key_I,
          [] { Scenes::open(imageConvertScene); });
    }
    // The last group gets a separator too, which sets the two window items below apart.
    tools->addSeparator();
  }
  add(tools, LKey("batch.menuItem"), alt | ctrl | Qt::Key_B, [] { Scenes::open(batchScene); });
  add(tools, LKey("certSign.menuItem"), alt | ctrl | Qt::Key_F,
      [] { Scenes::open(certificateSignScene); });
}

void MenuBar::buildWindowMenu() {
  QMenu* windows = addMenu(LKey("menu.window"));
  add(windows, LKey("tab.next"), ctrl | Qt::Key_Tab, [this] {
    if (workspace_) workspace_->nextTab();
  });
  // The keyboard sends Shift+Tab as Backtab; the shortcut map matches it to Shift+Tab.
  add(windows, LKey("tab.previous"), ctrl | shift | Qt::Key_Tab, [this] {
    if (workspace_) workspace_->prevTab();
  });
}

void MenuBar::buildHelpMenu() {
  QMenu* help = addMenu(LKey("menu.help"));
  add(help, LKey("about.menuTitle"), {}, [] { Scenes::open(QStringLiteral("tessary-about")); });
}

QMenu* MenuBar::helpMenu() const {
  for (const auto& [menu, key] : menus_) {
    // Compares the text and not the pointers, as equal literals need not share an address.
    if (qstrcmp(key, "menu.help") == 0) return menu;
  }
  return nullptr;
}

// ---- following the window -----------------------------------------------------------------

DocumentModel* MenuBar::doc() const { return workspace_ ? workspace_->active() : nullptr; }

// An empty tab has a document model but no PDF, so a model alone is not enough.
bool MenuBar::hasPdf() const {
  DocumentModel* d = doc();
  return d && d->pdfDocument();
}

void MenuBar::retranslate() {
  for (const auto& [menu, key] : menus_) menu->setTitle(L(key));
  for (QAction* action : actions_) {
    action->setText(menuText(L(action->property("titleKey").toString().toUtf8().constData())));
  }
  // The recent files' placeholder and clear item are translated only when the rows are made.
  fillRecentMenu();
  // Must follow the loop above, which gives the speech item its plain title; while speech is
  // running, refresh() puts the pause or resume title back.
  refresh();
}

// Moves the change connection to the document that is now active, so one in a background tab no
// longer causes refreshes.
void MenuBar::follow(DocumentModel* d) {
  // refresh() calls this every time; without the test, each change would drop and remake the
  // connection.
  if (followed_ == d) return;
  // Does nothing the first time, when no connection has been made yet.
  disconnect(docConnection_);
  followed_ = d;
  if (d) docConnection_ = connect(d, &DocumentModel::changed, this, [this] { refresh(); });
}

void MenuBar::refreshSteps() {
  DocumentModel* d = doc();
  QWidget* focus = QApplication::focusWidget();
  // As the toolbar's: something to step back, and the document not busy; or typing in the
  // focused field, which the items step first.
  const bool documentIdle = d && !d->isBusy();
  // A field with typing to undo enables the item even while the document is busy or absent.
  if (QAction* undo = action("Deshacer"))
    undo->setEnabled(fieldCanStep(focus, false) || (documentIdle && d->canUndo()));
  if (QAction* redo = action("menu.redo"))
    redo->setEnabled(fieldCanStep(focus, true) || (documentIdle && d->canRedo()));
}

// Derives everything from the current state and keeps none between calls, so any signal may call
// it at any time.
void MenuBar::refresh() {
  DocumentModel* d = doc();
  // Comes first so that later changes in a newly active document are heard.
  follow(d);
  // Reading mode shows the page alone; the keys stay, being the window's own.
  const bool reading = d && d->isReadingMode();
  // Touches the bar only on a difference, since this runs at each change signal.
  if (window_.menuBar()->isHidden() != reading) window_.menuBar()->setHidden(reading);
  const bool window = workspace_ != nullptr;
  const bool pdf = hasPdf();
  // A key without an action is passed over silently.
  const auto enable = [this](const char* key, bool on) {
    if (QAction* a = byKey_.value(QString::fromUtf8(key))) a->setEnabled(on);
  };

  for (const char* key : {"tab.new", "Abrir…", "tab.close", "tab.next", "tab.previous"})
    enable(key, window);
  for (const char* key : {"Guardar", "Guardar como…", "Imprimir…", "search.find"}) enable(key, pdf);
  // A true pdf means that d is not null, so the call after it is guarded.
  const bool results = pdf && !d->searchResults().isEmpty();
  enable("search.findNext", results);
  enable("search.findPrevious", results);
  refreshSteps();

  for (QAction* mode : displayModes_->actions()) {
    mode->setEnabled(pdf);
    // setChecked() does not emit triggered, so the handlers do not run and cannot lead back here.
    // With no document all modes are unchecked.
    mode->setChecked(d && int(d->displayMode()) == mode->data().toInt());
  }
  for (const char* key : {"view.coverPage", "view.zoomIn", "view.zoomOut", "view.actualSize",
                          "view.fitWidth", "view.fitWindow", "view.firstPage", "view.previousPage",
                          "view.nextPage", "view.lastPage", "view.goToPage", "view.speak"})
    enable(key, pdf);
  if (QAction* cover = action("view.coverPage")) cover->setChecked(d && d->displaysAsBook());
  if (QAction* speak = action("view.speak")) {
    // No document or no speech gives the speak title, paused speech the resume title, and running
    // speech the pause title.
    const char* title = !d || !d->isSpeaking() ? "view.speak"
                        : d->isSpeechPaused()  ? "view.resumeSpeaking"
                                               : "view.pauseSpeaking";
    speak->setText(menuText(L(title)));
  }
  enable("view.stopSpeaking", d && d->isSpeaking());

  // Asks the tools panel and not hasPdf(), because the tools run through the panel.
  const bool hasDocument = panel_ && panel_->hasDocument();
  for (const auto& group : toolGroups()) {
    for (const ToolItem& item : group) {
      // With a panel but no document, merge is enabled and split is not; without a panel both are
      // disabled.
      enable(titleKey(item.tool), panel_ && (item.always || hasDocument));
    }
  }
  // The windows of other parts, while they are part of the program.
  enable(titleKey(ToolID::imageConvert), panel_ && Scenes::isRegistered(imageConvertScene));
  enable("batch.menuItem", panel_ && Scenes::isRegistered(batchScene));
  enable("certSign.menuItem", panel_ && Scenes::isRegistered(certificateSignScene));
  // Settings and About need no tools panel, only their registered window.
  enable("menu.settings", Scenes::isRegistered(QStringLiteral("tessary-settings")));
  enable("about.menuTitle", Scenes::isRegistered(QStringLiteral("tessary-about")));
}

}  // namespace tessary
