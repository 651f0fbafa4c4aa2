// The annotation bar's buttons, clicked, write the tab's model; what it shows comes from it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "Localization/L10n.h"
#include "Window/AnnotatingPdfView.h"
#include "Window/AnnotationBar.h"
#include "Window/PdfCanvasView.h"
#include "document/model_support.h"
#include "document/text_documents.h"

namespace {

using doctest::ModelTest;
using tessary::AnnotationBar;
using tessary::AnnotationColorChoice;
using tessary::AnnotationTool;
using tessary::DocumentModel;
using tessary::L;
using tessary::PdfCanvasView;

// Ink has to stay last: the first test clicks ink a second time after its loop over this array,
// counting on the loop to have left ink chosen.
constexpr AnnotationTool kTools[] = {AnnotationTool::highlight, AnnotationTool::underline,
                                     AnnotationTool::strikeOut, AnnotationTool::note,
                                     AnnotationTool::freeText,  AnnotationTool::ink};
constexpr AnnotationColorChoice kColors[] = {
    AnnotationColorChoice::yellow, AnnotationColorChoice::green, AnnotationColorChoice::blue,
    AnnotationColorChoice::pink, AnnotationColorChoice::red};

// Canvas and bar are given the same model and not each other, so whatever a click on the bar does
// to the page has to travel through `model`.
class AnnotationBarTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    // One page with two lines of text, so the markup test has words to select.
    model.openData(fixture::textPdf({{"alpha beta gamma", "second line"}}), std::nullopt, false);
    canvas = std::make_unique<PdfCanvasView>(&model);
    canvas->resize(600, 800);
    model.enterAnnotationMode();
    bar = std::make_unique<AnnotationBar>(&model, 44);
    bar->show();
    // Clicks are sent to real widgets, so the bar must be on screen first. A failure here stops
    // the test before it clicks anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
  }
  void TearDown() override {
    // Both widgets hold a pointer to `model`. They also go before the language is reset, so that
    // the reset finds no bar of this test left to relabel.
    bar.reset();
    canvas.reset();
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  // Exactly one tool and one colour are shown chosen: the model's.
  void expectShowsModel() {
    // Comparing two booleans checks both directions. With underline active, the underline button
    // must be checked and the other five must not be.
    for (AnnotationTool tool : kTools)
      EXPECT_EQ(bar->toolButton(tool)->isChecked(), model.activeAnnotationTool() == tool)
          << tessary::rawValue(tool);
    for (AnnotationColorChoice color : kColors)
      EXPECT_EQ(bar->swatch(color)->isChecked(), model.annotationColor() == color)
          << tessary::rawValue(color);
  }

  // Declared before the widgets that point to it: members are destroyed in reverse order, so the
  // model outlives them even without `TearDown`.
  DocumentModel model;
  std::unique_ptr<PdfCanvasView> canvas;
  std::unique_ptr<AnnotationBar> bar;
};

TEST_F(AnnotationBarTest, ButtonsChooseTheToolAndColourAndDoneEndsTheMode) {
  // Before any click the bar must already show the model's starting tool and colour.
  expectShowsModel();
  for (AnnotationTool tool : kTools) {
    QTest::mouseClick(bar->toolButton(tool), Qt::LeftButton);
    EXPECT_EQ(model.activeAnnotationTool(), tool);
    expectShowsModel();
  }
  // Clicking the chosen one again keeps it chosen.
  QTest::mouseClick(bar->toolButton(AnnotationTool::ink), Qt::LeftButton);
  expectShowsModel();
  for (AnnotationColorChoice color : kColors) {
    QTest::mouseClick(bar->swatch(color), Qt::LeftButton);
    EXPECT_EQ(model.annotationColor(), color);
    expectShowsModel();
  }
  // A change made elsewhere shows too.
  model.selectAnnotationTool(AnnotationTool::underline);
  expectShowsModel();

  // The Spanish texts are lookup keys. `L` turns them into the current language, so these checks
  // follow the translations and not a fixed wording.
  EXPECT_EQ(bar->toolButton(AnnotationTool::freeText)->toolTip(), L("Texto"));
  EXPECT_EQ(bar->swatch(AnnotationColorChoice::pink)->accessibleName(), L("Rosa"));
  EXPECT_EQ(bar->doneButton()->text(), L("Hecho"));
  EXPECT_EQ(bar->doneButton()->accessibleName(), L("Salir del modo anotación"));
  // A new language relabels the bar and keeps what it shows.
  const QString english = bar->doneButton()->text();
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  EXPECT_EQ(bar->doneButton()->text(), L("Hecho"));
  // The comparison above would also pass if the language had not changed at all, since both sides
  // would still be English. This one rules that out.
  EXPECT_NE(bar->doneButton()->text(), english);
  EXPECT_EQ(bar->toolButton(AnnotationTool::highlight)->toolTip(), L("Resaltar"));
  // Its size follows the longer text.
  EXPECT_TRUE(fixture::waitUntil(
      [&] { return bar->doneButton()->width() >= bar->doneButton()->sizeHint().width(); }, 2));
  expectShowsModel();
  // A message is set first so that the idle state checked below can only come from pressing Done.
  model.setStatusMessage(tessary::ToolRunState::success("x"));
  QTest::mouseClick(bar->doneButton(), Qt::LeftButton);
  EXPECT_FALSE(model.isAnnotating());
  EXPECT_EQ(model.statusMessage(), tessary::ToolRunState::idle());
}

TEST_F(AnnotationBarTest, AMarkupToolMarksUpTheSelectedTextAtOnceAndColoursOnlyWhatComesNext) {
  auto* view = canvas->pdfView();
  const auto page = model.pdfDocument()->page(0);
  QTest::mouseClick(bar->swatch(AnnotationColorChoice::blue), Qt::LeftButton);
  // The chosen tool too, when text is selected.
  for (AnnotationTool tool : {AnnotationTool::highlight, AnnotationTool::strikeOut}) {
    // Selected again on each pass, because marking up the text clears the selection, as the check
    // after the click shows.
    view->setCurrentSelection(page->selection(0, 5), false);
    QTest::mouseClick(bar->toolButton(tool), Qt::LeftButton);
    EXPECT_TRUE(view->currentSelection().isEmpty());
  }
  // An assertion that stops the test, since the next lines index both annotations.
  ASSERT_EQ(page->annotations().size(), 2);
  EXPECT_EQ(page->annotations()[0]->type(), "Highlight");
  EXPECT_EQ(page->annotations()[1]->type(), "StrikeOut");
  // `QColor` equality also compares the colour model, so the expected colour is converted to RGB
  // before comparing.
  EXPECT_EQ(page->annotations()[1]->color(), tessary::colorOf(AnnotationColorChoice::blue).toRgb());

  // Without a selection a tool only becomes the active one.
  QTest::mouseClick(bar->toolButton(AnnotationTool::underline), Qt::LeftButton);
  EXPECT_EQ(page->annotations().size(), 2);

  // A colour chosen while an annotation is selected leaves that annotation as it is.
  const auto strike = page->annotations()[1];
  // Kept by value before the click, to compare with afterwards.
  const QColor before = strike->color();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->convertFromPage(strike->bounds().center(), *page).toPoint());
  // Without a selected annotation the colour check below would pass while proving nothing, so the
  // test stops here if the click missed.
  ASSERT_EQ(view->selectedAnnotation(), strike);
  QTest::mouseClick(bar->swatch(AnnotationColorChoice::red), Qt::LeftButton);
  EXPECT_EQ(strike->color(), before);
  // Blue was chosen at the start of the test, so red shows that the click did reach the model.
  EXPECT_EQ(model.annotationColor(), AnnotationColorChoice::red);
}

}  // namespace
