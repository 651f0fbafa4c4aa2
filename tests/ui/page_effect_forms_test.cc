// The scale-pages, flatten and overlay forms: what they read and show of the document, when
// their buttons wait, what a run leaves on screen, and each tool from its form to a saved file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWheelEvent>

#include "Localization/L10n.h"
#include "Tools/Forms/FlattenForm.h"
#include "Tools/Forms/OverlayForm.h"
#include "Tools/Forms/PaperSizePicker.h"
#include "Tools/Forms/ScalePagesForm.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::FlattenForm;
using tessary::L;
using tessary::OverlayForm;
using tessary::PaperSizePicker;
using tessary::PdfCoreBridge;
using tessary::ScalePagesForm;
using tessary::ToolID;

// Builds a PDF with one empty page per size. The catalog is object 1 and the page tree object 2,
// so page `index` becomes object 3 + index. Two sizes give the kids "3 0 R 4 0 R " and a count of
// 2. Sizes are passed as text so that a value such as 595.28 reaches the MediaBox exactly as
// written.
std::string pagesSized(const std::vector<std::pair<const char*, const char*>>& sizes) {
  std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (size_t index = 0; index < sizes.size(); ++index) {
    const std::string id = std::to_string(3 + index);
    kids += id + " 0 R ";
    objects.push_back(std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ") +
                      sizes[index].first + " " + sizes[index].second + "] >>");
  }
  // The page tree's slot was reserved with an empty string, because its kids are known only after
  // the loop, yet it must stay second in the list for every page's "/Parent 2 0 R" to hold.
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sizes.size()) + " >>";
  return fixture::build_pdf(objects);
}

const char* helvetica = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

// One page with a filled text field (its value drawn by its appearance) and a square comment.
std::string filledFormPdf() {
  // Objects refer to each other by their place in this list, so inserting one means renumbering
  // the references. Object 4 is both the form field and its widget, and therefore stands in
  // /Fields as well as in /Annots. The page thus has two annotations, 4 and 7, of which flattening
  // counts one as a form field and one as a comment.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /DA (/Helv 12 Tf 0 g) "
      "/DR << /Font << /Helv 6 0 R >> >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [4 0 R 7 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Ada Lovelace) /F 4 /P 3 0 R "
      "/Rect [20 200 180 220] /DA (/Helv 12 Tf 0 g) /AP << /N 5 0 R >> >>",
      fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 160 20] "
                      "/Resources << /Font << /Helv 6 0 R >> >>",
                      "/Tx BMC BT /Helv 12 Tf 2 5 Td (Ada Lovelace) Tj ET EMC"),
      helvetica,
      "<< /Type /Annot /Subtype /Square /Rect [20 100 80 160] /F 4 /C [1 0 0] "
      "/AP << /N 8 0 R >> >>",
      fixture::stream("/Type /XObject /Subtype /Form /BBox [20 100 80 160]",
                      "1 0 0 RG 2 w 21 101 58 58 re S"),
  });
}

// Two text fields, Name and Date, with values but no appearance to draw.
std::string fieldsWithoutLooksPdf() {
  // Neither widget has an /AP entry, so flattening has nothing to paint for them and must leave
  // them out. The order in /Fields, Name before Date, is the order the tests expect in the report.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R] >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [4 0 R 5 0 R] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Name) /V (Ada) /Rect [20 200 180 220] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Date) /V (1843) /Rect [20 160 180 180] >>",
  });
}

// A form that exists only as an XFA stream: /Fields is empty, so there is nothing to flatten,
// while the /XFA entry must still bring up the warning.
std::string xfaPdf() {
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [] /XFA 4 0 R >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
      fixture::stream("", "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"></xdp:xdp>"),
  });
}

// One page drawing a word, to be laid onto other pages.
std::string wordPdf() {
  // The page's own dictionary names objects 4 and 5, which are the content stream and the font
  // passed after it, in that order.
  return fixture::one_page_pdf(
      "/MediaBox [0 0 200 300] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >>",
      {fixture::stream("", "BT /F1 18 Tf 30 150 Td (Overlaid) Tj ET"), helvetica});
}

// Returns the text of a single page: the same number is given as first and last page, and the
// closing "-" makes pdftotext write to standard output instead of a file beside the PDF. The "%1"
// marks where the path goes.
QString textOf(const QString& path, int page) {
  return runOutside(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                     QString::number(page), QStringLiteral("%1"), QStringLiteral("-")},
                    path)
      .output;
}

// Presses the middle of a widget with a real mouse event, so a disabled button ignores it just as
// it would for a user. A null widget records a failure and leaves only this helper; the calling
// test goes on.
void click(QWidget* widget) {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class PageEffectFormsTest : public EnglishModelTest {
 protected:
  // Belongs to the fixture, so it outlives the forms that test bodies create on the stack with a
  // pointer to it. Each test gets a fresh one.
  DocumentModel doc;
};

// ---- scale pages ----

PdfCoreBridge::PageSizeInfo pageOf(double width, double height,
                                   std::optional<QString> preset = std::nullopt,
                                   bool landscape = false) {
  // Sizes are in PDF points. Without a preset the page counts as having no named size, whatever
  // its measurements.
  PdfCoreBridge::PageSizeInfo page;
  page.width = width;
  page.height = height;
  page.preset = std::move(preset);
  page.landscape = landscape;
  return page;
}

TEST(ScalePagesDescribe, NamesAPresetWithItsOrientationElseGivesMillimetres) {
  // The language is a setting shared by the whole process, so the test fixes it first and gives it
  // back at the end; otherwise later tests would inherit it.
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  EXPECT_EQ(L("pageSize.a4"), QStringLiteral("A4"));
  EXPECT_EQ(ScalePagesForm::describe(pageOf(595.28, 841.89, QStringLiteral("a4"))),
            L("pageSize.a4"));
  EXPECT_EQ(ScalePagesForm::describe(pageOf(841.89, 595.28, QStringLiteral("a4"), true)),
            L("pageSize.a4") + QStringLiteral(" · ") + L("scalePages.landscape"));
  // Points become millimetres by 25.4 / 72 and are rounded: 600 pt is 211.67 mm, shown as 212, and
  // 800 pt is 282.2 mm, shown as 282. The 842 × 595 page below is nearly A4 on its side, but
  // carries no preset and so is also given in millimetres.
  EXPECT_EQ(ScalePagesForm::describe(pageOf(600, 800)), QStringLiteral("212 × 282 mm"));
  EXPECT_EQ(ScalePagesForm::describe(pageOf(842, 595)), QStringLiteral("297 × 210 mm"));
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
}

TEST_F(PageEffectFormsTest, TheSizesBoxSaysTheCommonSizeOrThatSizesAreMixed) {
  open(doc, write("a4.pdf", pagesSized({{"595.28", "841.89"}, {"595.28", "841.89"}})));
  ScalePagesForm form(&doc);
  form.show();
  // Reading the sizes finishes only once events are processed, so directly after show() the box
  // must still be hidden. settle() lets the read complete.
  EXPECT_FALSE(form.sizesBox()->isVisible()) << "nothing read yet";
  settle();
  ASSERT_TRUE(form.sizesBox()->isVisible());
  EXPECT_EQ(form.sizesLine()->text(), L("scalePages.uniformSize", L("pageSize.a4"), 2));
  EXPECT_EQ(form.sizesLine()->palette().color(QPalette::WindowText),
            tessary::TYColor::color(tessary::ColorToken::textDefault));

  // Another document is opened under the same form, which has to notice the change and read again
  // by itself. The number in the message is the count of pages, 3, not of different sizes, which
  // would be 2.
  doc.openData(bytesOf(pagesSized({{"200", "300"}, {"612", "792"}, {"200", "300"}})), std::nullopt,
               true);
  settle();
  EXPECT_EQ(form.sizesLine()->text(), L("scalePages.mixedSizes", 3));
  EXPECT_EQ(form.sizesLine()->palette().color(QPalette::WindowText),
            tessary::TYColor::color(tessary::ColorToken::dangerFg));

  // The line wraps across the whole box and is shown in full.
  form.resize(220, 900);
  QCoreApplication::processEvents();
  QLabel* line = form.sizesLine();
  // The line fills the box except for a margin of 10 pixels on either side. A narrow form forces
  // the text to wrap, and comparing with heightForWidth() shows that no wrapped row is cut off.
  EXPECT_EQ(line->width(), form.sizesBox()->contentsRect().width() - 2 * 10);
  EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}

// In Arabic the line that begins with the paper's name still reads right to left.
TEST_F(PageEffectFormsTest, TheCommonSizeReadsRightToLeftInArabic) {
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("ar"));
  open(doc, write("a4.pdf", pagesSized({{"595.28", "841.89"}})));
  ScalePagesForm form(&doc);
  form.setLayoutDirection(Qt::RightToLeft);
  form.show();
  settle();
  const QString text = L("scalePages.uniformSize", L("pageSize.a4"), 1);
  // Qt judges a string's direction by its first strongly directional character. A line beginning
  // with "A4" would count as left to right, so the form has to put something right-to-left in
  // front of it.
  EXPECT_TRUE(form.sizesLine()->text().isRightToLeft());
  // U+200F is the invisible right-to-left mark. It is removed from both sides so that the
  // comparison covers the wording alone, wherever marks were placed.
  EXPECT_EQ(form.sizesLine()->text().remove(QChar(0x200F)), QString(text).remove(QChar(0x200F)));
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
}

TEST_F(PageEffectFormsTest,
       TheTargetIsTheFirstPageUntilAPresetIsChosenAndUniformPagesStayAsTheyAre) {
  open(doc, write("pages.pdf", fixture::pages_pdf(3)));
  ScalePagesForm form(&doc);
  form.show();
  // The engine's presets, in its order, after the first page's choice.
  PaperSizePicker* picker = form.targetPicker();
  QStringList shown;
  for (int index = 0; index < picker->count(); ++index) shown << picker->itemText(index);
  // Entry 0 is the first page's own size, with an empty id and a target of 0 × 0; the six presets
  // follow. The tests below choose presets by id through findData(), so they do not depend on this
  // order.
  EXPECT_EQ(shown, (QStringList{L("scalePages.matchFirst"), "A4", "Letter", "Legal", "A3", "A5",
                                "Tabloid"}));
  EXPECT_EQ(picker->selectedId(), QString());
  EXPECT_FALSE(form.stretchToggle()->isChecked());
  EXPECT_EQ(form.targetSize(), std::make_pair(0.0f, 0.0f));
  picker->setCurrentIndex(picker->findData(QStringLiteral("letter")));
  EXPECT_EQ(form.targetSize(), std::make_pair(612.0f, 792.0f));
  picker->setCurrentIndex(picker->findData(QStringLiteral("a4")));
  EXPECT_EQ(form.targetSize(), std::make_pair(595.28f, 841.89f));

  // Every page is already the first page's size: nothing changes, and the form says so.
  picker->setCurrentIndex(0);
  // The run button waits until the sizes have been read, so a click before settling would do
  // nothing. The version is taken after that, so that any difference could come only from the run.
  settle();
  const int version = doc.documentVersion();
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(L("scalePages.alreadyUniform")));
  // Pages that already match must not produce a new version or an undo step, even though the run
  // reports success.
  EXPECT_EQ(doc.documentVersion(), version);
  EXPECT_FALSE(doc.canUndo());
}

TEST_F(PageEffectFormsTest,
       TheButtonWaitsForTheFirstReadAndASuccessStaysShownWhileSizesAreReadAgain) {
  open(doc, write("pages.pdf", fixture::pages_pdf(2)));
  ScalePagesForm form(&doc);
  form.show();
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "the sizes are being read";
  EXPECT_TRUE(form.runButton()->isShowingSpinner());
  EXPECT_EQ(form.runButton()->shownTitle(), L("scalePages.processing"));
  settle();
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);

  // The pages are scaled to a size they do not have yet, so the document really changes and the
  // form reads the sizes a second time. That second read must not wipe the success message, and
  // the line must then name A5 for both pages.
  form.targetPicker()->setCurrentIndex(form.targetPicker()->findData(QStringLiteral("a5")));
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(L("scalePages.success")));
  ASSERT_TRUE(form.sizes());
  EXPECT_EQ(form.sizesLine()->text(), L("scalePages.uniformSize", L("pageSize.a5"), 2));

  // A read the engine refuses leaves the button free for the next document.
  doc.openData(bytesOf("%PDF-1.4 not a document"), std::nullopt, true);
  settle();
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
}

TEST(PaperSizePickerTest, KeepsAChosenIdAcrossNewPresetsAndAnIdItDoesNotOffer) {
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("en"));
  PaperSizePicker picker(QStringLiteral("Size"));
  EXPECT_EQ(picker.count(), 1) << "the first page's size alone";
  // An id may be set before the presets are there. It is returned as given, without a matching
  // preset; once the presets arrive, "A4" is matched regardless of case and becomes the engine's
  // own "a4". The count grows from 1 to 7, the first page's entry plus six presets.
  picker.setSelectedId(QStringLiteral("A4"));
  EXPECT_EQ(picker.selectedId(), QStringLiteral("A4")) << "kept until the presets come";
  EXPECT_FALSE(picker.selectedPreset());
  picker.setPresets(PaperSizePicker::enginePresets());
  EXPECT_EQ(picker.count(), 7);
  EXPECT_EQ(picker.selectedId(), QStringLiteral("a4")) << "letter case ignored";
  ASSERT_TRUE(picker.selectedPreset());
  EXPECT_FLOAT_EQ(float(picker.selectedPreset()->height), 841.89f);

  // An id the presets lack is still kept and shown in capitals, but yields no preset and hence no
  // dimensions. Setting an empty id goes back to the first page's entry.
  picker.setSelectedId(QStringLiteral("b5"));
  EXPECT_EQ(picker.selectedId(), QStringLiteral("b5"));
  EXPECT_EQ(picker.currentText(), QStringLiteral("B5"));
  EXPECT_FALSE(picker.selectedPreset());
  picker.setSelectedId({});
  EXPECT_EQ(picker.currentIndex(), 0);
  tessary::L10n::shared().setLanguageOverride(std::nullopt);
}

// ---- flatten ----

TEST_F(PageEffectFormsTest, FlattenOffersWhatItFoundAndWaitsForSomethingToDo) {
  open(doc, write("form.pdf", filledFormPdf()));
  FlattenForm form(&doc);
  form.show();
  EXPECT_FALSE(form.foundSection()->isVisible()) << "before the first count";
  EXPECT_TRUE(form.countButton()->isVisible());
  settle();
  ASSERT_TRUE(form.targets());
  ASSERT_TRUE(form.foundSection()->isVisible());
  EXPECT_FALSE(form.nothingBox()->isVisible());
  EXPECT_FALSE(form.xfaWarning()->isVisible());
  // The page has two annotations, but the widget belongs to its form field and is counted there
  // only, so each toggle shows 1.
  EXPECT_EQ(form.formsToggle()->text(), L("flatten.forms", 1));
  EXPECT_EQ(form.annotationsToggle()->text(), L("flatten.annotations", 1));
  EXPECT_TRUE(form.formsToggle()->isChecked());
  EXPECT_TRUE(form.annotationsToggle()->isChecked());
  EXPECT_FALSE(form.flattenButton()->isDisabledByCaller());
  // The button needs at least one chosen kind. With the forms off, the square comment still keeps
  // it free; with both off nothing is pending and it waits.
  click(form.formsToggle());
  EXPECT_FALSE(form.flattenButton()->isDisabledByCaller()) << "the annotation is still chosen";
  click(form.annotationsToggle());
  EXPECT_TRUE(form.flattenButton()->isDisabledByCaller());
  EXPECT_EQ(form.pendingCount(), 0);

  // Counting on request shows the document as busy until the count is in.
  click(form.countButton());
  // The busy state has to be set during the click itself, before any events are processed, so it
  // is checked ahead of settle().
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::processing);
  EXPECT_TRUE(form.countButton()->isDisabledByCaller());
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
  EXPECT_FALSE(form.countButton()->isDisabledByCaller());
}

TEST_F(PageEffectFormsTest, FlattenSaysWhenThereIsNothingAndWarnsOfAnXfaForm) {
  struct Case {
    const char* name;
    std::string pdf;
    bool xfa;
  };
  for (const Case& each :
       {Case{"plain", fixture::pages_pdf(1), false}, Case{"xfa", xfaPdf(), true}}) {
    SCOPED_TRACE(each.name);
    // Every round has its own model, declared before the form so that the form, which points to
    // it, is destroyed first. Both documents have nothing to flatten and show the same box; only
    // the XFA warning tells them apart.
    DocumentModel model;
    open(model, write(QString::fromLatin1(each.name) + ".pdf", each.pdf));
    FlattenForm form(&model);
    form.show();
    settle();
    ASSERT_TRUE(form.targets());
    EXPECT_TRUE(form.nothingBox()->isVisible());
    EXPECT_FALSE(form.foundSection()->isVisible());
    EXPECT_EQ(form.xfaWarning()->isVisible(), each.xfa);
  }
}

TEST_F(PageEffectFormsTest, FlattenListsTheFieldsItLeftOutAndKeepsThatAcrossLaterChanges) {
  open(doc, write("fields.pdf", fieldsWithoutLooksPdf()));
  FlattenForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.targets());
  EXPECT_FALSE(form.resultSection()->isVisible());
  click(form.flattenButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  ASSERT_TRUE(form.report());
  // Having values is not enough: the fields are skipped because they have no appearance, and the
  // run still counts as a success. The report keeps their names in document order, which the list
  // below joins as "Name, Date".
  EXPECT_EQ(form.report()->skippedFields, (QStringList{"Name", "Date"}));
  ASSERT_TRUE(form.resultSection()->isVisible());
  const auto warnings = form.resultSection()->findChildren<tessary::ToolWarningBox*>();
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings.first()->textLabel()->text(), L("flatten.skippedWarning", 2));
  // The list of names is looked for among all labels of the section, so the check does not depend
  // on where in the layout it stands.
  QStringList texts;
  for (QLabel* label : form.resultSection()->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(L("flatten.skippedList", QStringLiteral("Name, Date"))))
      << texts.join(" | ").toStdString();

  // The counts follow the document; the outcome of the run stays, also after undo.
  doc.undo();
  settle();
  EXPECT_TRUE(form.resultSection()->isVisible());
  EXPECT_TRUE(form.report());
}

// ---- overlay ----

TEST_F(PageEffectFormsTest, OverlayWaitsForAFileAndShowsWhatTheChoicesMean) {
  open(doc, write("pages.pdf", fixture::pages_pdf(2)));
  OverlayForm form(&doc);
  form.show();
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "no overlay chosen";
  EXPECT_FALSE(form.fileLine()->isVisible());
  EXPECT_EQ(form.pickButton()->text(), L("overlay.pickOverlay"));

  // An empty list stands for a dialog closed without a choice, which must leave the form without
  // an overlay.
  pickedFiles.clear();
  click(form.pickButton());  // cancelled
  EXPECT_FALSE(form.overlayPath());
  pickedFiles = {write("stamp.pdf", wordPdf())};
  click(form.pickButton());
  ASSERT_TRUE(form.overlayPath());
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  EXPECT_TRUE(form.fileLine()->isVisible());
  EXPECT_EQ(form.fileLine()->accessibleName(),
            L("overlay.overlayFile", QStringLiteral("stamp.pdf")));
  EXPECT_EQ(form.pickButton()->text(), L("overlay.changeOverlay"));

  EXPECT_EQ(form.modeHint()->text(), L("overlay.modeRepeatHint"));
  // The segments are numbered from 0: repeat is the starting mode and segment 1 is sequential. The
  // hint must change with the click, without a run.
  click(form.modeChoice()->segment(1));
  EXPECT_EQ(form.mode(), 1);
  EXPECT_EQ(form.modeHint()->text(), L("overlay.modeSequentialHint"));

  EXPECT_FALSE(form.behindWarning()->isVisible());
  // The warning follows the toggle at once in both directions, so the user sees it before anything
  // is changed.
  click(form.behindToggle());
  EXPECT_TRUE(form.behindWarning()->isVisible()) << "before any run";
  click(form.behindToggle());
  EXPECT_FALSE(form.behindWarning()->isVisible());
  EXPECT_TRUE(form.scaleToFitToggle()->isChecked());
  EXPECT_EQ(form.position(), 0);
  EXPECT_DOUBLE_EQ(form.opacity()->value(), 1.0);
}

TEST_F(PageEffectFormsTest, OverlayWarnsOfUnequalPageCountsUntilAnotherFileOrAFailedRun) {
  open(doc, write("five.pdf", fixture::pages_pdf(5)));
  OverlayForm form(&doc);
  form.show();
  // In sequential mode pages are paired one to one, so three overlay pages on five document pages
  // end after the third. The message therefore carries 3, 5 and 3.
  pickedFiles = {write("three.pdf", fixture::pages_pdf(3))};
  click(form.pickButton());
  click(form.modeChoice()->segment(1));
  click(form.runButton());
  EXPECT_TRUE(form.runButton()->isDisabledByCaller()) << "the overlay is being read";
  // A second press while the first is still being handled must be ignored. An undo depth of 1
  // afterwards proves that the overlay was not laid on twice.
  click(form.runButton());
  settle();
  EXPECT_EQ(DocumentModelTestAccess::undoDepth(doc), 1) << "laid on once";
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  ASSERT_TRUE(form.mismatchWarning());
  EXPECT_TRUE(form.mismatchWarning()->isVisible());
  EXPECT_EQ(form.mismatchWarning()->textLabel()->text(), L("overlay.pageMismatch", 3, 5, 3));

  // A blank overlay page is refused: the failure replaces the warning.
  pickedFiles = {write("blank.pdf", fixture::one_page_pdf("/MediaBox [0 0 200 300]"))};
  click(form.pickButton());
  // Choosing another file is enough to drop the warning, since it spoke of the previous file; no
  // run is needed.
  EXPECT_FALSE(form.mismatchWarning()) << "another file";
  // Running the three-page file again brings back a warning and a report, so there is an earlier
  // outcome that must be gone after the blank page has failed.
  pickedFiles = {folder.filePath("three.pdf")};
  click(form.pickButton());
  click(form.runButton());
  settle();
  ASSERT_TRUE(form.mismatchWarning());
  pickedFiles = {folder.filePath("blank.pdf")};
  click(form.pickButton());
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_FALSE(form.mismatchWarning());
  EXPECT_FALSE(form.report());
}

TEST_F(PageEffectFormsTest, AnOverlayThatCannotBeReadIsNamedAndNothingRuns) {
  open(doc, write("pages.pdf", fixture::pages_pdf(2)));
  OverlayForm form(&doc);
  form.show();
  const QString path = write("gone.pdf", wordPdf());
  pickedFiles = {path};
  click(form.pickButton());
  // The file exists when it is chosen and is gone when the button is pressed, so the run itself
  // has to find out. The message names only the file, not its folder, and the document keeps its
  // version and gets no undo step.
  ASSERT_TRUE(QFile::remove(path));
  const int version = doc.documentVersion();
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage(),
            ToolRunState::failure(L("files.unreadable", QStringLiteral("gone.pdf"))));
  EXPECT_EQ(doc.documentVersion(), version);
  EXPECT_FALSE(doc.canUndo());
}

// ---- all three ----

TEST_F(PageEffectFormsTest, WithoutAnOpenDocumentNothingIsReadAndNoButtonRuns) {
  ScalePagesForm scale(&doc);
  FlattenForm flatten(&doc);
  OverlayForm overlay(&doc);
  // An overlay is chosen even here, so that the missing document is the one thing left that can
  // hold the overlay button back.
  pickedFiles = {write("stamp.pdf", wordPdf())};
  for (QWidget* form : std::initializer_list<QWidget*>{&scale, &flatten, &overlay}) form->show();
  click(overlay.pickButton());
  settle();
  EXPECT_FALSE(scale.sizes());
  EXPECT_FALSE(flatten.targets());
  for (QWidget* form : std::initializer_list<QWidget*>{&scale, &flatten, &overlay}) {
    for (auto* button : form->findChildren<tessary::PrimaryActionButton*>())
      EXPECT_TRUE(button->isDisabledByCaller()) << form->metaObject()->className();
  }
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle);
}

TEST_F(PageEffectFormsTest, EveryControlThatTakesFocusHasAName) {
  open(doc, write("form.pdf", filledFormPdf()));
  ScalePagesForm scale(&doc);
  FlattenForm flatten(&doc);
  OverlayForm overlay(&doc);
  pickedFiles = {write("stamp.pdf", wordPdf())};
  for (QWidget* form : std::initializer_list<QWidget*>{&scale, &flatten, &overlay}) form->show();
  // Picking a file and turning on the behind option bring up parts of the overlay form that start
  // hidden, so the loop covers those as well. The filled form does the same for the two toggles of
  // the flatten form.
  click(overlay.pickButton());
  click(overlay.behindToggle());
  settle();
  for (QWidget* form : std::initializer_list<QWidget*>{&scale, &flatten, &overlay}) {
    int controls = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      // Only widgets reachable with the Tab key count. The mask also matches the combined policies
      // that contain tab focus, while a widget that takes focus by click alone is passed over.
      if (!widget->isVisibleTo(form) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
      ++controls;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      ASSERT_TRUE(accessible);
      EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
          << widget->metaObject()->className() << " in " << form->metaObject()->className();
    }
    // Guards against an empty pass: if the filter matched nothing, the name checks above would
    // never run.
    EXPECT_GE(controls, 3) << form->metaObject()->className();
  }
}

// A turn of the wheel over a control: whether the control took it.
bool wheelTaken(QWidget* control) {
  const QPointF centre = QRectF(control->rect()).center();
  // One notch of an ordinary wheel is 120 units, and the negative sign means downwards. The
  // direction matters: the pickers start at their first entry, where an upward turn would have
  // nowhere to go and the value would stay put for the wrong reason.
  QWheelEvent wheel(centre, control->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(control, &wheel);
  // sendEvent() delivers before it returns, so the accepted flag already holds the answer. A
  // control that does not want the turn ignores the event, which lets Qt offer it to the parent.
  return wheel.isAccepted();
}

TEST_F(PageEffectFormsTest, ScrollingThePanelPastAPickerOrTheSliderLeavesItsValue) {
  open(doc, write("pages.pdf", fixture::pages_pdf(1)));
  ScalePagesForm scale(&doc);
  OverlayForm overlay(&doc);
  scale.show();
  overlay.show();
  struct Case {
    const char* name;
    QWidget* control;
    // Read anew on every call, so the value can be compared before and after the wheel. QVariant
    // holds the pickers' whole numbers and the slider's fraction alike.
    std::function<QVariant()> value;
  };
  const Case cases[] = {
      {"paper size", scale.targetPicker(), [&] { return scale.targetPicker()->currentIndex(); }},
      {"position", overlay.positionPicker(), [&] { return overlay.position(); }},
      {"opacity", overlay.opacity()->slider(), [&] { return overlay.opacity()->value(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const QVariant before = each.value();
    EXPECT_NE(each.control->focusPolicy(), Qt::WheelFocus) << "the wheel would focus it first";
    EXPECT_FALSE(wheelTaken(each.control)) << "handed on to the panel";
    EXPECT_EQ(each.value(), before);
    each.control->setFocus();
    // Two windows are open, and a widget has focus only while its window is the active one.
    // Without this step hasFocus() could be false and the second half would test an unfocused
    // control again.
    QApplication::setActiveWindow(each.control->window());
    ASSERT_TRUE(each.control->hasFocus());
    wheelTaken(each.control);
    EXPECT_NE(each.value(), before) << "a focused control follows the wheel";
  }
}

// ---- from the form to a saved file ----

// The form fields and the annotations of every page, as qpdf reads them.
struct FormsAndAnnotations {
  // Both stay at -1 when qpdf's answer cannot be read, so a failed call can never pass for a
  // document with zero fields and zero annotations.
  int fields = -1;
  int annotations = -1;
};
FormsAndAnnotations formsAndAnnotations(const QString& path) {
  const Outside json = runOutside(
      QStringLiteral("qpdf"),
      {QStringLiteral("--json=2"), QStringLiteral("--json-key=acroform"),
       QStringLiteral("--json-key=pages"), QStringLiteral("--json-key=qpdf"), QStringLiteral("%1")},
      path);
  const QJsonObject report = QJsonDocument::fromJson(json.output.toUtf8()).object();
  // In qpdf's second JSON format, the "qpdf" entry is an array whose second element maps object
  // names to objects. Missing parts turn into empty values rather than errors, so the test for
  // emptiness below also catches output that is no JSON at all.
  const QJsonObject objects = report["qpdf"][1].toObject();
  if (!report.contains("acroform") || objects.isEmpty()) return {};
  FormsAndAnnotations found{int(report["acroform"]["fields"].toArray().size()), 0};
  for (const QJsonValue& page : report["pages"].toArray()) {
    // A page entry gives its object as "3 0 R", while the map uses "obj:3 0 R" as the key. A page
    // without /Annots adds 0. For the filled form before flattening this would give 1 field and 2
    // annotations.
    const QJsonValue dictionary = objects["obj:" + page["object"].toString()]["value"];
    found.annotations += int(dictionary["/Annots"].toArray().size());
  }
  return found;
}

// Each row describes one run from form to saved file. Members left out keep their defaults, so
// only the flatten row brings its own document and its own way of pressing the button. The checks
// receive the path of the saved file and examine it mostly with outside programs, independent of
// the engine that wrote it.
std::vector<ToolRunCase> pageEffectRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "scalePagesToA4",
       .tool = ToolID::scalePages,
       .prepare =
           [](ToolRun& run) {
             auto* picker = run.find<PaperSizePicker>(L("scalePages.target"));
             ASSERT_TRUE(picker);
             picker->setCurrentIndex(picker->findData(QStringLiteral("a4")));
           },
       .check =
           [](const QString& path, ToolRun&) {
             const Outside info =
                 runOutside(QStringLiteral("pdfinfo"),
                            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                             QStringLiteral("3"), QStringLiteral("%1")},
                            path);
             for (int page = 1; page <= 3; ++page) {
               // pdfinfo pads its columns with runs of spaces; simplified() reduces them to single
               // ones, so the expected line can be written plainly.
               const QString line = QStringLiteral("Page %1 size: 595.28 x 841.89 pts").arg(page);
               EXPECT_TRUE(info.output.simplified().contains(line)) << info.output.toStdString();
               EXPECT_TRUE(textOf(path, page).contains(QStringLiteral("page %1").arg(page)))
                   << "the page's content is kept";
             }
           }});
  rows.push_back({.name = "flatten",
                  .tool = ToolID::flatten,
                  .document = [](ToolRunTest&) { return filledFormPdf(); },
                  .press =
                      [](ToolRun& run) {
                        auto* form = qobject_cast<FlattenForm*>(run.form);
                        ASSERT_TRUE(form);
                        // The button is free only after the count has found something to flatten.
                        // Asserting that first makes a missing count fail here, instead of as a
                        // click without effect.
                        ASSERT_FALSE(form->flattenButton()->isDisabledByCaller());
                        run.click(form->flattenButton());
                      },
                  .check =
                      [](const QString& path, ToolRun&) {
                        const FormsAndAnnotations found = formsAndAnnotations(path);
                        EXPECT_EQ(found.fields, 0);
                        EXPECT_EQ(found.annotations, 0);
                        // With no fields and no annotations left in the file, the name can come
                        // only from the page's own content, which shows that the appearance was
                        // merged rather than dropped.
                        EXPECT_TRUE(textOf(path, 1).contains("Ada Lovelace"))
                            << "the value is still drawn";
                      }});
  rows.push_back({.name = "overlayRepeated",
                  .tool = ToolID::overlay,
                  .prepare =
                      [](ToolRun& run) {
                        // The file has to be in place before the click, because the pick button
                        // takes its answer from this list.
                        run.test->pickedFiles = {run.test->write("word.pdf", wordPdf())};
                        auto* form = qobject_cast<OverlayForm*>(run.form);
                        ASSERT_TRUE(form);
                        run.click(form->pickButton());
                      },
                  .check =
                      [](const QString& path, ToolRun& run) {
                        for (int page = 1; page <= 3; ++page) {
                          const QString text = textOf(path, page);
                          EXPECT_TRUE(text.contains("Overlaid")) << page;
                          EXPECT_TRUE(text.contains(QStringLiteral("page %1").arg(page))) << page;
                        }
                        auto* form = qobject_cast<OverlayForm*>(run.form);
                        ASSERT_TRUE(form && form->report());
                        // The overlay has one page and the document three. Repeat mode lays that
                        // page on each of them, so the count is 3 and unequal lengths are no
                        // mismatch.
                        EXPECT_EQ(form->report()->pagesOverlaid, 3);
                        EXPECT_FALSE(form->mismatchWarning()) << "repeat mode pairs every page";
                      }});
  return rows;
}

// Turns every row into a test of its own, so a failing tool is reported by name and does not stop
// the others.
INSTANTIATE_TEST_SUITE_P(PageEffects, ToolRunTest, ::testing::ValuesIn(pageEffectRuns()),
                         toolRunName);

}  // namespace
}  // namespace doctest
