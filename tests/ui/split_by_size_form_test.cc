// The split-by-size form and its report: the limit, what a calculation shows and when it stops
// being shown, the parts saved, and its row of the tool table.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/SplitBySizeForm.h"
#include "Tools/Forms/SplitBySizeReportView.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::PdfCoreBridge;
using tessary::SplitBySizeForm;
using tessary::SplitBySizeReportView;
using tessary::SplitPartsModel;
using tessary::ToolID;

// The return type is void because ASSERT_TRUE returns from the function it stands in. On a null
// widget only this helper ends, and the calling test goes on with its failure recorded.
void click(QWidget* widget) {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// `count` pages, each showing its own photo of noise of about 270 kB that no compression
// shrinks: three pages fit in a megabyte, four do not.
std::string heavyPdf(int count) {
  // An object's number is its index plus one, so the empty string at index 1 holds the place of
  // the page tree, object 2. It is filled in after the loop, when the list of pages is known.
  std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  // The fixed seed gives the same pixels on every run, so the places where the document is split
  // do not move between runs.
  QRandomGenerator noise(11);
  for (int page = 0; page < count; ++page) {
    // Each page takes three objects in a row: page, contents, image. Page 0 gets 3, 4 and 5, page
    // 1 gets 6, 7 and 8. The three push_back calls below must keep this order, or the references
    // point at the wrong objects.
    const int first = 3 + page * 3;
    kids += std::to_string(first) + " 0 R ";
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources << "
        "/XObject << /Im " +
        std::to_string(first + 2) + " 0 R >> >> /Contents " + std::to_string(first + 1) +
        " 0 R >>");
    objects.push_back(fixture::stream("", "q 200 0 0 300 0 0 cm /Im Do Q"));
    // Three bytes for each of 300 by 300 pixels make 270,000. Three such photos take 810,000
    // bytes, four take 1,080,000, which is over a limit of 1,000,000.
    std::string pixels(300 * 300 * 3, '\0');
    for (char& byte : pixels) byte = char(noise.bounded(256));
    objects.push_back(fixture::stream(
        "/Type /XObject /Subtype /Image /Width 300 /Height 300 /ColorSpace /DeviceRGB "
        "/BitsPerComponent 8 /Filter /FlateDecode",
        fixture::deflate(pixels)));
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
  return fixture::build_pdf(objects);
}

// Counts with qpdf, apart from the program's own engine. Output that is not a number counts as 0,
// so a failed call shows up as a wrong sum in the check below.
int pagesByQpdf(const QString& path) {
  return runOutside(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), QStringLiteral("%1")},
                    path)
      .output.trimmed()
      .toInt();
}

std::vector<ToolRunCase> splitRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "splitBySize",
       .tool = ToolID::splitBySize,
       .document = [](ToolRunTest&) { return heavyPdf(7); },
       .prepare =
           [](ToolRun& run) {
             // The cast gives null if the tool opened a form of another class, and the assertion
             // then ends this step before the pointer is used.
             auto* form = qobject_cast<SplitBySizeForm*>(run.form);
             ASSERT_TRUE(form);
             form->limitSlider()->setFocus();
             // Home takes the slider to its lowest limit, 1 MB, the only setting used here at
             // which seven heavy pages need more than one part.
             QTest::keyClick(form->limitSlider(), Qt::Key_Home);
             ASSERT_EQ(form->maxMegabytes(), 1);
             const QString folder = run.test->outputPath(QStringLiteral("written"));
             ASSERT_TRUE(QDir().mkpath(folder));
             run.test->pickedFolder = folder;
           },
       .press =
           [](ToolRun& run) {
             auto* form = qobject_cast<SplitBySizeForm*>(run.form);
             run.click(form->calculateButton());
             // The save button exists only while a report is shown, so the calculation has to
             // finish before the button is asked for.
             run.settle();
             ASSERT_TRUE(form->saveButton()) << "no report";
             run.click(form->saveButton());
           },
       .result = ToolRunCase::Result::writtenFile,
       .check =
           [](const QString& folder, ToolRun&) {
             // The whole listing is compared, so a stray file in the folder fails the check as
             // well as a missing part. Seven pages at three to a part give 3 + 3 + 1.
             const QStringList parts = QDir(folder).entryList(QDir::Files, QDir::Name);
             EXPECT_EQ(parts, QStringList({"input-p1-3.pdf", "input-p4-6.pdf", "input-p7.pdf"}));
             int pages = 0;
             for (const QString& part : parts) {
               const QString path = QDir(folder).filePath(part);
               const Outside check =
                   runOutside(QStringLiteral("qpdf"), {QStringLiteral("--check"), "%1"}, path);
               EXPECT_EQ(check.exitCode, 0) << part.toStdString() << check.output.toStdString();
               // A megabyte is 1,000,000 bytes here, not 1,048,576. The size of the written file
               // counts, with its PDF structure and not just the photos.
               EXPECT_LT(QFileInfo(path).size(), 1'000'000) << part.toStdString();
               pages += pagesByQpdf(path);
             }
             EXPECT_EQ(pages, 7);
           },
       .notPdf = true});
  return rows;
}

// The prefix keeps these cases apart from those other files add to the same ToolRunTest suite,
// such as Stamps.
INSTANTIATE_TEST_SUITE_P(SplitBySize, ToolRunTest, ::testing::ValuesIn(splitRuns()), toolRunName);

// Opens a fresh seven-page heavy document for each test. The forms are locals of the test bodies
// and hold a pointer to `doc`, which as a member outlives them.
class SplitBySizeFormTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
    open(doc, write(QStringLiteral("heavy.pdf"), heavyPdf(7)));
  }
  void TearDown() override {
    // The override sits in a shared object, so without this reset it would carry over into later
    // tests of the same process.
    tessary::L10n::shared().setLanguageOverride(std::nullopt);
    ModelTest::TearDown();
  }
  // Moves the slider as the keyboard does: `key` once.
  static void press(SplitBySizeForm& form, Qt::Key key) {
    form.limitSlider()->setFocus();
    QTest::keyClick(form.limitSlider(), key);
  }
  DocumentModel doc;
};

TEST_F(SplitBySizeFormTest, TheLimitIsWholeDecimalMegabytesFromOneToFifty) {
  SplitBySizeForm form(&doc);
  form.show();
  EXPECT_EQ(form.maxMegabytes(), 10);
  EXPECT_EQ(form.limitLabel()->text(), L("splitBySize.maxSize", 10));
  EXPECT_EQ(form.limitSlider()->accessibleName(), form.limitLabel()->text());
  click(form.calculateButton());
  settle();
  ASSERT_TRUE(form.reportView());
  EXPECT_EQ(form.reportView()->limitLine()->text(),
            L("splitBySize.limitLine", tessary::byteCountText(10'000'000)));
  // Seven photos of 270,000 bytes come to about 1.9 MB, far below the initial limit.
  EXPECT_EQ(form.result()->parts.size(), 1) << "the whole document is under 10 MB";

  press(form, Qt::Key_End);
  EXPECT_EQ(form.maxMegabytes(), 50);
  EXPECT_EQ(form.limitLabel()->text(), L("splitBySize.maxSize", 50));
  press(form, Qt::Key_Home);
  // At the lowest limit Left changes nothing. The Right that follows gives 2, which shows that a
  // step is one megabyte and that the extra Left was not stored up.
  press(form, Qt::Key_Left);
  EXPECT_EQ(form.maxMegabytes(), 1);
  press(form, Qt::Key_Right);
  EXPECT_EQ(form.maxMegabytes(), 2);
  press(form, Qt::Key_Left);
  click(form.calculateButton());
  settle();
  ASSERT_TRUE(form.reportView());
  EXPECT_EQ(form.reportView()->limitLine()->text(),
            L("splitBySize.limitLine", tessary::byteCountText(1'000'000)));
  EXPECT_EQ(form.reportView()->summary()->text(), L("splitBySize.summary", 3, 7));
  EXPECT_EQ(form.saveButton()->shownTitle(), L("splitBySize.save", 3));
  // The calculation leaves the document and its status alone.
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
  EXPECT_FALSE(doc.isModified());
}

TEST_F(SplitBySizeFormTest, AReportGoesWhenTheLimitOrTheDocumentChangesAndALateAnswerIsDropped) {
  SplitBySizeForm form(&doc);
  form.show();
  click(form.calculateButton());
  settle();
  ASSERT_TRUE(form.reportView());

  // Moved away and back: the report is gone all the same.
  press(form, Qt::Key_Right);
  press(form, Qt::Key_Left);
  // The limit went from 10 to 11 and back. Equal numbers do not bring the report back: the change
  // itself removes it.
  EXPECT_EQ(form.maxMegabytes(), 10);
  EXPECT_FALSE(form.reportView());
  EXPECT_FALSE(form.saveButton());
  EXPECT_FALSE(form.result());

  // An answer for a limit no longer shown would be shown under the new limit: it is dropped.
  click(form.calculateButton());
  // Pressed before settling, so the limit drops from 10 to 1 while the calculation is still under
  // way.
  press(form, Qt::Key_Home);
  settle();
  EXPECT_FALSE(form.reportView());
  EXPECT_EQ(form.maxMegabytes(), 1);

  // A second calculation keeps the first report on show until its answer replaces it.
  click(form.calculateButton());
  settle();
  SplitBySizeReportView* first = form.reportView();
  ASSERT_TRUE(first);
  click(form.calculateButton());
  // The pointer is compared only before settling. The new answer replaces the view, after which
  // `first` may point at a destroyed widget, so the check further down asks only that some report
  // is there.
  EXPECT_EQ(form.reportView(), first);
  EXPECT_TRUE(form.saveButton()->isShowingSpinner());
  settle();
  ASSERT_TRUE(form.reportView());

  // Parts of the document as it was are not offered once it changed.
  doc.runRotate(90);
  settle();
  EXPECT_FALSE(form.reportView());
  EXPECT_FALSE(form.saveButton());
  // Nor is an answer computed from it before the change.
  click(form.calculateButton());
  // Undoing the rotation is itself a change to the document, made here while the calculation is
  // still running.
  doc.undo();
  settle();
  EXPECT_FALSE(form.reportView());
}

TEST_F(SplitBySizeFormTest, TheReportNamesEveryPartAndThePagesOverTheLimitInRed) {
  PdfCoreBridge::SplitBySizeReport report;
  report.totalPages = 14;
  report.partCount = 4;
  report.oversizedPages = {3, 12};
  // Each part gives its first page, last page, size in bytes and whether it is over the limit. The
  // report is written by hand, so the view is tested without any calculation.
  report.parts = {{1, 2, 800'000, false},
                  {3, 3, 2'400'000, true},
                  {4, 9, 950'000, false},
                  {10, 14, 3'100'000, true}};
  SplitBySizeReportView view(report, 1'000'000);
  view.show();
  EXPECT_EQ(view.summary()->text(), L("splitBySize.summary", 4, 14));
  ASSERT_TRUE(view.oversizedWarning());
  EXPECT_EQ(view.oversizedWarning()->text(), L("splitBySize.oversizedWarning", "3, 12"));
  EXPECT_EQ(view.oversizedHint()->text(), L("splitBySize.oversizedHint"));

  const SplitPartsModel* rows = view.parts();
  ASSERT_EQ(rows->rowCount(), 4);
  struct Row {
    int row;
    QString label;
    bool oversized;
  };
  // A part of one page, such as 3 to 3, has a wording of its own instead of a range.
  for (const Row& expected : {Row{0, L("splitBySize.partRange", 1, 2), false},
                              Row{1, L("splitBySize.partSingle", 3), true},
                              Row{2, L("splitBySize.partRange", 4, 9), false},
                              Row{3, L("splitBySize.partRange", 10, 14), true}}) {
    const QModelIndex index = rows->index(expected.row);
    EXPECT_EQ(index.data().toString(), expected.label);
    EXPECT_EQ(index.data(SplitPartsModel::oversizedRole).toBool(), expected.oversized);
    // A screen reader gets the page range and the size in one text, since the size is otherwise a
    // separate role of the row.
    EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(),
              expected.label + ", " + index.data(SplitPartsModel::sizeTextRole).toString());
  }
  EXPECT_EQ(rows->index(1).data(SplitPartsModel::sizeTextRole).toString(),
            tessary::byteCountText(2'400'000));

  // Nothing over the limit: neither text.
  report.oversizedPages.clear();
  // Two parts are still marked as oversized here. Only the list of pages is empty, so it is that
  // list which decides whether the warning and its hint exist.
  SplitBySizeReportView calm(report, 1'000'000);
  EXPECT_FALSE(calm.oversizedWarning());
  EXPECT_FALSE(calm.oversizedHint());
}

TEST_F(SplitBySizeFormTest, ThousandsOfPartsAreRowsOfOneListNotWidgets) {
  PdfCoreBridge::SplitBySizeReport report;
  for (int page = 1; page <= 5000; ++page) report.parts.append({page, page, 1'000 + page, false});
  report.totalPages = report.partCount = 5000;
  SplitBySizeReportView view(report, 1'000'000);
  view.show();
  EXPECT_EQ(view.parts()->rowCount(), 5000);
  // The bound is far below the number of parts, so a view that made a widget for each row would
  // fail.
  EXPECT_LT(view.findChildren<QWidget*>().size(), 20);
  // The list shows a dozen rows and scrolls to the others.
  EXPECT_LT(view.partList()->height(), 13 * 24);
  view.partList()->scrollToBottom();
  // The point lies 4 pixels in and 2 up from the corner, inside the last visible row and not on
  // its edge. A miss gives an invalid index, whose row is -1, and fails.
  EXPECT_EQ(view.partList()
                ->indexAt(view.partList()->viewport()->rect().bottomLeft() + QPoint(4, -2))
                .row(),
            4999);
}

}  // namespace
}  // namespace doctest
