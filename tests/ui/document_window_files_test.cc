// Files coming into the document window by panel, drop and hand-off, tear-off, closing and the
// registry of windows.
#include "ui/document_window_support.h"

namespace doctest {
namespace {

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

}  // namespace
}  // namespace doctest
