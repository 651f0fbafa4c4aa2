// The document window: its columns and bars by the active tab's state, reading and annotation
// mode, the status toast, files coming in by panel and drop, tear-off, closing and the registry
// of windows.
#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "Document/WindowCloseGuard.h"
#include "Localization/L10n.h"
#include "Services/ServiceOutput.h"
#include "Shell/AboutWindow.h"
#include "Shell/SettingsWindow.h"
#include "Theme.h"
#include "Tools/ToolsPanel.h"
#include "Window/AnnotatingPdfView.h"
#include "Window/AnnotationBar.h"
#include "Window/BatchWindow.h"
#include "Window/CertificateSignWindow.h"
#include "Window/DocumentWindow.h"
#include "Window/HomePage.h"
#include "Window/ImageConvertWindow.h"
#include "Window/LeftRail.h"
#include "Window/Scenes.h"
#include "Window/SearchBar.h"
#include "Window/TabStrip.h"
#include "Window/WindowDetailArea.h"
#include "Window/WindowOverlays.h"
#include "Window/WindowToolbar.h"
#include "Window/WorkspaceRegistry.h"
#include "document/model_support.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::DetachedTabHandoff;
using tessary::DocumentWindow;
using tessary::FileSystemCalls;
using tessary::HomePage;
using tessary::L;
using tessary::PdfCanvasView;
using tessary::ReadingModeExitCapsule;
using tessary::ServiceOpenQueue;
using tessary::ToolID;
using tessary::WorkspaceModel;
using tessary::WorkspaceRegistry;
namespace platform = tessary::platform;

class Window : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::Scenes::resetForTests();
  }
  void TearDown() override {
    for (DocumentWindow* window : DocumentWindow::all()) delete window;
    ServiceOpenQueue::shared().drainAll();
    while (DetachedTabHandoff::shared().takeFirst()) {
    }
    ModelTest::TearDown();
  }

  DocumentWindow* makeWindow() {
    auto* window = new DocumentWindow;
    window->show();
    activate(window);
    return window;
  }
  static void activate(DocumentWindow* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
  }
  QString pdf(const QString& name, int pages = 1) { return write(name, fixture::pages_pdf(pages)); }

  // The toolbar's button for an action, in the bar itself or in one of its groups.
  static QWidget* button(DocumentWindow* window, QAction* action) {
    for (QToolButton* button : window->toolbar()->findChildren<QToolButton*>())
      if (button->defaultAction() == action) return button;
    return nullptr;
  }
  static void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  static bool shown(const QWidget* widget) {
    return widget && widget->isVisibleTo(widget->window());
  }

  // What the window shows, for one look at all its columns and bars.
  struct Chrome {
    bool tabStrip, toolbar, leftRail, toolsPanel, exitCapsule, home;
    friend bool operator==(const Chrome&, const Chrome&) = default;
  };
  static Chrome chrome(DocumentWindow* window) {
    tessary::WindowDetailArea* detail = window->detailArea();
    return {
        shown(window->tabStrip()),    shown(window->toolbar()),
        shown(window->leftRail()),    shown(window->toolsPanel()),
        shown(detail->exitCapsule()), qobject_cast<HomePage*>(detail->currentLayer()) != nullptr};
  }

  static void drop(DocumentWindow* window, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(window->isDropTargeted());
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_FALSE(window->isDropTargeted());
  }
  static QStringList files(WorkspaceModel* workspace) {
    QStringList names;
    for (const WorkspaceModel::Tab& tab : workspace->tabs())
      names << (tab->fileURL() ? QFileInfo(*tab->fileURL()).fileName() : QString("home"));
    return names;
  }
};

TEST_F(Window, ColumnsAndBarsFollowTheActiveTab) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  // Only the home page: no rail, no tools panel, the tab strip and toolbar.
  EXPECT_EQ(chrome(window), (Chrome{true, true, false, false, false, true}));
  EXPECT_FALSE(window->panelState()->hasDocument());
  tessary::WindowToolbar* toolbar = window->toolbar();
  for (QAction* action :
       {toolbar->annotateAction(), toolbar->readingModeAction(), toolbar->zoomInAction(),
        toolbar->fitWidthAction(), toolbar->printAction(), toolbar->saveAction()})
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  EXPECT_FALSE(toolbar->saveButton()->isEnabled());
  EXPECT_TRUE(toolbar->panelToggleAction()->isEnabled());

  // A PDF opened into the home tab, by the home page's own button (which goes with its page),
  // brings the rail and the tools panel.
  pickedFiles = {pdf("a.pdf", 3)};
  click(window->detailArea()->currentLayer()->findChild<QAbstractButton*>("home-open"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(workspace->active()->pdfDocument());
  EXPECT_EQ(workspace->tabs().size(), 1);
  EXPECT_EQ(chrome(window), (Chrome{true, true, true, true, false, false}));
  EXPECT_TRUE(window->panelState()->hasDocument());
  EXPECT_TRUE(qobject_cast<PdfCanvasView*>(window->detailArea()->currentLayer()));
  EXPECT_TRUE(toolbar->printAction()->isEnabled());

  // Folding the panel away by the toolbar; its text says what a click will do.
  EXPECT_EQ(toolbar->panelToggleAction()->toolTip(), L("Ocultar panel de herramientas"));
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(window->panelState()->isCollapsed());
  EXPECT_FALSE(shown(window->toolsPanel()));
  EXPECT_EQ(toolbar->panelToggleAction()->toolTip(), L("Mostrar panel de herramientas"));
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(shown(window->toolsPanel()));

  // A home tab in front takes both away; back on the document they return, and the canvas is
  // the same one, never made again.
  QWidget* canvas = window->detailArea()->currentLayer();
  const QUuid documentTab = workspace->activeID();
  workspace->newTab();
  EXPECT_EQ(chrome(window), (Chrome{true, true, false, false, false, true}));
  EXPECT_FALSE(window->panelState()->hasDocument());
  workspace->activate(documentTab);
  EXPECT_EQ(chrome(window), (Chrome{true, true, true, true, false, false}));
  EXPECT_EQ(window->detailArea()->currentLayer(), canvas);
  EXPECT_EQ(window->leftRail()->document(), workspace->active());

  // The rail's edge dragged towards it folds the rail away; a new active tab brings it back.
  auto* splitter = qobject_cast<QSplitter*>(window->leftRail()->parentWidget());
  ASSERT_NE(splitter, nullptr);
  QSplitterHandle* edge = splitter->handle(1);
  const QPoint grip = edge->rect().center();
  QTest::mousePress(edge, Qt::LeftButton, {}, grip);
  QTest::mouseMove(edge, grip - QPoint(150, 0));
  QTest::mouseRelease(edge, Qt::LeftButton, {}, grip - QPoint(150, 0));
  EXPECT_EQ(splitter->sizes().value(0), 0);
  workspace->newTab();
  workspace->activate(documentTab);
  EXPECT_GE(window->leftRail()->width(), 160);
}

TEST_F(Window, ReadingModeHidesTheChromeAndEscapeLeavesOneModeAtATime) {
  DocumentWindow* window = makeWindow();
  pickedFiles = {pdf("a.pdf")};
  window->openFileToActiveOrNew();
  DocumentModel* doc = window->activeDocument();
  tessary::WindowToolbar* toolbar = window->toolbar();

  click(button(window, toolbar->annotateAction()));
  EXPECT_TRUE(doc->isAnnotating());
  EXPECT_TRUE(window->detailArea()->annotationBar());
  // Reading mode ends annotation mode and hides every bar but the exit capsule.
  click(button(window, toolbar->readingModeAction()));
  EXPECT_TRUE(doc->isReadingMode());
  EXPECT_FALSE(doc->isAnnotating());
  EXPECT_EQ(chrome(window), (Chrome{false, false, false, false, true, false}));
  EXPECT_FALSE(window->detailArea()->annotationBar());

  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(doc->isReadingMode());
  EXPECT_FALSE(doc->isAnnotating());
  EXPECT_EQ(chrome(window), (Chrome{true, true, true, true, false, false}));

  // Escape while annotating ends annotation mode, and so does the bar's own done button.
  click(button(window, toolbar->annotateAction()));
  ASSERT_TRUE(doc->isAnnotating());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(doc->isAnnotating());
  EXPECT_FALSE(window->detailArea()->annotationBar());
  click(button(window, toolbar->annotateAction()));
  ASSERT_TRUE(window->detailArea()->annotationBar());
  click(window->detailArea()->annotationBar()->doneButton());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(doc->isAnnotating());
  EXPECT_FALSE(window->detailArea()->annotationBar());

  // The capsule leaves reading mode too.
  click(button(window, toolbar->readingModeAction()));
  ReadingModeExitCapsule* capsule = window->detailArea()->exitCapsule();
  ASSERT_TRUE(shown(capsule));
  EXPECT_EQ(capsule->text(), L("Salir del modo lectura"));
  click(capsule);
  EXPECT_FALSE(doc->isReadingMode());
  EXPECT_TRUE(shown(window->leftRail()));

  // And its key, into the mode and out of it again with the toolbar hidden; while annotating,
  // it ends annotation mode too.
  click(button(window, toolbar->annotateAction()));
  QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(doc->isReadingMode());
  EXPECT_FALSE(doc->isAnnotating());
  EXPECT_FALSE(shown(toolbar));
  QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(doc->isReadingMode());
  EXPECT_TRUE(shown(toolbar));
}

// The window's own Escape leaves a mode; inside a search field the key is the field's.
TEST_F(Window, EscapeInASearchFieldIsTheFieldsOwn) {
  DocumentWindow* window = makeWindow();
  window->workspace()->openSmart(pdf("a.pdf"));
  DocumentModel* doc = window->activeDocument();
  doc->enterAnnotationMode();
  doc->showSearch();
  QCoreApplication::processEvents();
  tessary::SearchBar* bar = window->detailArea()->searchBar();
  ASSERT_TRUE(bar);
  bar->field()->setFocus();
  QTest::keyClicks(bar->field(), "page");
  QTest::keyClick(bar->field(), Qt::Key_Escape);
  EXPECT_FALSE(doc->isSearchVisible());
  EXPECT_TRUE(doc->isAnnotating());

  QLineEdit* toolSearch = window->toolsPanel()->searchField();
  toolSearch->setFocus();
  QTest::keyClicks(toolSearch, "rot");
  QTest::keyClick(toolSearch, Qt::Key_Escape);
  EXPECT_TRUE(toolSearch->text().isEmpty());
  EXPECT_TRUE(doc->isAnnotating());
  // An empty field lets the window have it.
  QTest::keyClick(toolSearch, Qt::Key_Escape);
  EXPECT_FALSE(doc->isAnnotating());
}

TEST_F(Window, ChromeFollowsTheActiveTabsReadingMode) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  workspace->openSmart(pdf("a.pdf"));
  const QUuid reading = workspace->activeID();
  workspace->active()->setReadingMode(true);
  EXPECT_EQ(chrome(window), (Chrome{false, false, false, false, true, false}));
  // The capsule sits 16 in from the top and trailing edges, mirrored right to left.
  tessary::WindowDetailArea* detail = window->detailArea();
  const QRect capsule = detail->exitCapsule()->geometry();
  EXPECT_EQ(capsule.top(), 16);
  EXPECT_EQ(detail->width() - 1 - capsule.right(), 16);
  window->setLayoutDirection(Qt::RightToLeft);
  QCoreApplication::processEvents();
  EXPECT_EQ(detail->exitCapsule()->geometry().left(), 16);
  window->setLayoutDirection(Qt::LeftToRight);
  workspace->newTab();
  EXPECT_EQ(chrome(window), (Chrome{true, true, false, false, false, true}));
  workspace->activate(reading);
  EXPECT_EQ(chrome(window), (Chrome{false, false, false, false, true, false}));
}

TEST_F(Window, TheToastShowsTheActiveTabsStateOnly) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  workspace->openSmart(pdf("a.pdf"));
  DocumentModel* first = workspace->active();
  tessary::StatusToast* toast = window->detailArea()->statusToast();
  EXPECT_FALSE(shown(toast));

  // Success with no text still shows its capsule.
  first->setStatusMessage(ToolRunState::success(""));
  EXPECT_TRUE(shown(toast));
  first->setStatusMessage(ToolRunState::processing());
  EXPECT_EQ(toast->shownText(), L("Procesando…"));
  first->setStatusMessage(ToolRunState::failure("It broke."));
  EXPECT_EQ(toast->shownText(), "It broke.");
  // Sits 16 above the bottom, centred.
  const QRect area = window->detailArea()->rect();
  EXPECT_EQ(toast->geometry().bottom(), area.bottom() - 16);
  EXPECT_LE(std::abs(toast->geometry().center().x() - area.center().x()), 1);

  workspace->newTab();
  EXPECT_FALSE(shown(toast));
  workspace->activate(first->id());
  EXPECT_TRUE(shown(toast));
  EXPECT_EQ(toast->shownText(), "It broke.");
  first->setStatusMessage(ToolRunState::idle());
  EXPECT_FALSE(shown(toast));
}

TEST_F(Window, DroppedPdfsOpenOnceAndImagesBecomePagesInDropOrder) {
  DocumentWindow* other = makeWindow();
  const QString shared = pdf("shared.pdf");
  other->workspace()->openSmart(shared);
  other->workspace()->newTab();

  DocumentWindow* window = makeWindow();
  // The first fills the home tab, the others get tabs; the one open elsewhere comes forward there.
  drop(window, {pdf("one.pdf"), shared, pdf("two.pdf")});
  EXPECT_EQ(files(window->workspace()), (QStringList{"one.pdf", "two.pdf"}));
  EXPECT_EQ(files(other->workspace()), (QStringList{"home", "shared.pdf"}));
  EXPECT_EQ(other->activeDocument()->fileURL(), shared);

  // Dropping an open file again opens nothing new, wherever it is.
  activate(window);
  drop(window, {folder.filePath("one.pdf")});
  drop(window, {shared});
  EXPECT_EQ(files(window->workspace()), (QStringList{"one.pdf", "two.pdf"}));

  // Images with a PDF: only the PDF.
  const std::string wide = fixture::png(40, 20, 0, 8, std::string(40 * 20, '\x80'));
  const std::string tall = fixture::png(20, 40, 0, 8, std::string(20 * 40, '\x40'));
  drop(window, {write("w.png", wide), write("three.pdf", fixture::pages_pdf(1))});
  EXPECT_EQ(files(window->workspace()), (QStringList{"one.pdf", "two.pdf", "three.pdf"}));

  // Images alone, a document in front: a new tab, pages in the order dropped.
  drop(window, {write("T.JPG", fixture::jpeg(fixture::photo(20, 40, 3))), write("w.png", wide),
                write("t.png", tall)});
  DocumentModel* made = window->activeDocument();
  EXPECT_FALSE(made->fileURL());
  EXPECT_EQ(window->detailArea()->statusToast()->shownText(), L("Procesando…"));
  settle();
  ASSERT_TRUE(made->pdfDocument());
  const QList<QSizeF> sizes = made->pdfDocument()->displayedPageSizes();
  ASSERT_EQ(sizes.size(), 3);
  EXPECT_LT(sizes[0].width(), sizes[0].height());
  EXPECT_GT(sizes[1].width(), sizes[1].height());
  EXPECT_LT(sizes[2].width(), sizes[2].height());

  // A plain-text file is taken and nothing happens.
  const int tabs = int(window->workspace()->tabs().size());
  drop(window, {write("notes.txt", "text")});
  EXPECT_EQ(window->workspace()->tabs().size(), tabs);
}

TEST_F(Window, TheRegistryKnowsTheLastActiveWindowAndTheSameFileByAnyPath) {
  DocumentWindow* first = makeWindow();
  DocumentWindow* second = makeWindow();
  WorkspaceRegistry& registry = WorkspaceRegistry::shared();
  EXPECT_EQ(registry.lastActive(), second->workspace());
  // Activating a window makes it the one open requests go to.
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(first, &activation);
  EXPECT_EQ(registry.lastActive(), first->workspace());

  const QString a = pdf("a.pdf");
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(a, folder.filePath("link.pdf")));
  EXPECT_TRUE(WorkspaceRegistry::sameFile(a, folder.filePath("sub/../a.pdf")));
  EXPECT_TRUE(WorkspaceRegistry::sameFile(a, folder.filePath("link.pdf")));
  ASSERT_EQ(::link(QFile::encodeName(a).constData(),
                   QFile::encodeName(folder.filePath("sub/hard.pdf")).constData()),
            0);
  EXPECT_TRUE(WorkspaceRegistry::sameFile(a, folder.filePath("sub/hard.pdf")));
  EXPECT_FALSE(WorkspaceRegistry::sameFile(a, pdf("b.pdf")));
  EXPECT_FALSE(
      WorkspaceRegistry::sameFile(folder.filePath("gone1.pdf"), folder.filePath("gone2.pdf")));

  // Routed files: the first fills the empty home tab, the rest get tabs; an open one comes
  // forward and the target stays the last active window.
  second->workspace()->openSmart(folder.filePath("link.pdf"));
  ASSERT_TRUE(registry.openInFrontmost({pdf("c.pdf"), a, pdf("d.pdf")}));
  EXPECT_EQ(files(first->workspace()), (QStringList{"c.pdf", "d.pdf"}));
  EXPECT_EQ(files(second->workspace()), (QStringList{"link.pdf"}));
  EXPECT_EQ(registry.lastActive(), first->workspace());

  // The last active window closing hands routing to another one; with none, nothing is done.
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(registry.lastActive(), second->workspace());
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(registry.openInFrontmost({a}));
  EXPECT_TRUE(DocumentWindow::all().isEmpty());
}

TEST_F(Window, ANewWindowTakesQueuedFilesAndOneHandedOffTab) {
  ServiceOpenQueue::shared().enqueue({pdf("a.pdf"), pdf("b.pdf")});
  auto first = std::make_shared<DocumentModel>();
  auto second = std::make_shared<DocumentModel>();
  open(*first, pdf("first.pdf"));
  open(*second, pdf("second.pdf"));
  DetachedTabHandoff::shared().enqueue(first);
  DetachedTabHandoff::shared().enqueue(second);

  DocumentWindow* one = makeWindow();
  EXPECT_EQ(files(one->workspace()), (QStringList{"a.pdf", "b.pdf", "first.pdf"}));
  EXPECT_EQ(one->activeDocument(), first.get());
  EXPECT_TRUE(ServiceOpenQueue::shared().isEmpty());
  DocumentWindow* two = makeWindow();
  EXPECT_EQ(files(two->workspace()), (QStringList{"second.pdf"}));
  EXPECT_TRUE(shown(two->leftRail()));
  EXPECT_TRUE(DetachedTabHandoff::shared().isEmpty());

  // The desktop's requests: PDFs in any case of extension, nothing else.
  one->openFromSystem(write("UPPER.PDF", fixture::pages_pdf(1)));
  one->openFromSystem(write("notes.txt", "text"));
  EXPECT_EQ(files(one->workspace()), (QStringList{"a.pdf", "b.pdf", "first.pdf", "UPPER.PDF"}));
}

TEST_F(Window, ATornOffTabTakesItsEditsHistoryAndCloseQuestionAlong) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  workspace->openSmart(pdf("keep.pdf"));
  workspace->openSmart(pdf("torn.pdf", 2));
  DocumentModel* torn = window->activeDocument();
  torn->addNoteAnnotation("note", {40, 100}, torn->pdfDocument()->page(0));
  ASSERT_TRUE(torn->isModified());
  ASSERT_TRUE(torn->canUndo());

  window->tearOff(torn);
  ASSERT_EQ(DocumentWindow::all().size(), 2);
  DocumentWindow* fresh = DocumentWindow::all().last();
  EXPECT_EQ(files(workspace), (QStringList{"keep.pdf"}));
  EXPECT_EQ(fresh->activeDocument(), torn);
  EXPECT_TRUE(torn->isModified());
  EXPECT_TRUE(torn->canUndo());
  EXPECT_EQ(fresh->detailArea()->statusToast()->shownText(), L("tab.tearOff.done"));
  EXPECT_TRUE(qobject_cast<PdfCanvasView*>(fresh->detailArea()->currentLayer()));

  // The only tab left stays.
  window->tearOff(window->activeDocument());
  EXPECT_EQ(DocumentWindow::all().size(), 2);

  // The old window closes without a question, the new one asks about the torn tab.
  QPointer<DocumentWindow> old = window;
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(alerts.isEmpty());
  answer = [](const platform::Alert&) { return platform::AlertAnswer{3, {}}; };  // cancel
  EXPECT_FALSE(fresh->close());
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("unsaved.alert.title", "torn.pdf"));
  torn->undo();
  EXPECT_EQ(tessary::DocumentModelTestAccess::undoDepth(*torn), 0);
}

TEST_F(Window, ClosingAsksATabChangedJustBeforeAndAFailedSaveKeepsTheWindow) {
  DocumentWindow* window = makeWindow();
  const QString path = pdf("doc.pdf");
  window->workspace()->openSmart(path);
  QCoreApplication::processEvents();
  DocumentModel* doc = window->activeDocument();
  // Changed and closed in the same turn: the workspace's summary has not caught up yet.
  doc->addNoteAnnotation("note", {40, 100}, doc->pdfDocument()->page(0));
  ASSERT_FALSE(window->workspace()->anyModified());
  answer = [](const platform::Alert&) { return platform::AlertAnswer{3, {}}; };  // cancel
  EXPECT_FALSE(window->close());
  EXPECT_EQ(alerts.size(), 1);

  // Save is chosen and the disk is full: the window stays, the file as it was.
  FileSystemCalls full = FileSystemCalls::system();
  full.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  DocumentModelTestAccess::setFileSystem(*doc, full);
  const QByteArray before = read(path);
  answer = [](const platform::Alert&) { return platform::AlertAnswer{0, {}}; };  // save
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(read(path), before);
  EXPECT_TRUE(doc->isModified());
  // Not saving lets it go.
  answer = [](const platform::Alert&) { return platform::AlertAnswer{2, {}}; };
  EXPECT_TRUE(window->close());
}

TEST_F(Window, ANewLanguageOrAppearanceKeepsEveryTabAndThePanelState) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  workspace->openSmart(pdf("a.pdf"));
  workspace->openSmart(pdf("b.pdf", 2));
  DocumentModel* active = window->activeDocument();
  active->setSearchVisible(true);
  window->panelState()->openTool(ToolID::compress);
  const QList<WorkspaceModel::Tab> tabs = workspace->tabs();
  QWidget* canvas = window->detailArea()->currentLayer();

  tessary::L10n::shared().setLanguageOverride(QString("de"));
  EXPECT_EQ(workspace->tabs(), tabs);
  EXPECT_EQ(window->activeDocument(), active);
  EXPECT_EQ(window->panelState()->selectedTool(), ToolID::compress);
  EXPECT_EQ(window->detailArea()->currentLayer(), canvas);
  EXPECT_TRUE(window->detailArea()->searchBar());
  EXPECT_TRUE(window->leftRail()->isVisible());
  EXPECT_EQ(window->toolbar()->annotateAction()->text(), "Anmerkungen");
  tessary::L10n::shared().setLanguageOverride(std::nullopt);

  // A new appearance: the same tabs, and the toolbar's icons drawn again in its colours. (The
  // application's palette reaches widgets only from a running event loop; the window's own
  // palette takes the same way down to them.)
  tessary::AppPreferences& preferences = tessary::AppPreferences::shared();
  const QImage before = window->toolbar()->printAction()->icon().pixmap(18).toImage();
  preferences.setAppearanceMode(tessary::AppPreferences::AppearanceMode::dark);
  window->setPalette(
      tessary::Theme::paletteFor({tessary::Appearance::dark, tessary::Contrast::standard}));
  EXPECT_NE(window->toolbar()->printAction()->icon().pixmap(18).toImage(), before);
  EXPECT_EQ(workspace->tabs(), tabs);
  EXPECT_EQ(window->detailArea()->currentLayer(), canvas);
  preferences.setAppearanceMode(tessary::AppPreferences::AppearanceMode::light);
}

// The focus is never lost: a tab brought forward or a file opened puts it on the pages, and a
// new language leaves it on the same control.
TEST_F(Window, TheFocusFollowsTheTabsAndOutlivesANewLanguage) {
  DocumentWindow* window = makeWindow();
  WorkspaceModel* workspace = window->workspace();
  workspace->openSmart(pdf("a.pdf"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(window->activeDocument()->pdfView());
  EXPECT_EQ(QApplication::focusWidget(), window->activeDocument()->pdfView());
  workspace->openSmart(pdf("b.pdf", 2));
  QCoreApplication::processEvents();
  DocumentModel* second = window->activeDocument();
  EXPECT_EQ(QApplication::focusWidget(), second->pdfView());
  workspace->nextTab();  // what Ctrl+Tab does
  QCoreApplication::processEvents();
  ASSERT_NE(window->activeDocument(), second);
  EXPECT_EQ(QApplication::focusWidget(), window->activeDocument()->pdfView());

  // On a toolbar button and on the canvas, through a change of language.
  QWidget* zoomIn = button(window, window->toolbar()->zoomInAction());
  ASSERT_NE(zoomIn, nullptr);
  for (const char* language : {"de", "fr"}) {
    zoomIn = button(window, window->toolbar()->zoomInAction());
    zoomIn->setFocus(Qt::TabFocusReason);
    tessary::L10n::shared().setLanguageOverride(QString::fromLatin1(language));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), button(window, window->toolbar()->zoomInAction()));
  }
  window->activeDocument()->pdfView()->setFocus(Qt::TabFocusReason);
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), window->activeDocument()->pdfView());
}

// A language change rebuilds every window at once, utility windows included. Afterwards every
// tab of every window must still drive the canvas it shows: navigation and zoom reach the pages
// on screen and the page indicator follows them.
TEST_F(Window, AfterLanguageChangesEveryTabOfEveryWindowStillNavigatesAndZooms) {
  tessary::SettingsWindow::registerScene();
  tessary::AboutWindow::registerScenes();
  tessary::ImageConvertWindow::registerScene();
  tessary::BatchWindow::registerScene();
  tessary::CertificateSignWindow::StoreCalls noKeyring;
  noKeyring.availableIdentities = [] { return QList<tessary::SigningIdentity>{}; };
  noKeyring.forget = [](const tessary::SigningIdentity&) { return true; };
  noKeyring.persist = [](const tessary::SigningIdentity&, const QByteArray&, const QString&) {};
  tessary::CertificateSignWindow::setStoreCalls(noKeyring);
  tessary::CertificateSignWindow::registerScene();
  tessary::Scenes::registerScene(
      "tessary-main", {[]() -> QWidget* { return new DocumentWindow; }, false, QSize(1100, 700)});

  DocumentWindow* main = makeWindow();
  WorkspaceModel* workspace = main->workspace();
  workspace->openSmart(pdf("long.pdf", 40));
  DocumentModel* searched = main->activeDocument();
  searched->showSearch();
  searched->performSearch("a");  // a find under way while the windows are rebuilt
  workspace->openSmart(pdf("short.pdf", 3));
  answerPasswords({"user"});
  workspace->openSmart(writeEncrypted("locked.pdf", 5));
  workspace->openSmart(pdf("torn.pdf", 8));
  DocumentModel* torn = main->activeDocument();
  torn->addNoteAnnotation("note", {40, 100}, torn->pdfDocument()->page(0));
  drop(main, {write("photo.png", fixture::png(40, 30, 0, 8, std::string(40 * 30, '\x80')))});
  QCoreApplication::processEvents();
  main->tearOff(torn);
  ASSERT_EQ(DocumentWindow::all().size(), 2);
  DocumentWindow* second = DocumentWindow::all().last();
  for (const char* scene : {"tessary-settings", "tessary-about", "tessary-third-party-notices",
                            "tessary-image-convert", "tessary-batch", "tessary-certificate-sign"})
    EXPECT_TRUE(tessary::Scenes::open(scene)) << scene;
  QCoreApplication::processEvents();

  // A tab that reports a change while the old content goes (as a form or bar closing with it
  // may) must not get canvases of its own inside the content that is going.
  QObject::connect(main->toolbar(), &QObject::destroyed, searched, [searched] {
    searched->setStatusMessage(tessary::ToolRunState::success("rebuilt"));
  });
  for (const char* language : {"de", "ar", "en", "de"}) {
    // From the torn-off window, as a user would from its settings.
    activate(second);
    tessary::L10n::shared().setLanguageOverride(QString(language));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  for (DocumentWindow* window : DocumentWindow::all()) {
    activate(window);
    const QList<WorkspaceModel::Tab> tabs = window->workspace()->tabs();
    for (const WorkspaceModel::Tab& tab : tabs) {
      if (!tab->pdfDocument()) continue;
      SCOPED_TRACE(tab->displayName().toStdString());
      window->workspace()->activate(tab->id());
      QCoreApplication::processEvents();
      auto* canvas = qobject_cast<PdfCanvasView*>(window->detailArea()->currentLayer());
      ASSERT_TRUE(canvas);
      EXPECT_TRUE(canvas->isVisible());
      EXPECT_EQ(canvas->pdfView(), tab->pdfView()) << "the model drives the canvas shown";
      const int last = tab->pdfDocument()->pageCount() - 1;
      tab->goToLastPage();
      EXPECT_EQ(tab->currentPageIndex(), last);
      EXPECT_EQ(canvas->pdfView()->currentPage()->index(), last);
      tab->goToFirstPage();
      EXPECT_EQ(canvas->pdfView()->currentPage()->index(), 0);
      tab->zoomToActualSize();
      EXPECT_DOUBLE_EQ(canvas->pdfView()->scaleFactor(), 1.0);
      canvas->pdfView()->zoomIn();
      EXPECT_GT(tab->zoomPercent(), 100);
    }
  }
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
  tessary::CertificateSignWindow::setStoreCalls(std::nullopt);
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (!qobject_cast<DocumentWindow*>(widget)) widget->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  answer = [](const platform::Alert&) { return platform::AlertAnswer{2, {}}; };
}

TEST_F(Window, TheFloatingBarsFollowThePagesInTabOrderAndNeverCoverEachOther) {
  DocumentWindow* window = makeWindow();
  window->workspace()->openSmart(pdf("a.pdf", 2));
  DocumentModel* doc = window->activeDocument();
  auto* canvas = qobject_cast<PdfCanvasView*>(window->detailArea()->currentLayer());
  ASSERT_NE(canvas, nullptr);
  QWidget* pages = canvas->pdfView();

  auto chainFrom = [](QWidget* start, int steps) {
    QList<QWidget*> chain;
    for (QWidget* widget = start->nextInFocusChain(); chain.size() < steps && widget != start;
         widget = widget->nextInFocusChain())
      if (widget->focusPolicy() & Qt::TabFocus) chain << widget;
    return chain;
  };
  QWidget* afterPages = chainFrom(pages, 1).value(0);
  ASSERT_NE(afterPages, nullptr);

  doc->setSearchVisible(true);
  tessary::SearchBar* find = window->detailArea()->searchBar();
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(chainFrom(pages, 5),
            (QList<QWidget*>{find->field(), find->previousButton(), find->nextButton(),
                             find->closeButton(), afterPages}));

  // The annotation bar's tools, colours and done button come after the pages too, the find bar
  // after them.
  doc->enterAnnotationMode();
  tessary::AnnotationBar* bar = window->detailArea()->annotationBar();
  ASSERT_NE(bar, nullptr);
  const QList<QWidget*> annotating = chainFrom(pages, 12);
  EXPECT_EQ(annotating.first(), bar->toolButton(tessary::AnnotationTool::highlight));
  EXPECT_EQ(annotating.value(6), bar->swatch(tessary::AnnotationColorChoice::yellow));
  EXPECT_EQ(annotating.value(11), bar->doneButton());
  EXPECT_EQ(chainFrom(bar->doneButton(), 1).first(), find->field());

  // Over narrow pages the find bar goes below the annotation bar, never over its controls.
  window->resize(1000, 700);
  // The bars' slides in have ended.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return bar->findChildren<QPropertyAnimation*>().isEmpty() &&
           find->findChildren<QPropertyAnimation*>().isEmpty();
  }));
  auto onWindow = [&](QWidget* widget) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
  };
  QRect annotationControls;
  for (QAbstractButton* control : bar->findChildren<QAbstractButton*>())
    annotationControls |= onWindow(control);
  QRect findControls = onWindow(find->field()) | onWindow(find->closeButton());
  EXPECT_FALSE(annotationControls.intersects(findControls));
  EXPECT_GT(findControls.top(), annotationControls.bottom());
}

// Tab follows what is seen, top to bottom and leading to trailing: the toolbar, the tabs, the
// left rail, the pages with the find bar over them, the tools panel with a tool's form made
// after everything else; and round again.
TEST_F(Window, TabGoesFromTheToolbarDownAndAcross) {
  DocumentWindow* window = makeWindow();
  window->workspace()->openSmart(pdf("a.pdf", 2));
  window->setLeftRailShown(true);
  window->panelState()->setSelectedTool(ToolID::rotate);
  window->activeDocument()->setSearchVisible(true);
  QCoreApplication::processEvents();
  const QList<QWidget*> regions = {window->toolbar(), window->tabStrip(), window->leftRail(),
                                   window->detailArea(), window->toolsPanel()};
  auto regionOf = [&](QWidget* widget) {
    // The find bar floats over the pages.
    if (window->detailArea()->searchBar()->isAncestorOf(widget)) return 3;
    for (qsizetype i = 0; i < regions.size(); ++i)
      if (regions[i]->isAncestorOf(widget)) return int(i);
    return -1;
  };
  window->activateWindow();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* first = nullptr;
  QList<int> order;
  window->toolsPanel()->setFocus();
  for (int presses = 0; presses < 300; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (!first) {
      first = focus;
    } else if (focus == first) {
      break;
    }
    if (order.isEmpty() || order.last() != regionOf(focus)) order << regionOf(focus);
  }
  EXPECT_TRUE(window->toolbar()->isAncestorOf(first)) << "after the tools panel, the toolbar";
  EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4}));
  // Shift+Tab goes back the same way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(regionOf(QApplication::focusWidget()), 4);
}

TEST_F(Window, HomePageToolStartsAskForTheirFiles) {
  DocumentWindow* window = makeWindow();
  // Merge with the panel cancelled: no tool stays chosen.
  pickedFiles = {};
  window->startTool(ToolID::merge);
  EXPECT_FALSE(window->panelState()->selectedTool());
  window->startTool(ToolID::imagesToPdf);
  EXPECT_FALSE(window->panelState()->selectedTool());
  window->startTool(ToolID::compress);
  EXPECT_FALSE(window->panelState()->selectedTool());

  // Another tool opens its document and then its form.
  window->panelState()->setCollapsed(true);
  pickedFiles = {pdf("a.pdf")};
  window->startTool(ToolID::rotate);
  EXPECT_TRUE(window->activeDocument()->pdfDocument());
  EXPECT_EQ(window->panelState()->selectedTool(), ToolID::rotate);
  EXPECT_FALSE(window->panelState()->isCollapsed());
  EXPECT_TRUE(shown(window->toolsPanel()));
}

// Where the desktop plays interface animations, the panel's toggle and reading mode slide the
// panel and the chrome in and out; with them off they come and go at once.
TEST_F(Window, ThePanelAndReadingModeSlideWhenTheDesktopAnimates) {
  DocumentWindow* window = makeWindow();
  pickedFiles = {pdf("a.pdf", 2)};
  click(window->detailArea()->currentLayer()->findChild<QAbstractButton*>("home-open"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(window->activeDocument()->pdfDocument());
  tessary::WindowToolbar* toolbar = window->toolbar();
  QWidget* panel = window->toolsPanel();
  ASSERT_TRUE(shown(panel));

  QApplication::setEffectEnabled(Qt::UI_General, true);
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(shown(panel)) << "it is on its way out";
  QTRY_VERIFY(!shown(panel));
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(shown(panel));
  EXPECT_LT(panel->maximumWidth(), tessary::ToolsPanel::minimumPanelWidth);
  QTRY_COMPARE(panel->maximumWidth(), tessary::ToolsPanel::maximumPanelWidth);
  EXPECT_EQ(panel->minimumWidth(), tessary::ToolsPanel::minimumPanelWidth);
  // Toggled twice quickly: it ends where the second press sent it.
  click(button(window, toolbar->panelToggleAction()));
  click(button(window, toolbar->panelToggleAction()));
  QTest::qWait(400);
  EXPECT_TRUE(shown(panel));
  EXPECT_GE(panel->width(), tessary::ToolsPanel::minimumPanelWidth);

  // Reading mode slides the chrome away and back; the rail comes back at its width.
  const int railWidth = window->leftRail()->width();
  const int toolbarHeight = window->toolbar()->height();
  click(button(window, toolbar->readingModeAction()));
  EXPECT_TRUE(shown(window->toolbar())) << "it is on its way out";
  QTRY_VERIFY(!shown(window->toolbar()) && !shown(window->tabStrip()) &&
              !shown(window->leftRail()) && !shown(panel));
  window->activeDocument()->setReadingMode(false);
  EXPECT_TRUE(shown(window->toolbar()) && shown(window->tabStrip()) && shown(window->leftRail()) &&
              shown(panel));
  EXPECT_LT(window->leftRail()->maximumWidth(), railWidth);
  QTest::qWait(400);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->leftRail()->width(), railWidth);
  EXPECT_EQ(window->toolbar()->height(), toolbarHeight);
  EXPECT_GE(panel->width(), tessary::ToolsPanel::minimumPanelWidth);

  QApplication::setEffectEnabled(Qt::UI_General, false);
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_FALSE(shown(panel));
}

TEST_F(Window, OpenDrawUndoDrawAgainSaveAndClose) {
  DocumentWindow* window = makeWindow();
  const QString path = pdf("drawn.pdf", 2);
  pickedFiles = {path};
  click(window->detailArea()->currentLayer()->findChild<QAbstractButton*>("home-open"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DocumentModel* doc = window->activeDocument();
  ASSERT_TRUE(doc->pdfDocument());
  QCoreApplication::processEvents();

  click(button(window, window->toolbar()->annotateAction()));
  ASSERT_NE(window->detailArea()->annotationBar(), nullptr);
  click(window->detailArea()->annotationBar()->toolButton(tessary::AnnotationTool::ink));
  platform::PdfView* view = doc->pdfView();
  const auto page = doc->pdfDocument()->page(0);
  auto at = [&](QPointF point) { return view->convertFromPage(point, *page).toPoint(); };
  auto stroke = [&] {
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({60, 200}));
    for (QPointF point : {QPointF(90, 210), QPointF(120, 230), QPointF(160, 240)})
      QTest::mouseMove(view->viewport(), at(point));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({160, 240}));
  };
  stroke();
  ASSERT_EQ(doc->pdfDocument()->page(0)->annotations().size(), 1);
  EXPECT_TRUE(doc->isModified());

  // The tab strip's undo takes the stroke away; drawn again, it is saved from the toolbar.
  click(window->tabStrip()->undoButton());
  EXPECT_TRUE(doc->pdfDocument()->page(0)->annotations().isEmpty());
  stroke();
  ASSERT_EQ(doc->pdfDocument()->page(0)->annotations().size(), 1);
  window->toolbar()->saveAction()->trigger();
  EXPECT_FALSE(doc->isModified());

  // Another reader finds a sound file with the stroke on its first page only.
  QProcess check;
  check.start("qpdf", {"--check", path});
  ASSERT_TRUE(check.waitForFinished(30000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
  const EngineBytes saved = bytesOf(read(path).toStdString());
  EXPECT_EQ(annotationCountOf(saved, 0), 1);
  EXPECT_EQ(annotationCountOf(saved, 1), 0);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(Window, ARecentFileOpensOnceWhereverItIs) {
  DocumentWindow* other = makeWindow();
  const QString shown = pdf("shown.pdf");
  other->workspace()->openSmart(shown);
  DocumentWindow* window = makeWindow();
  auto* home = qobject_cast<HomePage*>(window->detailArea()->currentLayer());
  ASSERT_NE(home, nullptr);
  emit home->recentOpened(shown);
  EXPECT_EQ(files(window->workspace()), QStringList{"home"});
  EXPECT_EQ(WorkspaceRegistry::shared().lastActive(), other->workspace());
  emit home->recentOpened(pdf("new.pdf"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(files(window->workspace()), QStringList{"new.pdf"});
}

TEST_F(Window, FitWidthFillsTheCanvasWithTheTurnedPage) {
  DocumentWindow* window = makeWindow();
  window->workspace()->openSmart(
      write("turned.pdf", fixture::one_page_pdf("/MediaBox [0 0 600 300] /Rotate 90")));
  DocumentModel* doc = window->activeDocument();
  ASSERT_TRUE(doc->pdfView());
  QCoreApplication::processEvents();
  click(button(window, window->toolbar()->fitWidthAction()));
  const double width = doc->pdfView()->viewport()->width();
  EXPECT_NEAR(doc->pdfView()->scaleFactor(), (width - 20) / 300.0, 1e-6);
  EXPECT_EQ(doc->zoomPercent(), int(std::lround(doc->pdfView()->scaleFactor() * 100)));
}

}  // namespace
}  // namespace doctest
