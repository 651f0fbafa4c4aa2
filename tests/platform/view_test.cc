// The document view as a user drives it: modes, zoom, selection, links, forms and printing.
#include <gtest/gtest.h>
#include <tessary/pdfium.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "Platform/Background.h"
#include "Platform/PdfView.h"
#include "platform_support.h"
#include "support/pdf_builder.h"
#include "support/render.h"

namespace tessary::platform {
namespace {

using fixture::build_pdf;
using fixture::stream;

// Pages of 300 x 400 points; each draws its own objects' content.
std::string pagesWith(const std::vector<std::string>& contents,
                      const std::vector<std::string>& pageExtras = {},
                      const std::vector<std::string>& more = {}, const std::string& catalog = "") {
  const int count = int(contents.size());
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R " + catalog + " >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (int i = 0; i < count; ++i) {
    const int page = 4 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    const std::string extra = size_t(i) < pageExtras.size() ? pageExtras[size_t(i)] : "";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents " +
                      std::to_string(page + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> >> " +
                      extra + " >>");
    objects.push_back(stream("", contents[size_t(i)]));
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
  objects.insert(objects.end(), more.begin(), more.end());
  return build_pdf(objects);
}

// Object number of page i (0-based) in pagesWith.
// Colours after the printer's image encoding, which may move a channel by a step or two.
bool near(const fixture::Rgb& a, const fixture::Rgb& b) {
  for (size_t i = 0; i < 3; ++i) {
    if (std::abs(int(a[i]) - int(b[i])) > 6) return false;
  }
  return true;
}

std::string pageRef(int index) { return std::to_string(4 + 2 * index) + " 0 R"; }

std::string textAt(const std::string& text, int x = 20, int y = 340) {
  return "BT /F1 24 Tf " + std::to_string(x) + " " + std::to_string(y) + " Td (" + text + ") Tj ET";
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::setUp();
    view = std::make_unique<PdfView>();
    view->resize(640, 860);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  void TearDown() override {
    view.reset();
    Background::drainForTests();
  }

  void show(const std::string& pdf) {
    document = platform_test::open(pdf);
    ASSERT_TRUE(document);
    view->setDocument(document);
  }
  QPoint at(int page, QPointF pagePoint) const {
    return view->convertFromPage(pagePoint, *document->page(page)).toPoint();
  }
  bool waitSharp() {
    QSignalSpy sharp(view.get(), &PdfView::visiblePagesRendered);
    return view->visiblePagesAreSharp() || sharp.wait(10000);
  }

  std::unique_ptr<PdfView> view;
  PdfDocumentRef document;
};

// The view is laid out before a long document's later sizes are read; when they arrive it lays
// the pages out again and stays on the page it shows.
TEST_F(ViewTest, LaterPageSizesRelayOutAndKeepThePage) {
  show(platform_test::longDocumentWithWideEnd(300, 250));
  view->setScaleFactor(0.5);
  view->goTo(*document->page(120));
  QSignalSpy arrived(document.get(), &PdfDocument::pageSizesRead);
  ASSERT_TRUE(arrived.wait(10000));
  const QRectF wide = view->pageRectInView(*document->page(260));
  EXPECT_NEAR(wide.width() / wide.height(), 2.0, 0.02);
  EXPECT_EQ(view->currentPage(), document->page(120));
  EXPECT_NEAR(view->pageRectInView(*document->page(120)).top(), 0, 40);
}

TEST_F(ViewTest, EveryModeMapsPointsToPagesAndBack) {
  show(fixture::pages_pdf(5));  // pages of 200 x 300
  struct Case {
    PdfView::DisplayMode mode;
    bool asBook;
    int goTo;
    std::vector<int> shown;  // pages laid out once page `goTo` is shown
  };
  using Mode = PdfView::DisplayMode;
  view->setScaleFactor(0.5);
  for (const Case& c : {Case{Mode::singlePageContinuous, false, 3, {0, 1, 2, 3, 4}},
                        Case{Mode::singlePage, false, 3, {3}}, Case{Mode::twoUp, false, 3, {2, 3}},
                        Case{Mode::twoUp, true, 3, {3, 4}}, Case{Mode::twoUp, true, 0, {0}},
                        Case{Mode::twoUpContinuous, true, 2, {0, 1, 2, 3, 4}}}) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " book " << c.asBook);
    view->setDisplayMode(c.mode);
    view->setDisplaysAsBook(c.asBook);
    view->goTo(*document->page(c.goTo));
    EXPECT_EQ(view->currentPage()->index(), c.goTo);
    for (int index = 0; index < 5; ++index) {
      const PdfPageRef page = document->page(index);
      const QRectF rect = view->pageRectInView(*page);
      const bool shown = std::count(c.shown.begin(), c.shown.end(), index) > 0;
      ASSERT_EQ(!rect.isEmpty(), shown) << index;
      if (!shown) continue;
      EXPECT_NEAR(rect.width(), 100, 1e-9);
      EXPECT_NEAR(rect.height(), 150, 1e-9);
      // The displayed page's corners are the page's own corners; points go there and back.
      const QPointF topLeft = view->convertToPage(rect.topLeft().toPoint(), *page);
      EXPECT_NEAR(topLeft.x(), 0, 2.1);
      EXPECT_NEAR(topLeft.y(), 300, 2.1);
      const QPointF inside(57, 81);
      const QPointF there = view->convertFromPage(inside, *page);
      const QPointF back = view->convertToPage(there.toPoint(), *page);
      EXPECT_NEAR(back.x(), inside.x(), 2.1);
      EXPECT_NEAR(back.y(), inside.y(), 2.1);
      if (view->viewport()->rect().contains(there.toPoint())) {
        EXPECT_EQ(view->pageAt(there.toPoint(), false), page);
      }
    }
    // Two-page books keep the cover alone on the right.
    if (c.asBook && c.mode != Mode::singlePage) {
      view->goToFirstPage();
      const QRectF cover = view->pageRectInView(*document->page(0));
      EXPECT_GT(cover.left(), view->viewport()->width() / 2.0 - 1);
    }
  }
}

TEST_F(ViewTest, ATurnedPageIsLaidOutTurnedAndItsCornersMapToThePage) {
  show(pagesWith({"", ""}, {"/Rotate 90"}));
  view->setScaleFactor(1);
  const PdfPageRef turned = document->page(0);
  const QRectF rect = view->pageRectInView(*turned);
  EXPECT_EQ(rect.size(), QSizeF(400, 300));
  EXPECT_EQ(view->pageRectInView(*document->page(1)).size(), QSizeF(300, 400));
  // Turned a quarter clockwise, the page's bottom-left corner shows at the top left.
  const QPointF corner = view->convertToPage(rect.topLeft().toPoint(), *turned);
  EXPECT_NEAR(corner.x(), 0, 1.1);
  EXPECT_NEAR(corner.y(), 0, 1.1);
  const QPointF far = view->convertToPage((rect.bottomRight() - QPointF(1, 1)).toPoint(), *turned);
  EXPECT_NEAR(far.x(), 300, 2.1);
  EXPECT_NEAR(far.y(), 400, 2.1);
}

TEST_F(ViewTest, AHugePageCapsTheZoomWhereItCanStillBeRendered) {
  // 200 inches a side, the largest page a PDF may have.
  show(build_pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 14400 14400] >>"}));
  EXPECT_LT(view->maxScaleFactor(), 32000.0 / 14400 + 1e-9);
  view->setScaleFactor(10);
  EXPECT_EQ(view->scaleFactor(), view->maxScaleFactor());
  EXPECT_TRUE(waitSharp());
}

TEST_F(ViewTest, ALockedDocumentShowsNothingUntilUnlocked) {
  show(fixture::encrypt(fixture::pages_pdf(3), "secret", "owner"));
  ASSERT_TRUE(document->isLocked());
  EXPECT_FALSE(view->currentPage());
  EXPECT_FALSE(view->pageAt(QPoint(300, 100), true));
  EXPECT_FALSE(view->canGoToNextPage());
  QPrinter printer;
  EXPECT_FALSE(view->printDocument(printer, true));
  ASSERT_TRUE(document->unlock("secret"));
  view->setDocument(document);
  ASSERT_TRUE(view->currentPage());
  EXPECT_EQ(view->currentPage()->index(), 0);
  EXPECT_TRUE(view->canGoToNextPage());
}

TEST_F(ViewTest, NavigationStepsBySpreadAndStopsAtTheEnds) {
  show(fixture::pages_pdf(5));
  using Mode = PdfView::DisplayMode;
  QSignalSpy changed(view.get(), &PdfView::currentPageChanged);
  view->setDisplayMode(Mode::twoUp);
  view->setDisplaysAsBook(true);
  std::vector<int> visited = {view->currentPage()->index()};
  while (view->canGoToNextPage()) {
    view->goToNextPage();
    visited.push_back(view->currentPage()->index());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 3}));
  EXPECT_FALSE(view->canGoToNextPage());
  view->goToPreviousPage();
  EXPECT_EQ(view->currentPage()->index(), 1);
  view->goToFirstPage();
  EXPECT_FALSE(view->canGoToPreviousPage());
  EXPECT_GE(changed.count(), 4);

  // A destination with a point brings that point to the top of the view.
  view->setDisplayMode(Mode::singlePageContinuous);
  view->setScaleFactor(2);
  view->goTo(PdfDestination{2, QPointF(0, 150)});
  EXPECT_EQ(view->currentPage()->index(), 2);
  const QPointF top = view->convertFromPage(QPointF(0, 150), *document->page(2));
  EXPECT_NEAR(top.y(), 10, 1.5);
}

TEST_F(ViewTest, ZoomStepsLimitsFitAndPointerAnchor) {
  show(fixture::pages_pdf(30));
  QSignalSpy scaled(view.get(), &PdfView::scaleChanged);
  view->setAutoScales(true);
  QCoreApplication::processEvents();  // the scroll bar shows
  EXPECT_NEAR(view->scaleFactor(), (view->viewport()->width() - 20) / 200.0, 1e-6);
  // Fitting follows the view's size until a scale is chosen.
  view->resize(440, 860);
  QCoreApplication::processEvents();
  EXPECT_NEAR(view->scaleFactor(), (view->viewport()->width() - 20) / 200.0, 1e-6);
  view->setScaleFactor(1);
  EXPECT_FALSE(view->autoScales());
  view->resize(640, 860);
  EXPECT_EQ(view->scaleFactor(), 1);

  view->zoomIn();
  const double in = view->scaleFactor();
  EXPECT_GT(in, 1);
  view->zoomOut();
  EXPECT_DOUBLE_EQ(view->scaleFactor(), 1);
  view->zoomOut();
  EXPECT_LT(view->scaleFactor(), 1);
  for (int i = 0; i < 40; ++i) view->zoomIn();
  EXPECT_EQ(view->scaleFactor(), view->maxScaleFactor());
  view->setScaleFactor(0.001);
  EXPECT_EQ(view->scaleFactor(), view->minScaleFactor());
  const int changes = int(scaled.count());
  view->setScaleFactor(view->minScaleFactor());
  EXPECT_EQ(scaled.count(), changes);  // no change, no signal

  // The whole page fits when sized to fit.
  view->setScaleFactor(view->scaleFactorForSizeToFit());
  const QRectF page = view->pageRectInView(*view->currentPage());
  EXPECT_LE(page.height(), view->viewport()->height());
  EXPECT_LE(page.width(), view->viewport()->width());

  // Ctrl and the wheel zoom about the pointer: the page point under it stays there (the page
  // wider than the view, so that nothing is centred).
  view->setScaleFactor(4);
  view->goTo(*document->page(3));
  const QPoint pointer(300, 400);
  const PdfPageRef under = view->pageAt(pointer, true);
  const QPointF before = view->convertToPage(pointer, *under);
  QWheelEvent wheel(QPointF(pointer), view->viewport()->mapToGlobal(QPointF(pointer)), QPoint(),
                    QPoint(0, 240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &wheel);
  EXPECT_NEAR(view->scaleFactor(), 4 * 1.125 * 1.125, 1e-9);
  const QPointF after = view->convertFromPage(before, *under);
  EXPECT_NEAR(after.x(), pointer.x(), 1.5);
  EXPECT_NEAR(after.y(), pointer.y(), 1.5);
}

TEST_F(ViewTest, PagesArePaintedSharpFromTheBackgroundAndAgainAfterZoom) {
  show(pagesWith({"1 0 0 rg 0 0 300 400 re f", "0 0 1 rg 0 0 300 400 re f"}));
  view->setScaleFactor(1);
  ASSERT_TRUE(waitSharp());
  const QImage shot = view->viewport()->grab().toImage();
  const QPoint red = at(0, QPointF(150, 200));
  EXPECT_EQ(shot.pixelColor(red), QColor(Qt::red));
  // A new scale shows the old rendering scaled until the sharp one arrives.
  view->setScaleFactor(1.5);
  EXPECT_FALSE(view->visiblePagesAreSharp());
  EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(at(0, QPointF(150, 200))),
            QColor(Qt::red));
  ASSERT_TRUE(waitSharp());
  EXPECT_TRUE(view->visiblePagesAreSharp());
}

TEST_F(ViewTest, ARemovedPageLeavesTheLayoutAndItsPlaceShowsTheNextPage) {
  show(pagesWith(
      {"1 0 0 rg 0 0 300 400 re f", "0 1 0 rg 0 0 300 400 re f", "0 0 1 rg 0 0 300 400 re f"}));
  view->setScaleFactor(0.6);
  ASSERT_TRUE(waitSharp());
  const QPoint second = at(1, QPointF(150, 200));
  EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(second), QColor(Qt::green));
  const PdfPageRef last = document->page(2);
  QSignalSpy changed(view.get(), &PdfView::currentPageChanged);
  view->goToLastPage();
  document->removePage(1);  // the view hears of it and lays the pages out again
  EXPECT_TRUE(view->pageRectInView(*last).isValid());
  EXPECT_EQ(view->pageAt(second, false), last);
  EXPECT_EQ(view->currentPage(), last);
  ASSERT_TRUE(waitSharp());
  EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(second), QColor(Qt::blue));
  EXPECT_FALSE(view->canGoToNextPage());
}

TEST_F(ViewTest, DraggingAcrossTwoPagesSelectsTheirTextAndCopies) {
  show(pagesWith({textAt("Alpha beta"), textAt("Gamma delta")}));
  view->setScaleFactor(0.9);
  QSignalSpy changed(view.get(), &PdfView::selectionChanged);
  QWidget* surface = view->viewport();
  QTest::mousePress(surface, Qt::LeftButton, {}, at(0, QPointF(12, 350)));
  QTest::mouseMove(surface, at(0, QPointF(150, 350)));
  QTest::mouseMove(surface, at(1, QPointF(60, 350)));
  QTest::mouseMove(surface, at(1, QPointF(250, 345)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, at(1, QPointF(250, 345)));
  const QString text = view->currentSelection().string();
  QTest::mouseMove(surface, at(0, QPointF(40, 348)));
  EXPECT_EQ(surface->cursor().shape(), Qt::IBeamCursor);
  EXPECT_TRUE(text.contains("Alpha beta")) << text.toStdString();
  EXPECT_TRUE(text.contains("Gamma delta")) << text.toStdString();
  EXPECT_EQ(view->currentSelection().pages().size(), 2);
  EXPECT_GT(changed.count(), 0);

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

  // Shift and a click take the selection from where it began to the click.
  QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, at(0, QPointF(150, 345)));
  EXPECT_TRUE(view->currentSelection().string().startsWith("Alpha"));
  EXPECT_FALSE(view->currentSelection().string().contains("Gamma"));

  // A double click takes a word; a click elsewhere clears.
  QTest::mouseDClick(surface, Qt::LeftButton, {}, at(1, QPointF(130, 350)));
  EXPECT_EQ(view->currentSelection().string(), "delta");
  QTest::mouseClick(surface, Qt::LeftButton, {}, at(1, QPointF(150, 100)));
  EXPECT_TRUE(view->currentSelection().isEmpty());
}

TEST_F(ViewTest, FoundTextIsHighlightedInItsColourAndTheFocusedMatchIsBroughtIntoView) {
  std::vector<std::string> contents(30, textAt("plain words"));
  contents[20] = textAt("needle here", 20, 200);
  show(pagesWith(contents));
  view->setScaleFactor(1);
  PdfSelection match = document->page(20)->selection(0, 6);
  ASSERT_EQ(match.string(), "needle");
  match.setColor(QColor(255, 204, 0));
  view->setHighlightedSelections({match});
  EXPECT_EQ(view->highlightedSelections().size(), 1);
  view->setCurrentSelection(match, true);
  view->scrollSelectionToVisible(match);
  EXPECT_EQ(view->currentPage()->index(), 20);
  const QRectF bounds = match.bounds(*document->page(20));
  const QPointF centre = view->convertFromPage(bounds.center(), *document->page(20));
  ASSERT_TRUE(view->viewport()->rect().contains(centre.toPoint()));
  ASSERT_TRUE(waitSharp());
  // Above the short first letter and below the line's tall ones (page space grows upwards): the
  // current selection over the highlight, neither white nor plain yellow.
  const QPointF gap =
      view->convertFromPage(QPointF(bounds.left() + 2, bounds.bottom() - 1), *document->page(20));
  const QColor focused = view->viewport()->grab().toImage().pixelColor(gap.toPoint());
  EXPECT_NE(focused, QColor(Qt::white));
  view->clearSelection();
  EXPECT_TRUE(view->currentSelection().isEmpty());
  const QColor highlighted = view->viewport()->grab().toImage().pixelColor(gap.toPoint());
  EXPECT_GT(highlighted.red(), 200);
  EXPECT_GT(highlighted.green(), 150);
  EXPECT_LT(highlighted.blue(), 120);
  EXPECT_NE(highlighted, focused);
  view->setHighlightedSelections({});
  EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(gap.toPoint()), QColor(Qt::white));
}

TEST_F(ViewTest, ADragOverAWholePageTakesAllOfItsText) {
  show(pagesWith({textAt("first page"), textAt("middle page") + "\n" + textAt("more text", 20, 100),
                  textAt("last page")}));
  view->setScaleFactor(0.6);
  QWidget* surface = view->viewport();
  QTest::mousePress(surface, Qt::LeftButton, {}, at(0, QPointF(12, 350)));
  for (int page = 0; page < 3; ++page) QTest::mouseMove(surface, at(page, QPointF(150, 200)));
  QTest::mouseMove(surface, at(2, QPointF(60, 345)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, at(2, QPointF(60, 345)));
  const QString text = view->currentSelection().string();
  for (const char* part : {"first page", "middle page", "more text", "last"}) {
    EXPECT_TRUE(text.contains(part)) << part << " in " << text.toStdString();
  }
  EXPECT_FALSE(text.contains("last page")) << text.toStdString();
}

TEST_F(ViewTest, LinksLeadToTheirPageOrToTheHandler) {
  const std::string internal =
      "<< /Type /Annot /Subtype /Link /Rect [20 300 120 340] /Border [0 0 0] "
      "/Dest [" +
      pageRef(2) + " /XYZ 0 400 0] >>";
  const std::string web =
      "<< /Type /Annot /Subtype /Link /Rect [20 200 120 240] /Border [0 0 0] "
      "/A << /S /URI /URI (https://example.org/a) >> >>";
  show(pagesWith({"", "", ""}, {"/Annots [10 0 R 11 0 R]"}, {internal, web}));
  view->setScaleFactor(1);
  QList<QUrl> opened;
  view->setUrlLinkHandler([&opened](const QUrl& url) { opened.append(url); });
  QWidget* surface = view->viewport();

  QTest::mouseMove(surface, at(0, QPointF(70, 320)));
  EXPECT_EQ(surface->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(surface, Qt::LeftButton, {}, at(0, QPointF(70, 220)));
  EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/a")});
  EXPECT_EQ(view->currentPage()->index(), 0);
  QTest::mouseClick(surface, Qt::LeftButton, {}, at(0, QPointF(70, 320)));
  EXPECT_EQ(view->currentPage()->index(), 2);
  EXPECT_EQ(opened.size(), 1);
  QTest::mouseMove(surface, at(2, QPointF(150, 100)));
  EXPECT_EQ(surface->cursor().shape(), Qt::ArrowCursor);
}

// Once a page is shown, the pointer over it is answered from what the renderer read alongside
// the drawing: with PDFium busy elsewhere, the cursor still tells text from a link from nothing.
TEST_F(ViewTest, PointerOverAShownPageDoesNotWaitForPdfium) {
  const std::string web =
      "<< /Type /Annot /Subtype /Link /Rect [200 20 280 60] /Border [0 0 0] "
      "/A << /S /URI /URI (https://example.org/a) >> >>";
  show(pagesWith({textAt("Hello")}, {"/Annots [6 0 R]"}, {web}));
  view->setScaleFactor(1);
  ASSERT_TRUE(waitSharp());
  Background::drainForTests();
  QWidget* surface = view->viewport();
  const QPoint overText = at(0, QPointF(30, 345));
  const QPoint overLink = at(0, QPointF(240, 40));
  const QPoint overNothing = at(0, QPointF(150, 200));

  const pdfium::Api& api = *pdfium::bind(pdfium::default_path()).api;
  std::promise<void> held;
  std::atomic<bool> done{false};
  bool answeredWhileHeld = false;
  std::thread busy([&] {
    pdfium::Lock lock(api);
    held.set_value();
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 3000) std::this_thread::yield();
    answeredWhileHeld = done;
  });
  held.get_future().wait();
  QTest::mouseMove(surface, overText);
  const Qt::CursorShape onText = surface->cursor().shape();
  QTest::mouseMove(surface, overLink);
  const Qt::CursorShape onLink = surface->cursor().shape();
  QTest::mouseMove(surface, overNothing);
  const Qt::CursorShape onNothing = surface->cursor().shape();
  done = true;
  busy.join();
  EXPECT_TRUE(answeredWhileHeld);
  EXPECT_EQ(onText, Qt::IBeamCursor);
  EXPECT_EQ(onLink, Qt::PointingHandCursor);
  EXPECT_EQ(onNothing, Qt::ArrowCursor);
}

TEST_F(ViewTest, ClickingANoteReportsItAndFollowingALinkDoesNot) {
  const std::string note =
      "<< /Type /Annot /Subtype /Text /Rect [200 300 224 324] /Contents (note) >>";
  const std::string link =
      "<< /Type /Annot /Subtype /Link /Rect [20 300 120 340] /Border [0 0 0] "
      "/Dest [" +
      pageRef(1) + " /Fit] >>";
  show(pagesWith({"", ""}, {"/Annots [8 0 R 9 0 R]"}, {note, link}));
  view->setScaleFactor(1);
  QSignalSpy hit(view.get(), &PdfView::annotationHit);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(0, QPointF(212, 312)));
  ASSERT_EQ(hit.count(), 1);
  EXPECT_EQ(hit.at(0).at(0).value<PdfAnnotationRef>()->type(), "Text");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(0, QPointF(70, 320)));
  EXPECT_EQ(hit.count(), 1);
  EXPECT_EQ(view->currentPage()->index(), 1);
}

TEST_F(ViewTest, TypingIntoAFormFieldThroughTheViewReachesTheDocument) {
  const std::string field =
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [20 300 280 330] /F 4 /P 4 0 R "
      "/DA (/Helv 12 Tf 0 g) >>";
  const std::string helv = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
  const std::string box =
      "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect [20 200 40 220] /V /Off /AS /Off "
      "/F 4 /P 4 0 R /AP << /N << /Yes 9 0 R /Off 10 0 R >> >> >>";
  const std::string on =
      stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 g 4 4 12 12 re f");
  const std::string off =
      stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 G 1 1 18 18 re S");
  show(pagesWith({""}, {"/Annots [6 0 R 8 0 R]"}, {field, helv, box, on, off},
                 "/AcroForm << /Fields [6 0 R 8 0 R] /DA (/Helv 12 Tf 0 g) /DR << /Font << /Helv 7 "
                 "0 R >> >> >>"));
  view->setScaleFactor(1);
  QSignalSpy typed(view.get(), &PdfView::formTextChanged);
  QSignalSpy hit(view.get(), &PdfView::annotationHit);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(0, QPointF(100, 315)));
  EXPECT_EQ(hit.count(), 1);
  QTest::keyClicks(view.get(), "Hi");
  EXPECT_GE(typed.count(), 1);
  const std::optional<EngineBytes> saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  const fixture::Loaded loaded =
      fixture::load(std::string(reinterpret_cast<const char*>(saved->data()), saved->size()));
  QPDFObjectHandle fields = loaded->getRoot().getKey("/AcroForm").getKey("/Fields");
  EXPECT_EQ(fields.getArrayItem(0).getKey("/V").getUTF8Value(), "Hi");

  // Ticking a box changes the document as typing does: the view says so the same way.
  const int before = int(typed.count());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(0, QPointF(30, 210)));
  EXPECT_EQ(hit.count(), 2);
  EXPECT_GT(typed.count(), before);
  const std::optional<EngineBytes> ticked = document->dataRepresentation();
  ASSERT_TRUE(ticked);
  const fixture::Loaded reloaded =
      fixture::load(std::string(reinterpret_cast<const char*>(ticked->data()), ticked->size()));
  EXPECT_EQ(reloaded->getRoot()
                .getKey("/AcroForm")
                .getKey("/Fields")
                .getArrayItem(1)
                .getKey("/V")
                .getName(),
            "/Yes");
}

TEST_F(ViewTest, PrintsEveryPageTurnedToThePaper) {
  // A portrait page, then a landscape one whose left third is red.
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 5 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 300] /Contents 6 0 R >>",
      stream("", "0 0 1 rg 0 0 300 400 re f"),
      stream("", "1 0 0 rg 0 0 200 300 re f")};
  show(build_pdf(objects));
  QTemporaryDir folder;
  struct Case {
    bool autoRotate;
    fixture::Rgb top, bottom, left;  // colours near the paper's edges, on page 2
  };
  for (const Case& c : {Case{true, fixture::kRed, fixture::kWhite, fixture::kWhite},
                        Case{false, fixture::kWhite, fixture::kWhite, fixture::kRed}}) {
    const QString path = folder.filePath(QString("printed-%1.pdf").arg(c.autoRotate));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    ASSERT_TRUE(view->printDocument(printer, c.autoRotate));

    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "2", path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+2\\n"))) << out.toStdString();
    // Both sheets portrait A4.
    EXPECT_EQ(out.count(QRegularExpression("size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")), 2)
        << out.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const fixture::Raster sheet = fixture::render(std::string(bytes.data(), bytes.size()), 2);
    const int middle = sheet.width / 2;
    SCOPED_TRACE(c.autoRotate);
    EXPECT_TRUE(near(sheet.at(middle, sheet.height - 20), c.top));
    EXPECT_TRUE(near(sheet.at(middle, 20), c.bottom));
    EXPECT_TRUE(near(sheet.at(5, sheet.height / 2), c.left));
  }

  // A job stopped after its first page leaves no file; the page range is kept to.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString stopped = folder.filePath("stopped.pdf");
  printer.setOutputFileName(stopped);
  std::vector<std::pair<int, int>> heard;
  EXPECT_FALSE(view->printDocument(printer, true, [&heard](int done, int total) {
    heard.push_back({done, total});
    return done < 1;
  }));
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
  EXPECT_FALSE(QFile::exists(stopped));
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 2);
  const QString second = folder.filePath("second.pdf");
  printer.setOutputFileName(second);
  ASSERT_TRUE(view->printDocument(printer, true));
  QProcess info;
  info.start("pdfinfo", {second});
  ASSERT_TRUE(info.waitForFinished(30000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+1\\n")));
}

}  // namespace
}  // namespace tessary::platform
