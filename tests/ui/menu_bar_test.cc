// The menu bar of a document window: one window-wide action per key, every key firing by a real
// key press (also with the menu bar hidden), enabled states that follow the window, the text
// fields' own undo before the document's, and titles in the interface language.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <map>
#include <memory>

#include "Document/WorkspaceModel.h"
#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Platform/PdfView.h"
#include "Shell/MenuBar.h"
#include "Tools/ToolsPanelState.h"
#include "Window/Scenes.h"
#include "app/gui_application.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::L10n;
using tessary::MenuBar;
using tessary::Scenes;
using tessary::ToolID;
using tessary::ToolsPanelState;
using tessary::WorkspaceModel;

class MenuBarTest : public doctest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    guiApplication();
    Scenes::resetForTests();
    window = std::make_unique<QMainWindow>();
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    field = new QLineEdit;
    view = new tessary::platform::PdfView;
    layout->addWidget(field);
    layout->addWidget(view, 1);
    window->setCentralWidget(content);
    window->resize(900, 700);
    QObject::connect(&workspace, &WorkspaceModel::changed, window.get(), [this] {
      workspace.active()->attach(view);
      panel.setHasDocument(bool(workspace.active()->pdfDocument()));
    });
    workspace.active()->attach(view);
    bar = MenuBar::install(*window, &workspace, &panel);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    window.reset();
    Scenes::resetForTests();
    L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  QAction* item(const char* key) {
    QAction* action = bar->action(QString::fromUtf8(key));
    EXPECT_NE(action, nullptr) << key;
    return action;
  }
  void openPdf(const std::string& pdf = fixture::pages_pdf(3)) {
    workspace.openSmart(write("doc.pdf", pdf));
    ASSERT_TRUE(workspace.active()->pdfDocument());
    // What the document window does when its active tab gains a document.
    panel.setHasDocument(true);
    QCoreApplication::processEvents();
  }
  static void press(QWidget* target, const QKeySequence& keys) {
    const QKeyCombination combo = keys[0];
    QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
  }
  void registerOtherWindows() {
    for (const char* id : {"tessary-batch", "tessary-certificate-sign", "tessary-image-convert",
                           "tessary-settings", "tessary-about"})
      Scenes::registerScene(id, {[] { return static_cast<QWidget*>(nullptr); }, true, {}});
  }

  WorkspaceModel workspace;
  ToolsPanelState panel;
  std::unique_ptr<QMainWindow> window;
  QLineEdit* field = nullptr;
  tessary::platform::PdfView* view = nullptr;
  MenuBar* bar = nullptr;
};

TEST_F(MenuBarTest, EveryActionIsTheWindowsOwnAndNoTwoShareAKey) {
  std::map<QString, QString> owner;
  int withKeys = 0;
  for (QAction* action : window->actions()) {
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << action->text().toStdString();
    if (!action->shortcuts().isEmpty()) ++withKeys;
    for (const QKeySequence& keys : action->shortcuts()) {
      const QString text = keys.toString();
      const auto [it, fresh] = owner.emplace(text, action->text());
      EXPECT_TRUE(fresh) << text.toStdString() << ": " << action->text().toStdString() << " and "
                         << it->second.toStdString();
    }
  }
  EXPECT_EQ(withKeys, 56);  // with F10, which opens the menus
  // The keys the other platform spelt with Option and Shift stay distinct commands here too.
  EXPECT_EQ(item("tool.images-to-pdf.title")->shortcut(), QKeySequence("Ctrl+Shift+I"));
  EXPECT_EQ(item("tool.image-convert.title")->shortcut(), QKeySequence("Ctrl+Alt+I"));
  EXPECT_EQ(item("tool.bookmarks.title")->shortcut(), QKeySequence("Ctrl+Shift+B"));
  EXPECT_EQ(item("batch.menuItem")->shortcut(), QKeySequence("Ctrl+Alt+B"));
  EXPECT_EQ(item("tool.flatten.title")->shortcut(), QKeySequence("Ctrl+Shift+F"));
  EXPECT_EQ(item("certSign.menuItem")->shortcut(), QKeySequence("Ctrl+Alt+F"));
  EXPECT_EQ(item("menu.newWindow")->shortcut(), QKeySequence("Ctrl+N"));

  // Installing again (after a language change) replaces the actions rather than adding to them.
  const qsizetype count = window->actions().size();
  bar = MenuBar::install(*window, &workspace, &panel);
  EXPECT_EQ(window->actions().size(), count);
}

TEST_F(MenuBarTest, EveryShortcutFiresByAKeyPressWhileTheMenuBarIsHidden) {
  registerOtherWindows();
  openPdf();
  // Something to undo and to redo: the items are enabled as the toolbar's are.
  ASSERT_TRUE(workspace.active()->pushUndoSnapshot());
  ASSERT_TRUE(workspace.active()->pushUndoSnapshot());
  workspace.active()->undo();
  workspace.active()->performSearch("page");  // find next and previous need results
  QTRY_VERIFY(!workspace.active()->searchResults().isEmpty());
  workspace.active()->setReadingMode(true);
  EXPECT_TRUE(window->menuBar()->isHidden());
  view->setFocus();
  int pressed = 0;
  for (QAction* action : bar->actions()) {
    if (action->shortcuts().isEmpty()) continue;
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Only that the key reaches the action: what the actions do is tested by their owners.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    for (const QKeySequence& keys : action->shortcuts()) {
      QSignalSpy fired(action, &QAction::triggered);
      press(window.get(), keys);
      EXPECT_EQ(fired.size(), 1) << keys.toString().toStdString();
      ++pressed;
    }
  }
  EXPECT_EQ(pressed, 57);  // zoom in has two keys; F10 opens the menus

  // With Shift, the keyboard sends Tab as Backtab.
  QAction* previous = item("tab.previous");
  QSignalSpy fired(previous, &QAction::triggered);
  QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired.size(), 1);
}

TEST_F(MenuBarTest, EnabledStatesFollowTheActiveTabAndTheToolsPanel) {
  // A home tab: the workspace items work, the document items wait for a PDF.
  for (const char* key : {"tab.new", "Abrir…", "tab.close", "tab.next"})
    EXPECT_TRUE(item(key)->isEnabled()) << key;
  for (const char* key :
       {"Deshacer", "menu.redo", "Guardar", "Guardar como…", "Imprimir…", "search.find",
        "search.findNext", "view.mode.singlePage", "view.coverPage", "view.zoomIn", "view.fitWidth",
        "view.nextPage", "view.goToPage", "view.speak", "view.stopSpeaking"})
    EXPECT_FALSE(item(key)->isEnabled()) << key;
  std::vector<std::string> enabledTools;
  for (ToolID tool : tessary::allTools()) {
    if (item(tessary::titleKey(tool))->isEnabled()) enabledTools.push_back(tessary::titleKey(tool));
  }
  EXPECT_EQ(enabledTools,
            (std::vector<std::string>{"tool.merge.title", "tool.images-to-pdf.title"}));
  // Windows that are not part of the program yet cannot be opened.
  EXPECT_FALSE(item("batch.menuItem")->isEnabled());
  EXPECT_FALSE(item("certSign.menuItem")->isEnabled());

  openPdf();
  for (const char* key : {"Guardar", "Guardar como…", "Imprimir…", "search.find", "view.mode.twoUp",
                          "view.zoomOut", "view.lastPage", "view.speak"})
    EXPECT_TRUE(item(key)->isEnabled()) << key;
  for (ToolID tool : tessary::allTools()) {
    if (tool == ToolID::imageConvert) continue;
    EXPECT_TRUE(item(tessary::titleKey(tool))->isEnabled()) << tessary::titleKey(tool);
  }
  // Find next and previous wait for results.
  EXPECT_FALSE(item("search.findNext")->isEnabled());
  EXPECT_FALSE(item("search.findPrevious")->isEnabled());
  // Undo and redo wait, as the toolbar's undo does, for a step to take; typing in a field is
  // one too.
  tessary::DocumentModel* doc = workspace.active();
  EXPECT_FALSE(item("Deshacer")->isEnabled());
  EXPECT_FALSE(item("menu.redo")->isEnabled());
  ASSERT_TRUE(doc->pushUndoSnapshot());
  EXPECT_TRUE(item("Deshacer")->isEnabled());
  EXPECT_FALSE(item("menu.redo")->isEnabled());
  doc->undo();
  EXPECT_FALSE(item("Deshacer")->isEnabled());
  EXPECT_TRUE(item("menu.redo")->isEnabled());
  field->setFocus();
  QTest::keyClicks(field, "abc");
  // Typing changes no state the items follow: the Edit menu looks again as it opens.
  for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();
  EXPECT_TRUE(item("Deshacer")->isEnabled());

  // The display mode's checkmark sits on the document's mode alone, and moves with it.
  item("view.mode.twoUp")->trigger();
  int checked = 0;
  for (const char* key : {"view.mode.singlePage", "view.mode.continuous", "view.mode.twoUp",
                          "view.mode.twoUpContinuous"})
    checked += item(key)->isChecked();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(item("view.mode.twoUp")->isChecked());
  EXPECT_EQ(workspace.active()->displayMode(), tessary::DocumentModel::DisplayMode::twoUp);
  const bool book = workspace.active()->displaysAsBook();
  item("view.coverPage")->trigger();
  EXPECT_EQ(workspace.active()->displaysAsBook(), !book);
  EXPECT_EQ(item("view.coverPage")->isChecked(), !book);
  workspace.active()->setDisplayMode(tessary::DocumentModel::DisplayMode::singlePageContinuous);
  EXPECT_TRUE(item("view.mode.continuous")->isChecked());
}

TEST_F(MenuBarTest, ToolItemsOpenTheirToolAndUnfoldThePanel) {
  panel.setCollapsed(true);
  item("tool.merge.title")->trigger();
  EXPECT_EQ(panel.selectedTool(), ToolID::merge);
  EXPECT_FALSE(panel.isCollapsed());
  // Chosen again from the menu it stays open (only the panel's own row folds it).
  item("tool.merge.title")->trigger();
  EXPECT_EQ(panel.selectedTool(), ToolID::merge);
}

TEST_F(MenuBarTest, FitWidthMeasuresATurnedPageByItsTurnedWidth) {
  // 600 wide by 300 high, turned a quarter: it shows 300 across.
  openPdf(fixture::one_page_pdf("/MediaBox [0 0 600 300] /Rotate 90"));
  const double target = view->viewport()->width() - 20.0;
  press(window.get(), QKeySequence("Ctrl+8"));
  EXPECT_FALSE(view->autoScales());
  EXPECT_NEAR(view->scaleFactor(), target / 300, 1e-9);
  EXPECT_EQ(workspace.active()->zoomPercent(), int(std::lround(100 * target / 300)));
  press(window.get(), QKeySequence("Ctrl+9"));
  EXPECT_TRUE(view->autoScales());
}

TEST_F(MenuBarTest, UndoStepsBackTheFocusedFieldsTypingBeforeTheDocument) {
  openPdf();
  tessary::DocumentModel* doc = workspace.active();
  ASSERT_TRUE(doc->pushUndoSnapshot());
  const int version = doc->documentVersion();
  field->setFocus();
  QTest::keyClicks(field, "abc");
  ASSERT_EQ(field->text(), "abc");

  press(window.get(), QKeySequence::Undo);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(doc->canUndo());
  EXPECT_EQ(doc->documentVersion(), version);

  // Nothing left to undo in the field: the next press undoes the document.
  press(field, QKeySequence::Undo);
  EXPECT_FALSE(doc->canUndo());
  EXPECT_GT(doc->documentVersion(), version);
  // Redo the same way round: the field's typing first, then the document.
  press(field, QKeySequence("Ctrl+Shift+Z"));
  EXPECT_EQ(field->text(), "abc");
  EXPECT_FALSE(doc->canUndo());
  press(field, QKeySequence("Ctrl+Shift+Z"));
  EXPECT_TRUE(doc->canUndo());
}

TEST_F(MenuBarTest, CloseTabAsksForTheTabAndClosesAnEmptyWindow) {
  openPdf();
  tessary::DocumentModel* doc = workspace.active();
  doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
  ASSERT_TRUE(doc->isModified());
  // Cancelled: the tab stays.
  answer = [](const tessary::platform::Alert& alert) {
    return tessary::platform::AlertAnswer{int(alert.buttons.size()) - 1, {}};
  };
  press(window.get(), QKeySequence("Ctrl+W"));
  EXPECT_EQ(alerts.size(), 1);
  EXPECT_TRUE(workspace.active()->pdfDocument());
  // Not saved: the window is left on its home tab.
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{2, {}}; };
  press(window.get(), QKeySequence("Ctrl+W"));
  EXPECT_TRUE(workspace.isSingleEmptyTab());
  EXPECT_TRUE(window->isVisible());
  // On the lone home tab the key closes the window.
  press(window.get(), QKeySequence("Ctrl+W"));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuBarTest, OpenRecentListsTheRecentFilesAndClearsThem) {
  QMenu* recent = nullptr;
  for (QAction* top : window->menuBar()->actions()) {
    for (QAction* entry : top->menu()->actions()) {
      if (entry->menu() && entry->text() == tessary::L("recent.menu")) recent = entry->menu();
    }
  }
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text(), tessary::L("recent.empty"));
  EXPECT_FALSE(recent->actions()[0]->isEnabled());

  // A name with an ampersand is shown as it is, not as a mnemonic.
  const QString path = write("R&D.pdf", fixture::pages_pdf(2));
  tessary::platform::RecentDocuments::add(path);
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 3);  // the file, a divider, clear
  EXPECT_EQ(recent->actions()[0]->text(), "R&&D.pdf");
  recent->actions()[0]->trigger();
  ASSERT_TRUE(workspace.active()->fileURL());
  EXPECT_EQ(*workspace.active()->fileURL(), path);

  recent->actions()[2]->trigger();
  EXPECT_TRUE(tessary::platform::RecentDocuments::list().isEmpty());
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text(), tessary::L("recent.empty"));
}

TEST_F(MenuBarTest, TitlesFollowTheInterfaceLanguage) {
  openPdf();
  L10n::shared().setLanguageOverride(QStringLiteral("de"));
  EXPECT_EQ(window->menuBar()->actions()[0]->text(), "&Datei");
  EXPECT_EQ(item("Guardar")->text(), "Speichern");
  EXPECT_EQ(item("tool.merge.title")->text(), tessary::L("tool.merge.title"));
  EXPECT_EQ(item("view.speak")->text(), "Vorlesen");
  // The state is kept: the items still follow the document.
  EXPECT_TRUE(item("Guardar")->isEnabled());
  L10n::shared().setLanguageOverride(QStringLiteral("es"));
  EXPECT_EQ(window->menuBar()->actions()[0]->text(), "&Archivo");
}

// Each menu title has an access key of its own in every language, and Alt with it or F10 opens
// a menu from the keyboard.
TEST_F(MenuBarTest, MenusOpenFromTheKeyboardByAccessKeysInEveryLanguage) {
  openPdf();
  for (const auto& offered : L10n::supportedLanguages()) {
    const QString language = QString::fromLatin1(offered.code);
    SCOPED_TRACE(language.toStdString());
    L10n::shared().setLanguageOverride(language);
    QSet<QKeySequence> keys;
    for (QAction* menu : window->menuBar()->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(menu->text());
      EXPECT_FALSE(key.isEmpty()) << menu->text().toStdString();
      EXPECT_FALSE(keys.contains(key)) << menu->text().toStdString();
      keys.insert(key);
    }
  }
  L10n::shared().setLanguageOverride(QStringLiteral("en"));
  QMenuBar* bar = window->menuBar();
  QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
  QTest::qWait(50);
  ASSERT_TRUE(bar->activeAction());
  EXPECT_EQ(bar->activeAction(), bar->actions()[2]);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                    : static_cast<QWidget*>(bar),
                  Qt::Key_Escape);
  QTest::qWait(50);
  QTest::keyClick(window.get(), Qt::Key_F10);
  QTest::qWait(50);
  ASSERT_TRUE(bar->activeAction());
  EXPECT_EQ(bar->activeAction(), bar->actions()[0]);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
