// The annotating canvas driven by real mouse and key events over real documents: selecting,
// moving, deleting, notes, ink, markup, the end of annotation mode in the middle of a drag, and
// the canvas host with its link question.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "Localization/L10n.h"
#include "Window/AnnotatingPdfView.h"
#include "Window/PdfCanvasView.h"
#include "document/model_support.h"
#include "document/text_documents.h"
#include "support/pdf_builder.h"
#include "support/render.h"

namespace {

using doctest::DocumentModelTestAccess;
using doctest::ModelTest;
using tessary::AnnotatingPdfView;
using tessary::AnnotationTool;
using tessary::DocumentModel;
using tessary::L;
using tessary::PdfCanvasView;
using tessary::ToolRunState;
using tessary::platform::AlertAnswer;
using tessary::platform::PdfAnnotation;
using tessary::platform::PdfAnnotationRef;
using tessary::platform::PdfPageRef;

// A page rendered by Poppler at one pixel per point.
fixture::Raster popplerRender(const std::string& pdf, const QString& folder) {
  const QString path = folder + "/poppler-input.pdf";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf.data(), qint64(pdf.size()));
  file.close();
  QProcess process;
  process.start("pdftoppm",
                {"-r", "72", "-f", "1", "-l", "1", "-aa", "no", "-aaVector", "no", path});
  EXPECT_TRUE(process.waitForFinished(30000));
  const QByteArray ppm = process.readAllStandardOutput();
  // "P6\n<w> <h>\n255\n" then the pixels.
  const QList<QByteArray> header = ppm.left(40).split('\n');
  fixture::Raster raster;
  if (header.size() < 3 || header[0] != "P6") return raster;
  const QList<QByteArray> size = header[1].split(' ');
  raster.width = size.value(0).toInt();
  raster.height = size.value(1).toInt();
  const qsizetype start = header[0].size() + header[1].size() + header[2].size() + 3;
  raster.rgb = ppm.mid(start).toStdString();
  return raster;
}

// The highlight colour at its opacity over white paper.
bool yellowish(const fixture::Rgb& rgb) {
  return rgb[0] > 200 && rgb[1] > 190 && rgb[2] + 40 < rgb[0];
}

class CanvasTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  }
  void TearDown() override {
    canvas.reset();
    model.reset();
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }

  // Two pages of text, in a canvas on screen.
  void show(const tessary::EngineBytes& pdf = fixture::textPdf(
                {{"alpha beta gamma delta", "second line of text"}, {"page two text"}})) {
    model = std::make_unique<DocumentModel>();
    model->openData(pdf, std::nullopt, false);
    ASSERT_TRUE(model->pdfDocument());
    canvas = std::make_unique<PdfCanvasView>(model.get());
    canvas->resize(640, 900);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    view()->goToFirstPage();
  }
  AnnotatingPdfView* view() const { return canvas->pdfView(); }
  QWidget* surface() const { return view()->viewport(); }
  PdfPageRef page(int index) const { return model->pdfDocument()->page(index); }
  QPoint at(int pageIndex, QPointF pagePoint) const {
    return view()->convertFromPage(pagePoint, *page(pageIndex)).toPoint();
  }
  QList<PdfAnnotationRef> annotations(int pageIndex = 0) const {
    return page(pageIndex)->annotations();
  }
  int undoDepth() { return DocumentModelTestAccess::undoDepth(*model); }

  void drag(QPoint from, QList<QPoint> through) {
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    for (const QPoint& point : through) QTest::mouseMove(surface(), point);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, through.isEmpty() ? from : through.last());
  }
  // An ink stroke drawn on page 0 from (60, 200) to (160, 240), in annotation mode.
  PdfAnnotationRef drawInk() {
    model->selectAnnotationTool(AnnotationTool::ink);
    drag(at(0, {60, 200}), {at(0, {90, 210}), at(0, {120, 230}), at(0, {160, 240})});
    const QList<PdfAnnotationRef> list = annotations();
    EXPECT_EQ(list.size(), 1);
    return list.value(0);
  }

  std::unique_ptr<DocumentModel> model;
  std::unique_ptr<PdfCanvasView> canvas;
};

TEST_F(CanvasTest, InkStrokeIsPreviewedThenAddedOnceOnItsFirstPage) {
  show();
  model->enterAnnotationMode();
  model->selectAnnotationTool(AnnotationTool::ink);
  // A click without a drag adds nothing and hides the preview.
  drag(at(0, {50, 50}), {});
  EXPECT_TRUE(annotations().isEmpty());
  ASSERT_NE(view()->inkPreview(), nullptr);
  EXPECT_FALSE(view()->inkPreview()->isVisible());
  EXPECT_EQ(undoDepth(), 0);

  // Across the page break: every point is in the first page's space.
  QTest::mousePress(surface(), Qt::LeftButton, {}, at(0, {60, 100}));
  EXPECT_TRUE(view()->inkPreview()->isVisible());
  QTest::mouseMove(surface(), at(0, {100, 50}));
  QTest::mouseMove(surface(), at(1, {120, 350}));
  EXPECT_TRUE(annotations(1).isEmpty());
  EXPECT_TRUE(annotations().isEmpty()) << "nothing is added while drawing";
  QTest::mouseRelease(surface(), Qt::LeftButton, {}, at(1, {120, 350}));
  EXPECT_FALSE(view()->inkPreview()->isVisible());
  ASSERT_EQ(annotations().size(), 1);
  EXPECT_TRUE(annotations(1).isEmpty());
  const PdfAnnotationRef ink = annotations().first();
  EXPECT_EQ(ink->type(), "Ink");
  ASSERT_EQ(ink->inkPaths().size(), 1);
  const QList<QPointF> path = ink->inkPaths().first();
  ASSERT_EQ(path.size(), 3);
  EXPECT_NEAR(path[0].x(), 60, 1);
  EXPECT_NEAR(path[0].y(), 100, 1);
  EXPECT_LT(path[2].y(), 0) << "the point over page 2 lies below page 1";
  EXPECT_EQ(ink->color(), tessary::colorOf(model->annotationColor()).toRgb());
  EXPECT_EQ(undoDepth(), 1);
  EXPECT_TRUE(model->isModified());
  EXPECT_EQ(model->statusMessage(), ToolRunState::success(L("Dibujo añadido.")));

  // Changing the tool in the middle of a stroke drops it.
  QTest::mousePress(surface(), Qt::LeftButton, {}, at(0, {200, 100}));
  QTest::mouseMove(surface(), at(0, {220, 120}));
  model->selectAnnotationTool(AnnotationTool::note);
  EXPECT_FALSE(view()->inkPreview()->isVisible());
  EXPECT_FALSE(view()->isStroking());
  QTest::mouseRelease(surface(), Qt::LeftButton, {}, at(0, {220, 120}));
  EXPECT_EQ(annotations().size(), 1);
  EXPECT_TRUE(alerts.isEmpty());

  // A release that never arrives: the stroke ends at the next move without the button.
  model->selectAnnotationTool(AnnotationTool::ink);
  QTest::mousePress(surface(), Qt::LeftButton, {}, at(0, {200, 100}));
  QTest::mouseMove(surface(), at(0, {230, 130}));
  QMouseEvent hover(QEvent::MouseMove, QPointF(at(0, {260, 160})), QPointF(), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface(), &hover);
  EXPECT_FALSE(view()->isStroking());
  EXPECT_EQ(annotations().size(), 2);
  QTest::mouseRelease(surface(), Qt::LeftButton, {}, at(0, {260, 160}));
  EXPECT_EQ(annotations().size(), 2);
}

TEST_F(CanvasTest, AMoveOfManyDragsIsOneUndoStepAndShiftsTheStrokeWithItsBox) {
  show();
  model->enterAnnotationMode();
  const PdfAnnotationRef ink = drawInk();
  ASSERT_TRUE(ink);
  const QRectF before = ink->bounds();
  const QPointF firstPoint = ink->inkPaths().first().first();
  model->selectAnnotationTool(AnnotationTool::note);  // any tool: a press on it selects it
  const int steps = undoDepth();

  // Pressed and released in place: selected, the hint shown, no step.
  const QPoint grip = at(0, {120, 230});
  drag(grip, {});
  EXPECT_EQ(view()->selectedAnnotation(), ink);
  EXPECT_EQ(model->statusMessage(), ToolRunState::success(L("annotate.selected.hint")));
  EXPECT_EQ(undoDepth(), steps);
  EXPECT_TRUE(alerts.isEmpty()) << "a press on an annotation places no note";

  drag(grip, {at(0, {125, 220}), at(0, {135, 200}), at(0, {150, 180})});
  EXPECT_EQ(undoDepth(), steps + 1);
  const QPointF shift = ink->bounds().topLeft() - before.topLeft();
  EXPECT_NEAR(shift.x(), 30, 1.5);
  EXPECT_NEAR(shift.y(), -50, 1.5);
  EXPECT_EQ(ink->bounds().size(), before.size());
  const QPointF movedPoint = ink->inkPaths().first().first();
  EXPECT_NEAR(movedPoint.x() - firstPoint.x(), shift.x(), 0.01);
  EXPECT_NEAR(movedPoint.y() - firstPoint.y(), shift.y(), 0.01);
  EXPECT_EQ(model->statusMessage(), ToolRunState::success(L("Anotación movida.")));
  EXPECT_EQ(view()->selectedAnnotation(), ink) << "the selection stays";

  // Saved, the stroke lies where it is shown.
  const auto saved = model->settledData();
  ASSERT_TRUE(saved);
  const fixture::Loaded read = fixture::load(doctest::stringOf(*saved));
  QPDFObjectHandle annots = read.page(0).getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 1);
  QPDFObjectHandle inkList = annots.getArrayItem(0).getKey("/InkList").getArrayItem(0);
  EXPECT_NEAR(inkList.getArrayItem(0).getNumericValue(), movedPoint.x(), 0.01);
  EXPECT_NEAR(inkList.getArrayItem(1).getNumericValue(), movedPoint.y(), 0.01);

  // One undo takes the whole move back; the canvas shows the restored document.
  model->undo();
  EXPECT_EQ(view()->document(), model->pdfDocument());
  ASSERT_EQ(annotations().size(), 1);
  const QPointF back = annotations().first()->inkPaths().first().first();
  EXPECT_NEAR(back.x(), firstPoint.x(), 0.01);
  EXPECT_NEAR(back.y(), firstPoint.y(), 0.01);
  // The old selection went with the old document: Delete now does nothing.
  QTest::keyClick(view(), Qt::Key_Delete);
  EXPECT_EQ(annotations().size(), 1);
}

TEST_F(CanvasTest, DeleteKeysRemoveTheSelectedAnnotationAsOneStep) {
  for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    show();
    model->enterAnnotationMode();
    drawInk();
    const int steps = undoDepth();
    // With nothing selected the key is the view's.
    QTest::keyClick(view(), key);
    EXPECT_EQ(annotations().size(), 1);
    drag(at(0, {120, 230}), {});
    QTest::keyClick(view(), key);
    EXPECT_TRUE(annotations().isEmpty());
    EXPECT_EQ(undoDepth(), steps + 1);
    EXPECT_EQ(model->statusMessage(), ToolRunState::success(L("Anotación eliminada.")));
    EXPECT_FALSE(view()->selectedAnnotation());
    model->undo();
    EXPECT_EQ(annotations().size(), 1);

    // Outside annotation mode a press selects nothing and the key deletes nothing.
    model->exitAnnotationMode();
    drag(at(0, {120, 230}), {});
    EXPECT_FALSE(view()->selectedAnnotation());
    QTest::keyClick(view(), key);
    EXPECT_EQ(annotations().size(), 1);
  }
}

TEST_F(CanvasTest, NotesArePlacedAfterThePromptAndEditedByDoubleClick) {
  show();
  model->enterAnnotationMode();
  model->selectAnnotationTool(AnnotationTool::note);
  // Cancelled: nothing added, no step.
  QTest::mouseClick(surface(), Qt::LeftButton, {}, at(0, {100, 150}));
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("Nueva nota"));
  ASSERT_TRUE(alerts[0].field);
  EXPECT_EQ(alerts[0].field->placeholder, L("Escribe la nota…"));
  EXPECT_TRUE(annotations().isEmpty());
  EXPECT_EQ(undoDepth(), 0);
  EXPECT_FALSE(model->isModified());

  answer = [](const auto&) { return AlertAnswer{0, QStringLiteral("remember this")}; };
  QTest::mouseClick(surface(), Qt::LeftButton, {}, at(0, {100, 150}));
  ASSERT_EQ(annotations().size(), 1);
  const PdfAnnotationRef note = annotations().first();
  EXPECT_EQ(note->type(), "Text");
  EXPECT_EQ(note->contents(), "remember this");
  // Its top-left corner is the point.
  EXPECT_NEAR(note->bounds().left(), 100, 1);
  EXPECT_NEAR(note->bounds().bottom(), 150, 1);
  EXPECT_EQ(undoDepth(), 1);

  // A double click edits its text, with the old one offered, and leaves nothing selected.
  alerts.clear();
  answer = [](const auto&) { return AlertAnswer{0, QStringLiteral("changed")}; };
  QTest::mouseDClick(surface(), Qt::LeftButton, {}, at(0, {110, 140}));
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].field->initialText, "remember this");
  EXPECT_EQ(note->contents(), "changed");
  EXPECT_FALSE(view()->selectedAnnotation());
  EXPECT_EQ(undoDepth(), 2);

  // A press in the gap between two pages places it on the nearer one.
  const QRectF first = view()->pageRectInView(*page(0));
  const QRectF second = view()->pageRectInView(*page(1));
  ASSERT_LT(first.bottom(), second.top());
  const QPoint gap(int(first.center().x()), int(second.top()) - 2);
  QTest::mouseClick(surface(), Qt::LeftButton, {}, gap);
  EXPECT_EQ(annotations(0).size(), 1);
  ASSERT_EQ(annotations(1).size(), 1);
  EXPECT_EQ(annotations(1).first()->contents(), "changed");
}

TEST_F(CanvasTest, MarkupFollowsADragOverTextAndMovesWithItsQuadPointsForEveryReader) {
  show();
  model->enterAnnotationMode();  // highlight
  // Over the first line (baseline 350, 12 points).
  drag(at(0, {40, 354}), {at(0, {120, 354}), at(0, {200, 354})});
  ASSERT_EQ(annotations().size(), 1);
  const PdfAnnotationRef mark = annotations().first();
  EXPECT_EQ(mark->type(), "Highlight");
  EXPECT_TRUE(view()->currentSelection().isEmpty()) << "the marked text is let go";
  const QRectF before = mark->bounds();

  // Moved down into the empty part of the page.
  const QPoint grip = view()->convertFromPage(before.center(), *page(0)).toPoint();
  const QPoint target = at(0, before.center() - QPointF(0, 250));
  drag(grip, {grip + QPoint(0, 40), target});
  const QRectF after = mark->bounds();
  EXPECT_NEAR(after.center().y(), before.center().y() - 250, 1.5);

  const auto saved = model->settledData();
  ASSERT_TRUE(saved);
  const std::string pdf = doctest::stringOf(*saved);
  const fixture::Loaded read = fixture::load(pdf);
  QPDFObjectHandle quads = read.page(0).getKey("/Annots").getArrayItem(0).getKey("/QuadPoints");
  ASSERT_TRUE(quads.isArray());
  double lowest = 1e9, highest = -1e9;
  for (int i = 1; i < quads.getArrayNItems(); i += 2) {
    lowest = std::min(lowest, quads.getArrayItem(i).getNumericValue());
    highest = std::max(highest, quads.getArrayItem(i).getNumericValue());
  }
  EXPECT_NEAR(lowest, after.top(), 1.5);
  EXPECT_NEAR(highest, after.bottom(), 1.5);

  // Both outside readers draw it where it now is, and nothing where it was.
  const int x = int(after.center().x());
  const fixture::Raster mupdf = fixture::render(pdf);
  EXPECT_TRUE(yellowish(mupdf.at(x, int(after.center().y()))));
  EXPECT_FALSE(yellowish(mupdf.at(x, int(before.center().y()))));
  const fixture::Raster poppler = popplerRender(pdf, folder.path());
  ASSERT_GT(poppler.width, 0);
  EXPECT_TRUE(yellowish(poppler.at(x, int(after.center().y()))));
  EXPECT_FALSE(yellowish(poppler.at(x, int(before.center().y()))));
}

TEST_F(CanvasTest, LeavingAnnotationModeMidDragStillRecordsTheMove) {
  show();
  model->enterAnnotationMode();
  const PdfAnnotationRef ink = drawInk();
  ASSERT_TRUE(ink);
  model->setStatusMessage(ToolRunState::idle());
  const int steps = undoDepth();
  const QRectF before = ink->bounds();
  const QPointF firstPoint = ink->inkPaths().first().first();

  const int version = model->documentVersion();
  const QPoint grip = at(0, {120, 230});
  QTest::mousePress(surface(), Qt::LeftButton, {}, grip);
  QTest::mouseMove(surface(), at(0, {140, 210}));
  // The window ends the mode while the button is still down.
  model->exitAnnotationMode();
  EXPECT_EQ(undoDepth(), steps + 1);
  EXPECT_EQ(model->documentVersion(), version + 1) << "recorded as an edit";
  EXPECT_FALSE(view()->isMoving());
  const QRectF moved = ink->bounds();
  EXPECT_NEAR(moved.left() - before.left(), 20, 1.5);
  // The rest of the drag is the view's: the annotation stays put.
  QTest::mouseMove(surface(), at(0, {180, 150}));
  QTest::mouseRelease(surface(), Qt::LeftButton, {}, at(0, {180, 150}));
  EXPECT_EQ(ink->bounds(), moved);
  EXPECT_EQ(undoDepth(), steps + 1);
  // Recorded as an edit: counted as modified and saved where it is shown.
  EXPECT_TRUE(model->isModified());
  const auto saved = model->settledData();
  ASSERT_TRUE(saved);
  QPDFObjectHandle rect = fixture::load(doctest::stringOf(*saved))
                              .page(0)
                              .getKey("/Annots")
                              .getArrayItem(0)
                              .getKey("/Rect");
  EXPECT_NEAR(rect.getArrayItem(0).getNumericValue(), moved.left(), 0.5);
  model->undo();
  const QPointF back = annotations().first()->inkPaths().first().first();
  EXPECT_NEAR(back.x(), firstPoint.x(), 0.01);
  EXPECT_NEAR(back.y(), firstPoint.y(), 0.01);

  // A drag whose document is replaced meanwhile records nothing at its release.
  model->enterAnnotationMode();
  const PdfAnnotationRef restored = annotations().first();
  const int depth = undoDepth();
  QTest::mousePress(surface(), Qt::LeftButton, {},
                    view()->convertFromPage(restored->bounds().center(), *page(0)).toPoint());
  model->redo();
  QTest::mouseMove(surface(), at(0, {200, 100}));
  QTest::mouseRelease(surface(), Qt::LeftButton, {}, at(0, {200, 100}));
  EXPECT_EQ(undoDepth(), depth + 1) << "only redo's own step";
  EXPECT_NE(model->statusMessage(), ToolRunState::success(L("Anotación movida.")));
}

// ---- the host and its links ----

struct Opened : QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

TEST_F(CanvasTest, OnlyWebAndMailLinksAreAskedAboutAndOpenedOnConfirmation) {
  Opened opened;
  const QStringList schemes{"http", "https", "mailto", "ftp", "file", "javascript", "smb"};
  for (const QString& scheme : schemes) QDesktopServices::setUrlHandler(scheme, &opened, "open");

  // A click on a link in a document.
  const std::string linked =
      fixture::one_page_pdf("/MediaBox [0 0 300 400] /Annots [4 0 R]",
                            {"<< /Type /Annot /Subtype /Link /Rect [50 50 250 100] /Border [0 0 0] "
                             "/A << /S /URI /URI (https://example.org/a) >> >>"});
  show(doctest::bytesOf(linked));
  answer = [](const auto&) { return AlertAnswer{0, {}}; };
  QTest::mouseClick(surface(), Qt::LeftButton, {}, at(0, {150, 75}));
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("link.open.title"));
  EXPECT_EQ(alerts[0].informativeText, L("link.open.message", QString("https://example.org/a")));
  EXPECT_EQ(alerts[0].buttons, QStringList({L("link.open.confirm"), L("unsaved.alert.cancel")}));
  EXPECT_EQ(opened.urls, QList<QUrl>{QUrl("https://example.org/a")});

  // In annotation mode a link is an empty spot: the note tool places a note on it, unasked.
  alerts.clear();
  opened.urls.clear();
  model->enterAnnotationMode();
  model->selectAnnotationTool(AnnotationTool::note);
  answer = [](const auto&) { return AlertAnswer{0, QStringLiteral("see link")}; };
  QTest::mouseClick(surface(), Qt::LeftButton, {}, at(0, {150, 75}));
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].message, L("Nueva nota"));
  EXPECT_TRUE(opened.urls.isEmpty());
  ASSERT_EQ(annotations().size(), 2);
  EXPECT_EQ(annotations().last()->contents(), "see link");
  model->exitAnnotationMode();

  struct Case {
    const char* url;
    bool asks;
  };
  for (const Case& c : {Case{"HTTPS://example.org/", true}, Case{"http://example.org/", true},
                        Case{"mailto:someone@example.org", true}, Case{"ftp://example.org/", false},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"smb://server/share", false}, Case{"example.org/no-scheme", false}}) {
    for (int button : {0, 1}) {
      alerts.clear();
      opened.urls.clear();
      answer = [button](const auto&) { return AlertAnswer{button, {}}; };
      PdfCanvasView::askToOpen(QUrl(c.url));
      EXPECT_EQ(alerts.size(), c.asks ? 1 : 0) << c.url;
      EXPECT_EQ(opened.urls.size(), c.asks && button == 0 ? 1 : 0) << c.url << " " << button;
    }
  }
  for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
}

TEST_F(CanvasTest, TheHostFollowsNewDocumentsAndInPlaceChanges) {
  show();
  EXPECT_TRUE(view()->autoScales());
  EXPECT_EQ(model->pdfView(), view());
  model->enterAnnotationMode();
  drawInk();
  const auto first = model->pdfDocument();
  model->undo();
  EXPECT_NE(model->pdfDocument(), first);
  EXPECT_EQ(view()->document(), model->pdfDocument());
  model->redo();
  EXPECT_EQ(view()->document(), model->pdfDocument());
  // Pages removed in place: the same object, laid out anew.
  model->setSelection({1});
  model->deleteSelectedPages();
  EXPECT_EQ(view()->document(), model->pdfDocument());
  EXPECT_EQ(view()->document()->pageCount(), 1);
  EXPECT_FALSE(view()->pageRectInView(*page(0)).isEmpty());
}

}  // namespace

#include "canvas_test.moc"
