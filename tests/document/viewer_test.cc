// The link to the view: zoom, display settings, page navigation and form edits.
#include <QScrollBar>
#include <QSettings>
#include <cmath>
#include <memory>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/PdfView.h"
#include "model_support.h"
#include "support/pdf_builder.h"

namespace doctest {
namespace {

using tessary::AppPreferences;
using tessary::L;
namespace platform = tessary::platform;
using DisplayMode = platform::PdfView::DisplayMode;

class Viewer : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    view = std::make_unique<platform::PdfView>();
    view->resize(600, 800);
    open(model, write("doc.pdf", fixture::pages_pdf(10)));
    model.attach(view.get());
  }
  void answerGoTo(const QString& text) {
    answer = [text](const platform::Alert&) { return platform::AlertAnswer{0, text}; };
  }
  std::unique_ptr<platform::PdfView> view;  // made once the application exists
  DocumentModel model;
};

TEST_F(Viewer, AttachingGivesTheViewTheDocumentAndSettings) {
  EXPECT_EQ(view->document(), model.pdfDocument());
  EXPECT_EQ(view->displayMode(), model.displayMode());
  open(model, write("other.pdf", fixture::pages_pdf(2)));
  EXPECT_EQ(view->document(), model.pdfDocument());
}

TEST_F(Viewer, ZoomFollowsTheViewRoundedHalfAwayFromZero) {
  view->setScaleFactor(2.125);
  EXPECT_EQ(model.zoomPercent(), 213);
  view->setScaleFactor(0.5);
  EXPECT_EQ(model.zoomPercent(), 50);
  model.zoomToActualSize();
  EXPECT_EQ(model.zoomPercent(), 100);
  EXPECT_FALSE(view->autoScales());

  DocumentModel detached;
  detached.zoomToActualSize();
  EXPECT_EQ(detached.zoomPercent(), 100);
}

TEST_F(Viewer, FitWidthScalesThePageAsShownToTheViewLessAMargin) {
  struct Case {
    const char* entries;
    double shownWidth;
  };
  // A 600 by 300 page, upright and turned a quarter: turned, it shows 300 across.
  const Case cases[] = {{"/MediaBox [0 0 600 300]", 600},
                        {"/MediaBox [0 0 600 300] /Rotate 90", 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    open(model, write("fit.pdf", fixture::one_page_pdf(c.entries)));
    const double target = view->viewport()->width() - 20.0;
    model.fitWidth();
    EXPECT_FALSE(view->autoScales());
    EXPECT_NEAR(view->scaleFactor(), target / c.shownWidth, 1e-9);
    EXPECT_EQ(model.zoomPercent(), int(std::lround(100 * target / c.shownWidth)));
  }
  // Narrower than the margin: one unit wide, as far as the view's smallest scale allows.
  view->viewport()->resize(15, 800);
  model.fitWidth();
  EXPECT_NEAR(view->scaleFactor(), std::max(view->minScaleFactor(), 1.0 / 300), 1e-9);
  DocumentModel detached;
  detached.fitWidth();  // no view: nothing happens
  EXPECT_EQ(detached.zoomPercent(), 100);
}

TEST_F(Viewer, TheDisplayModeIsRememberedForNewTabs) {
  model.setDisplayMode(DisplayMode::twoUpContinuous);
  model.setDisplaysAsBook(true);
  EXPECT_EQ(view->displayMode(), DisplayMode::twoUpContinuous);
  EXPECT_TRUE(view->displaysAsBook());
  DocumentModel later;
  EXPECT_EQ(later.displayMode(), DisplayMode::twoUpContinuous);
  EXPECT_TRUE(later.displaysAsBook());
  EXPECT_EQ(QSettings("Tessary", "Tessary").value("app.defaultDisplayMode").toInt(), 3);
}

TEST_F(Viewer, GoToPageTakesOnlyANumberOfAnExistingPage) {
  model.promptGoToPage();
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].informativeText, L("goto.message", 10));
  EXPECT_EQ(alerts[0].field->initialText, "1");
  const std::pair<const char*, int> answers[] = {{" 7 ", 6}, {"0", 6},  {"11", 6}, {"abc", 6},
                                                 {"", 6},    {"+3", 2}, {"-2", 2}, {"4\n", 2}};
  for (const auto& [typed, expected] : answers) {
    answerGoTo(typed);
    model.promptGoToPage();
    EXPECT_EQ(model.currentPageIndex(), expected) << typed;
  }
}

TEST_F(Viewer, TypingIntoAFieldOfTheViewIsAnEditOfTheDocument) {
  ASSERT_FALSE(model.isModified());
  const int version = model.documentVersion();
  emit view->formTextChanged();
  EXPECT_TRUE(model.isModified());
  EXPECT_FALSE(DocumentModelTestAccess::engineBytes(model));  // carried from now on
  EXPECT_EQ(model.documentVersion(), version);

  // A field of another view's document is not this document's edit.
  platform::PdfView other;
  DocumentModel untouched;
  untouched.openData(bytesOf(fixture::pages_pdf(1)), std::nullopt, false);
  emit other.formTextChanged();
  EXPECT_FALSE(untouched.isModified());
  EXPECT_TRUE(DocumentModelTestAccess::engineBytes(untouched));
}

TEST_F(Viewer, NavigationFollowsTheView) {
  model.goToLastPage();
  EXPECT_EQ(model.currentPageIndex(), 9);
  model.goToPreviousPage();
  EXPECT_EQ(model.currentPageIndex(), 8);
  model.goTo(42);
  EXPECT_EQ(model.currentPageIndex(), 8);
  model.goToPageNumber(2);
  EXPECT_EQ(model.currentPageIndex(), 1);
  platform::PdfOutlineItem nowhere;
  nowhere.action.kind = platform::PdfAction::Kind::uri;
  model.goTo(nowhere);
  EXPECT_EQ(model.currentPageIndex(), 1);
  platform::PdfOutlineItem fifth;
  fifth.destination = platform::PdfDestination{4, std::nullopt};
  model.goTo(fifth);
  EXPECT_EQ(model.currentPageIndex(), 4);
}

// Correcting a page far into a document must not cost the reader their place: after a tool
// run, undo, redo, a deletion or a reorder the view shows the same page (or where it went), as
// far into it and at the same zoom.
TEST_F(Viewer, ReplacedContentKeepsThePagePositionAndZoom) {
  const auto run = [](auto start) {
    bool done = false;
    start([&done](bool ok) { done = ok; });
    settle();
    return done;
  };
  view->setScaleFactor(1.47);
  model.goToPageNumber(7);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 60);
  const platform::PdfView::Place before = view->place();
  ASSERT_EQ(before.pageIndex, 6);
  ASSERT_GT(before.intoPage.y(), 30);
  const auto expectPlace = [&](int page, const char* step) {
    SCOPED_TRACE(step);
    const platform::PdfView::Place now = view->place();
    EXPECT_EQ(now.pageIndex, page);
    EXPECT_EQ(model.currentPageIndex(), page);
    EXPECT_EQ(model.zoomPercent(), 147);
    EXPECT_FALSE(now.autoScales);
    EXPECT_NEAR(now.intoPage.y(), before.intoPage.y(), 1.0);
  };

  ASSERT_TRUE(run([&](auto done) { model.runRotate(90, done); }));
  expectPlace(6, "rotate");
  model.undo();
  expectPlace(6, "undo");
  model.redo();
  expectPlace(6, "redo");

  // Pages 2 and 3 go: the seventh page is now the fifth.
  model.setSelection({1, 2});
  model.deleteSelectedPages();
  expectPlace(4, "deletion before the page");
  model.undo();
  expectPlace(4, "undo of the deletion");
  // Reversed, the fifth of ten pages stands sixth.
  QList<int> reversed;
  for (int page = 9; page >= 0; --page) reversed << page;
  ASSERT_TRUE(run([&](auto done) { model.applyReorder(reversed, done); }));
  expectPlace(5, "reorder");

  // The page read is deleted: the next one left takes its place; past the end, the last one.
  model.setSelection({5});
  model.deleteSelectedPages();
  EXPECT_EQ(view->place().pageIndex, 5);
  model.goToLastPage();
  model.setSelection({7, 8});
  model.deleteSelectedPages();
  EXPECT_EQ(view->place().pageIndex, 6);
  EXPECT_EQ(model.currentPageIndex(), 6);

  // A view that fits the width goes on fitting it.
  view->setAutoScales(true);
  model.goToPageNumber(3);
  ASSERT_TRUE(run([&](auto done) { model.runRotate(90, done); }));
  EXPECT_TRUE(view->place().autoScales);
  EXPECT_EQ(view->place().pageIndex, 2);
}

}  // namespace
}  // namespace doctest
