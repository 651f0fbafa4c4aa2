// The page-numbers, header-and-footer and watermark tools' forms: their initial values and
// limits, when their buttons stay off, what their runs stamp where, and their rows of the tool
// table.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PageNumbersForms.h"
#include "Tools/Forms/WatermarkForm.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::HeaderFooterForm;
using tessary::L;
using tessary::PageNumbersForm;
using tessary::ToolID;
using tessary::WatermarkForm;

// Sends a mouse click to the middle of the widget, so a disabled button ignores it as it would a
// user's. Several tests count on that when they click past a limit.
void click(QWidget* widget) {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Types as a user does instead of setting the text, so the form sees ordinary edits. With an empty
// `text` the Backspace alone acts, on the selection, and the field ends up empty.
void retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// Presses a stepper's button `times` times.
void step(QAbstractButton* button, int times) {
  // Clicks beyond the end of the range land on a disabled button and do nothing, so `times` may be
  // larger than needed.
  for (int i = 0; i < times; ++i) click(button);
}

// `index` counts from 0, unlike the page numbers given to textOf below.
QString pageText(DocumentModel& doc, int index) { return doc.pdfDocument()->page(index)->string(); }

// Where the text `needle` is drawn on page `index`, in page points from the lower left.
QRectF boundsOf(DocumentModel& doc, int index, const QString& needle) {
  // Y grows upwards in page points, but QRectF calls the smaller y top(). In these tests top() is
  // therefore the lower edge of the text as seen on the page, and bottom() the upper one.
  auto page = doc.pdfDocument()->page(index);
  const int at = page->string().indexOf(needle);
  // Text that is not found gives an empty rectangle. Callers check for that first, as its zeros
  // would pass some of the position checks.
  if (at < 0) return {};
  QRectF bounds;
  for (int i = at; i < at + needle.size(); ++i)
    if (!needle.at(i - at).isSpace()) bounds |= page->characterBounds(i);
  // The union of the letters' boxes, without spaces: for "3 / 10" those of 3, /, 1 and 0.
  // Characters are looked up by their place in the page's string.
  return bounds;
}

// Gives each test a document that outlives the forms made in its body, which keep a pointer to it.
class StampFormTest : public EnglishModelTest {
 protected:
  void openPages(int count) { open(doc, write("doc.pdf", fixture::pages_pdf(count))); }
  DocumentModel doc;
};

// ---- page numbers ----

TEST_F(StampFormTest, PageNumbersStartAtTheBottomRightAndNumberOnlyTheSelectedPages) {
  openPages(10);
  PageNumbersForm form(&doc);
  form.show();
  EXPECT_EQ(form.templateField()->text(), "{page} / {total}");
  // The position is the index in the picker: 5 is the bottom right and 6, used in the next test,
  // the centre.
  EXPECT_EQ(form.position(), 5);
  EXPECT_EQ(form.positionPicker()->currentText(), L("position.bottomRight"));
  EXPECT_EQ(form.fontSizeStepper()->value(), 11);
  EXPECT_EQ(form.fontSizeStepper()->label()->text(), "Font size: 11 pt");

  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("Numeración de páginas aplicada.")));
  // Page 3 of 10, in the bottom right quarter of a 200 by 300 page, 11 points high or so.
  const QRectF third = boundsOf(doc, 2, QStringLiteral("3 / 10"));
  ASSERT_FALSE(third.isEmpty()) << pageText(doc, 2).toStdString();
  // Beyond 100 is the right half of the page's width of 200. The next line puts the upper edge of
  // the text below 75, the lowest quarter of its height of 300.
  EXPECT_GT(third.left(), 100);
  EXPECT_LT(third.bottom(), 75);
  EXPECT_GT(third.height(), 6) << "11 points, not the page's own 24";
  EXPECT_LT(third.height(), 16) << "11 points, not the page's own 24";
  EXPECT_EQ(form.templateField()->text(), "{page} / {total}") << "the values survive the run";

  // Takes the first run's numbers off again. Otherwise all ten pages would still carry one, and
  // the pages left out of the selection would fail below.
  doc.undo();
  settle();
  // Indexes from 0, so pages 2 and 5 are stamped, with "2 / 10" and "5 / 10". Neither the number
  // nor the total is counted within the selection.
  doc.setSelection({1, 4});
  click(form.runButton());
  settle();
  for (int page = 0; page < 10; ++page) {
    SCOPED_TRACE(page);
    const bool selected = page == 1 || page == 4;
    EXPECT_EQ(pageText(doc, page).contains(QStringLiteral("%1 / 10").arg(page + 1)), selected);
  }
}

TEST_F(StampFormTest, PageNumbersNeedATemplateAndPassItAsTypedAtTheChosenPlace) {
  openPages(2);
  PageNumbersForm form(&doc);
  form.show();
  retype(form.templateField(), QString());
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  // Clicked although it is disabled: the check that nothing can be undone shows that no run got
  // through.
  click(form.runButton());
  settle();
  EXPECT_FALSE(doc.canUndo()) << "an empty template runs nothing";

  retype(form.templateField(), QStringLiteral(" "));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller()) << "a blank is a template";
  retype(form.templateField(), QStringLiteral("Sheet {page}"));
  form.positionPicker()->setCurrentIndex(6);
  EXPECT_EQ(form.position(), 6);
  EXPECT_EQ(form.positionPicker()->currentText(), L("position.center"));
  click(form.runButton());
  settle();
  const QRectF centre = boundsOf(doc, 1, QStringLiteral("Sheet 2"));
  ASSERT_FALSE(centre.isEmpty()) << pageText(doc, 1).toStdString();
  // The centre of a page of 200 by 300 is at 100, 150. The tolerance leaves room for the shapes of
  // the letters, which do not fill their line evenly.
  EXPECT_NEAR(centre.center().x(), 100, 10);
  EXPECT_NEAR(centre.center().y(), 150, 10);
}

TEST_F(StampFormTest, FontSizeSteppersStopAtSixAndThirtySix) {
  openPages(1);
  PageNumbersForm numbers(&doc);
  HeaderFooterForm headerFooter(&doc);
  EXPECT_EQ(headerFooter.fontSizeStepper()->value(), 10);
  for (tessary::Stepper* stepper : {numbers.fontSizeStepper(), headerFooter.fontSizeStepper()}) {
    // More clicks than either range needs: the starting values 11 and 10 are five and four points
    // above the lower end, and from 6 to 36 it is thirty. The value has to stop at the end and the
    // button has to go off.
    step(stepper->minusButton(), 40);
    EXPECT_EQ(stepper->value(), 6);
    EXPECT_FALSE(stepper->minusButton()->isEnabled());
    step(stepper->plusButton(), 40);
    EXPECT_EQ(stepper->value(), 36);
    EXPECT_FALSE(stepper->plusButton()->isEnabled());
    EXPECT_EQ(stepper->label()->text(), "Font size: 36 pt");
  }
}

// ---- header and footer ----

TEST_F(StampFormTest, HeaderAndFooterStampOnlyWhatIsTypedWithTheirOwnAlignments) {
  openPages(2);
  HeaderFooterForm form(&doc);
  form.show();
  // Initially: no header, the footer "Confidencial" centred.
  EXPECT_TRUE(form.headerField()->text().isEmpty());
  EXPECT_EQ(form.footerField()->text(), "Confidencial");
  // The alignments are indexes in their pickers: 0 is left, 1 centre and 2 right.
  EXPECT_EQ(form.headerAlign(), 1);
  EXPECT_EQ(form.footerAlign(), 1);
  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("Cabecera/pie aplicados.")));
  const QRectF footer = boundsOf(doc, 0, QStringLiteral("Confidencial"));
  ASSERT_FALSE(footer.isEmpty()) << pageText(doc, 0).toStdString();
  EXPECT_NEAR(footer.center().x(), 100, 8);
  EXPECT_LT(footer.bottom(), 60);
  auto first = doc.pdfDocument()->page(0);
  // Goes through every character of the page, its own text included. top() is the lower edge, so
  // none may begin in the upper third of the page.
  for (int i = 0; i < first->string().size(); ++i)
    EXPECT_LT(first->characterBounds(i).top(), 200) << "no header: nothing near the top";
  // Removes the footer so that the second run starts from unstamped pages.
  doc.undo();
  settle();

  retype(form.footerField(), QString());
  // The button is off only while both fields are empty. The header typed next is enough to turn it
  // on, with the footer still empty.
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "nothing to stamp";
  retype(form.headerField(), QStringLiteral("Minutes"));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  retype(form.footerField(), QStringLiteral("Draft"));
  // Header and footer get opposite sides, so a run that used one alignment for both would fail one
  // of the position checks below.
  form.headerAlignPicker()->setCurrentIndex(0);
  form.footerAlignPicker()->setCurrentIndex(2);
  EXPECT_EQ(form.headerAlign(), 0);
  EXPECT_EQ(form.footerAlign(), 2);
  EXPECT_EQ(form.headerAlignPicker()->currentText(), L("align.left"));
  click(form.runButton());
  settle();
  const QRectF header = boundsOf(doc, 1, QStringLiteral("Minutes"));
  const QRectF draft = boundsOf(doc, 1, QStringLiteral("Draft"));
  ASSERT_FALSE(header.isEmpty() || draft.isEmpty()) << pageText(doc, 1).toStdString();
  EXPECT_LT(header.left(), 60);
  // For the header top() is the lower edge, so the whole line lies in the uppermost 60 points. For
  // the footer bottom() is the upper edge, which keeps it in the lowest 60.
  EXPECT_GT(header.top(), 240);
  EXPECT_GT(draft.right(), 140);
  EXPECT_LT(draft.bottom(), 60);
}

// ---- watermark ----

TEST_F(StampFormTest, WatermarkStartsOnTheDiagonalAndSendsAnAngleOnlyWhileItsSwitchIsOn) {
  openPages(1);
  WatermarkForm form(&doc);
  form.show();
  EXPECT_EQ(form.textField()->text(), L("watermark.defaultText"));
  EXPECT_EQ(form.fontSizeStepper()->value(), 48);
  EXPECT_DOUBLE_EQ(form.opacityControl()->value(), 0.3);
  EXPECT_FALSE(form.customRotationToggle()->isChecked());
  EXPECT_TRUE(form.rotationStepper()->isHidden());
  // No value means that the run picks the angle itself. A value of 0 would be different: it asks
  // for level text.
  EXPECT_EQ(form.rotation(), std::nullopt);

  click(form.customRotationToggle());
  EXPECT_FALSE(form.rotationStepper()->isHidden());
  EXPECT_EQ(form.rotation(), 45.0f) << "the diagonal the run would take anyway";
  click(form.rotationStepper()->minusButton());
  // One click is five degrees, from 45 to 40.
  EXPECT_EQ(form.rotation(), 40.0f);
  EXPECT_EQ(form.rotationStepper()->label()->text(), QString::fromUtf8("Angle: 40°"));
  // From 40 down to -180 takes 44 clicks, and the other 16 do nothing. Going up again, 72 of the
  // 80 clicks cover the 360 degrees.
  step(form.rotationStepper()->minusButton(), 60);
  EXPECT_EQ(form.rotation(), -180.0f);
  step(form.rotationStepper()->plusButton(), 80);
  EXPECT_EQ(form.rotation(), 180.0f);
  // Eighteen steps of five take 90 off 180. This leaves an angle other than the initial 45, so the
  // check after switching off and on can tell a kept value from a reset one.
  step(form.rotationStepper()->minusButton(), 18);
  EXPECT_EQ(form.rotation(), 90.0f);

  click(form.customRotationToggle());
  EXPECT_TRUE(form.rotationStepper()->isHidden());
  EXPECT_EQ(form.rotation(), std::nullopt) << "switched off: the diagonal";
  click(form.customRotationToggle());
  EXPECT_EQ(form.rotation(), 90.0f) << "the last angle comes back";

  // The font size moves in even steps between 8 and 120.
  click(form.fontSizeStepper()->plusButton());
  EXPECT_EQ(form.fontSizeStepper()->value(), 50);
  // From 50 to 120 takes 35 steps of two, and from 120 down to 8 takes 56, so both runs of clicks
  // go past the end.
  step(form.fontSizeStepper()->plusButton(), 50);
  EXPECT_EQ(form.fontSizeStepper()->value(), 120);
  step(form.fontSizeStepper()->minusButton(), 70);
  EXPECT_EQ(form.fontSizeStepper()->value(), 8);
}

TEST_F(StampFormTest, WatermarkOpacityStopsAtFivePercent) {
  openPages(1);
  WatermarkForm form(&doc);
  form.show();
  tessary::ValueSlider* slider = form.opacityControl()->slider();
  slider->setFocus();
  // Far more presses than the way down from 30 percent needs, so the value read afterwards is the
  // lower end itself.
  for (int i = 0; i < 40; ++i) QTest::keyClick(slider, Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(form.opacityControl()->value(), 0.05);
  EXPECT_EQ(form.opacityControl()->label()->text(),
            L("watermark.opacityLabel", tessary::percentText(0.05)));
  // Written out as a literal, so this line also checks the wording of the percentage, which the
  // label check above takes from percentText on both sides.
  EXPECT_EQ(slider->accessibleDescription(), "5%");
}

TEST_F(StampFormTest, WatermarkNeedsATextAndStampsItAsTypedAtTheChosenAngle) {
  openPages(1);
  WatermarkForm form(&doc);
  form.show();
  retype(form.textField(), QString());
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  retype(form.textField(), QStringLiteral(" "));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller()) << "a blank is a text";

  retype(form.textField(), QStringLiteral("COPY"));
  click(form.customRotationToggle());
  step(form.rotationStepper()->minusButton(), 9);  // 0 degrees: level
  // Nine steps of five bring 45 down to exactly 0. The test stops here otherwise, as the shape
  // checked at the end depends on a level line.
  ASSERT_EQ(form.rotation(), 0.0f);
  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage(), ToolRunState::success(L("Marca de agua aplicada.")));
  const QRectF copy = boundsOf(doc, 0, QStringLiteral("COPY"));
  ASSERT_FALSE(copy.isEmpty()) << pageText(doc, 0).toStdString();
  EXPECT_NEAR(copy.center().x(), 100, 8);
  EXPECT_NEAR(copy.center().y(), 150, 8);
  // On a diagonal of 45 degrees width and height would be about equal, so this tells the chosen
  // angle from the one the run takes by itself.
  EXPECT_GT(copy.width(), copy.height() * 2) << "a level line";
}

// ---- the table's rows ----

// `raw`: in the order the page draws it, which keeps turned text together.
QString textOf(const QString& path, int page, bool raw = false) {
  QStringList arguments;
  if (raw) arguments << QStringLiteral("-raw");
  // Reads the saved file with pdftotext, apart from the program's own engine. The same number
  // after -f and -l limits the output to one page, counted from 1, and the final dash sends the
  // text to standard output.
  return runOutside(QStringLiteral("pdftotext"),
                    arguments + QStringList{QStringLiteral("-f"), QString::number(page),
                                            QStringLiteral("-l"), QString::number(page),
                                            QStringLiteral("%1"), QStringLiteral("-")},
                    path)
      .output;
}

// None of these rows names a document of its own, and their checks count on one with three pages.
std::vector<ToolRunCase> stampRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "pageNumbers",
       .tool = ToolID::pageNumbers,
       .prepare =
           [](ToolRun& run) {
             run.type(run.find<QLineEdit>(L("Plantilla")),
                      QStringLiteral("Page {page} of {total}"));
           },
       .check =
           [](const QString& path, ToolRun&) {
             for (int page = 1; page <= 3; ++page)
               EXPECT_TRUE(textOf(path, page).contains(QStringLiteral("Page %1 of 3").arg(page)))
                   << page << ": " << textOf(path, page).toStdString();
           }});
  rows.push_back({.name = "headerFooter",
                  .tool = ToolID::headerFooter,
                  .prepare =
                      [](ToolRun& run) {
                        // Both fields are line edits, so their localized labels are what tells the
                        // header from the footer.
                        run.type(run.find<QLineEdit>(L("Cabecera")),
                                 QStringLiteral("Annual accounts"));
                        run.type(run.find<QLineEdit>(L("Pie")), QStringLiteral("Internal use"));
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        for (int page = 1; page <= 3; ++page) {
                          const QString text = textOf(path, page);
                          EXPECT_TRUE(text.contains(QStringLiteral("Annual accounts"))) << page;
                          EXPECT_TRUE(text.contains(QStringLiteral("Internal use"))) << page;
                        }
                      }});
  rows.push_back({.name = "watermarkOnTheSelectedPage",
                  .tool = ToolID::watermark,
                  .prepare =
                      [](ToolRun& run) {
                        // Index 1 is the second page, which the check below knows as page 2
                        // because pdftotext counts from 1.
                        run.doc->setSelection({1});
                        run.type(run.find<QLineEdit>(L("Texto")), QStringLiteral("SAMPLE"));
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        for (int page = 1; page <= 3; ++page) {
                          // Turned letters come out one a line.
                          QString text = textOf(path, page, true);
                          // Without its line breaks the column S, A, M, P, L, E reads as one word
                          // again and can be searched for.
                          text.remove(QRegularExpression(QStringLiteral("\\s")));
                          // Checks both ways: the text must be on page 2 and must be absent from
                          // pages 1 and 3.
                          EXPECT_EQ(text.contains(QStringLiteral("SAMPLE")), page == 2)
                              << page << ": " << text.toStdString();
                        }
                      }});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Stamps, ToolRunTest, ::testing::ValuesIn(stampRuns()), toolRunName);

}  // namespace
}  // namespace doctest
