// The n-up tool's form: its starting values, the steppers' ranges, the sheets preview and what
// its button runs.
#include <gtest/gtest.h>

#include <QTest>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "Tools/Forms/NUpForm.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"

namespace {

using tessary::DocumentModel;
using tessary::L;
using tessary::NUpForm;

// Drives the n-up form with real mouse and key events and compares its widgets with the document
// behind it. The first test steps the margin and gutter between their limits, the second checks
// the sheet count and a form without a document, and the third runs the form and undoes the run.
// Runs finish in the background, so a test waits before it reads the outcome.
class NUpFormTest : public doctest::EnglishModelTest {
 protected:
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
};

TEST_F(NUpFormTest, StartsAtTwoPortraitWithBordersAndTheSteppersKeepTheirRanges) {
  DocumentModel doc;
  open(doc, write("five.pdf", fixture::pages_pdf(5)));
  NUpForm form(&doc);
  form.show();
  EXPECT_EQ(form.layout(), 2u);
  EXPECT_EQ(form.orientation(), 0);
  EXPECT_EQ(form.marginStepper()->value(), 24);
  EXPECT_EQ(form.marginStepper()->label()->text(), L("nUp.marginStepper", 24));
  EXPECT_EQ(form.gutterStepper()->value(), 12);
  EXPECT_TRUE(form.borderToggle()->isChecked());
  EXPECT_EQ(form.sheetsPreview()->text(), L("nUp.sheetsPreview", 5, 3));

  struct Case {
    tessary::Stepper* stepper;
    int step, maximum;
  };
  // Sixty clicks are more than either range needs, so the value has to stop at its limit. The
  // margin gets from 24 to 96 in 18 clicks of 4, and the gutter from 12 to 48 in 18 clicks of 2.
  for (const Case& c : {Case{form.marginStepper(), 4, 96}, Case{form.gutterStepper(), 2, 48}}) {
    const int start = c.stepper->value();
    click(c.stepper->plusButton());
    EXPECT_EQ(c.stepper->value(), start + c.step);
    for (int i = 0; i < 60; ++i) click(c.stepper->plusButton());
    EXPECT_EQ(c.stepper->value(), c.maximum);
    EXPECT_FALSE(c.stepper->plusButton()->isEnabled());
    c.stepper->setFocus();
    QTest::keyClick(c.stepper, Qt::Key_Down);
    EXPECT_EQ(c.stepper->value(), c.maximum - c.step);
    for (int i = 0; i < 60; ++i) click(c.stepper->minusButton());
    EXPECT_EQ(c.stepper->value(), 0);
    EXPECT_FALSE(c.stepper->minusButton()->isEnabled());
  }
}

TEST_F(NUpFormTest, TheSheetsPreviewDividesRoundingUpAndNeedsADocument) {
  struct Case {
    int pages;
    uint32_t layout;
    int sheets;
  };
  // A partly filled sheet counts as a whole one: 10 pages at 6 per sheet need 2, while 0 pages
  // need none.
  for (const Case& c : {Case{5, 4, 2}, Case{9, 9, 1}, Case{1, 2, 1}, Case{10, 6, 2}, Case{0, 4, 0}})
    EXPECT_EQ(NUpForm::sheetCount(c.pages, c.layout), c.sheets) << c.pages << "/" << c.layout;

  DocumentModel empty;
  NUpForm form(&empty);
  form.show();
  EXPECT_FALSE(form.sheetsPreview()->isVisible());
  EXPECT_NE(form.findChild<tessary::ToolWarningBox*>(), nullptr);
  click(form.runButton());
  // Work started by the click would have to end before the status is read, or idle could just mean
  // not finished yet.
  tessary::platform::Background::drainForTests();
  EXPECT_EQ(empty.statusMessage().kind(), tessary::ToolRunState::Kind::idle);
}

TEST_F(NUpFormTest, TheButtonPlacesThePagesAsShownAndUndoBringsThemBack) {
  DocumentModel doc;
  open(doc, write("five.pdf", fixture::pages_pdf(5)));
  NUpForm form(&doc);
  form.show();
  form.layoutPicker()->setCurrentIndex(1);  // 4 per sheet
  // Five pages at 4 per sheet fill one sheet and put one page on a second.
  EXPECT_EQ(form.sheetsPreview()->text(), L("nUp.sheetsPreview", 5, 2));
  click(form.orientationChoice()->segment(1));
  EXPECT_EQ(form.orientation(), 1);
  click(form.runButton());
  doctest::settle();
  ASSERT_EQ(doc.statusMessage().kind(), tessary::ToolRunState::Kind::success);
  EXPECT_EQ(doc.statusMessage().text(), L("nUp.success", 5, 2));
  ASSERT_EQ(doc.pdfDocument()->pageCount(), 2);
  const QSizeF sheet = doc.pdfDocument()->page(0)->displayedSize();
  EXPECT_GT(sheet.width(), sheet.height());  // landscape
  doc.undo();
  doctest::settle();
  EXPECT_EQ(doc.pdfDocument()->pageCount(), 5);
}

}  // namespace
