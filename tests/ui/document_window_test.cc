// The document window: its columns and bars by the active tab's state, reading and annotation
// mode, the status toast, the floating bars and the slides that show and hide them.
#include <QAnimationDriver>
#include <QVariantAnimation>

#include "ui/document_window_support.h"

namespace doctest {
namespace {

// Qt's animations on a clock that only the test moves, so that where a slide stands at a given
// moment is known, however loaded the machine.
class SteppedAnimations : public QAnimationDriver {
 public:
  SteppedAnimations() { install(); }
  ~SteppedAnimations() override { uninstall(); }
  qint64 elapsed() const override { return now_; }

  // Moves the clock on in frames of a sixtieth of a second; the layouts follow each frame.
  void advance(int milliseconds) {
    QCoreApplication::processEvents();  // animations just started join at the next frame
    for (int left = milliseconds; left > 0; left -= 16) {
      now_ += std::min(left, 16);
      advanceAnimation();
      QCoreApplication::processEvents();
    }
  }

 private:
  qint64 now_ = 0;
};

// The slides still under way in the window; once there are none, nothing moves any more.
qsizetype slidesUnderWay(QWidget* window) {
  qsizetype running = 0;
  for (auto* animation : window->findChildren<QAbstractAnimation*>())
    if (animation->state() == QAbstractAnimation::Running) ++running;
  return running;
}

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

  // A slide takes 0.18 s; these are moments well inside it and well past it.
  constexpr int kPartWay = 90, kPastTheEnd = 200;
  SteppedAnimations clock;
  QApplication::setEffectEnabled(Qt::UI_General, true);
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(shown(panel)) << "it is on its way out";
  clock.advance(kPartWay);
  EXPECT_TRUE(shown(panel)) << "it is still on its way out";
  EXPECT_LT(panel->maximumWidth(), tessary::ToolsPanel::minimumPanelWidth);
  clock.advance(kPastTheEnd - kPartWay);
  EXPECT_FALSE(shown(panel));
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_TRUE(shown(panel));
  EXPECT_LT(panel->maximumWidth(), tessary::ToolsPanel::minimumPanelWidth);
  clock.advance(kPastTheEnd);
  EXPECT_EQ(panel->maximumWidth(), tessary::ToolsPanel::maximumPanelWidth);
  EXPECT_EQ(panel->minimumWidth(), tessary::ToolsPanel::minimumPanelWidth);
  // Toggled twice quickly: it ends where the second press sent it.
  click(button(window, toolbar->panelToggleAction()));
  click(button(window, toolbar->panelToggleAction()));
  clock.advance(2 * kPastTheEnd);
  EXPECT_EQ(slidesUnderWay(window), 0);
  EXPECT_TRUE(shown(panel));
  EXPECT_GE(panel->width(), tessary::ToolsPanel::minimumPanelWidth);

  // Reading mode slides the chrome away and back; the rail comes back at its width.
  const int railWidth = window->leftRail()->width();
  const int toolbarHeight = window->toolbar()->height();
  click(button(window, toolbar->readingModeAction()));
  EXPECT_TRUE(shown(window->toolbar())) << "it is on its way out";
  clock.advance(kPastTheEnd);
  EXPECT_TRUE(!shown(window->toolbar()) && !shown(window->tabStrip()) &&
              !shown(window->leftRail()) && !shown(panel));
  window->activeDocument()->setReadingMode(false);
  EXPECT_TRUE(shown(window->toolbar()) && shown(window->tabStrip()) && shown(window->leftRail()) &&
              shown(panel));
  EXPECT_LT(window->leftRail()->maximumWidth(), railWidth);
  clock.advance(kPastTheEnd);
  EXPECT_EQ(slidesUnderWay(window), 0);
  EXPECT_EQ(window->leftRail()->width(), railWidth);
  EXPECT_EQ(window->toolbar()->height(), toolbarHeight);
  EXPECT_GE(panel->width(), tessary::ToolsPanel::minimumPanelWidth);

  QApplication::setEffectEnabled(Qt::UI_General, false);
  click(button(window, toolbar->panelToggleAction()));
  EXPECT_FALSE(shown(panel));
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
