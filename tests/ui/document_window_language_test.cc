// The document window through a new language or appearance: its tabs, the panel state and the
// focus stay, and every tab still drives its canvas.
#include "ui/document_window_support.h"

namespace doctest {
namespace {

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

}  // namespace
}  // namespace doctest
