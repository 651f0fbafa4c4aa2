// The forms that read their document before they act on it: the PDF information report with
// its paper names, dates and metadata strip; sanitize, which must never call a document with
// scripts clean; and the annotation removal by category. Their rows of the tool table too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include "Localization/L10n.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PdfInfoForm.h"
#include "Tools/Forms/RemoveAnnotationsForm.h"
#include "Tools/Forms/SanitizeForm.h"
#include "Tools/OptionForm.h"
#include "document/model_support.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::PdfInfoForm;
using tessary::RemoveAnnotationsForm;
using tessary::ReportFlagRow;
using tessary::ReportValueRow;
using tessary::SanitizeForm;
using tessary::ToolID;

// ---- fixtures ----

const char* const kPage =
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
    "/Resources << /Font << /F1 5 0 R >> >> %s>>";

// Builds the page object by putting the extra entries where kPage has its %s, just before the
// closing brackets. The placeholder has to stay in kPage: without it, find gives npos and replace
// throws out_of_range. An empty string gives the plain page.
std::string pageWith(const std::string& extra) {
  std::string page = kPage;
  page.replace(page.find("%s"), 2, extra);
  return page;
}

// One Letter page saying "contract", with catalogue entries and page entries added, and more
// objects from 6 on.
std::string letterPdf(const std::string& catalogue, const std::string& page,
                      const std::vector<std::string>& more = {},
                      const std::string& trailer = "/Root 1 0 R") {
  // The order of this list is the numbering that the references rely on: catalogue 1, page tree 2,
  // page 3, content 4, font 5. Putting an object in between would break the fixed 2 0 R, 3 0 R, 4
  // 0 R and 5 0 R.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R " + catalogue + ">>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", pageWith(page),
      fixture::stream("", "BT /F1 24 Tf 72 700 Td (contract) Tj ET"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  // The extras go last, so the first is object 6, the second 7, and so on. Callers write those
  // numbers by hand in their catalogue, page or trailer text.
  objects.insert(objects.end(), more.begin(), more.end());
  return fixture::build_pdf(objects, trailer);
}

// Every document-information field, XMP, and a script that runs on opening.
std::string describedPdf() {
  // The packet holds an author and nothing else, the same name as in the information dictionary.
  // Dropping the XMP therefore leaves the dictionary's Author to be reported, which lets the tests
  // tell the two sources apart.
  const std::string xmp =
      "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
      "xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator><rdf:Seq><rdf:li>Ana "
      "Ruiz</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>"
      "<?xpacket end='w'?>";
  // Object 6 is the XMP stream and object 7 the information dictionary, in the order of the list
  // below; the trailer has to name 7 as /Info. The doubled backslashes put \( and \) into the PDF,
  // escaped parentheses inside the script's string.
  return letterPdf("/Metadata 6 0 R /OpenAction << /S /JavaScript /JS (app.alert\\(1\\)) >> ", "",
                   {fixture::stream("/Type /Metadata /Subtype /XML", xmp),
                    "<< /Title (Lease contract) /Author (Ana Ruiz) /Subject (Flat 3B) "
                    "/Keywords (lease, 2024) /Creator (Writer) /Producer (Printer 2.1) "
                    "/CreationDate (D:20240305140709+01'00') /ModDate (D:20240306090000Z) >>"},
                   "/Root 1 0 R /Info 7 0 R");
}

// Three embedded files a.txt, b.png, c.pdf, and optionally an action on opening.
std::string attachmentsPdf(const std::string& openAction = "", const std::string& page = "") {
  std::string names;
  // Object 6 is one embedded stream that the three file specifications share through /EF, so the
  // files differ in name but not in content.
  std::vector<std::string> more = {fixture::stream("/Type /EmbeddedFile", "hello")};
  // Numbering starts at 7 because the shared stream takes 6. The loop yields (a.txt) 7 0 R (b.png)
  // 8 0 R (c.pdf) 9 0 R. A PDF name tree wants its keys sorted, so a name added here must keep the
  // alphabetical order.
  int object = 7;
  for (const char* name : {"a.txt", "b.png", "c.pdf"}) {
    names += std::string("(") + name + ") " + std::to_string(object++) + " 0 R ";
    more.push_back(std::string("<< /Type /Filespec /F (") + name + ") /UF (" + name +
                   ") /EF << /F 6 0 R >> >>");
  }
  return letterPdf("/Names << /EmbeddedFiles << /Names [" + names + "] >> >> " + openAction, page,
                   more);
}

// A script, a form submission, an XFA form and three embedded files; going to a page on
// opening is harmless.
std::string mixedActionsPdf() {
  // The first argument carries the form dictionary as well as the opening action, since both are
  // catalogue entries. The page's /AA holds a script for opening (/O) and a submission for closing
  // (/C), so one script, one submission, one XFA entry and three files are to be found.
  return attachmentsPdf(
      "/OpenAction << /S /GoTo /D [3 0 R /Fit] >> "
      "/AcroForm << /Fields [] /XFA (<xdp:xdp/>) >> ",
      "/AA << /O << /S /JavaScript /JS (app.alert\\(2\\)) >> "
      "/C << /S /SubmitForm /F << /FS /URL /F (https://example.org) >> >> >> ");
}

// A script on opening and one when the page opens.
std::string scriptedPdf() {
  return letterPdf("/OpenAction << /S /JavaScript /JS (app.alert\\(1\\)) >> ",
                   "/AA << /O << /S /JavaScript /JS (app.alert\\(2\\)) >> >> ");
}

// Lays the annotations out in a row along the bottom of the page: 20 points wide, 30 apart. Index
// 0 spans 40 to 60 and index 9 spans 310 to 330, so ten of them fit on the 612-point page without
// overlapping.
std::string annotation(const std::string& subtype, int index, const std::string& extra = "") {
  const int x = 40 + 30 * index;
  return "<< /Type /Annot /Subtype /" + subtype + " /Rect [" + std::to_string(x) + " 40 " +
         std::to_string(x + 20) + " 60] " + extra + ">>";
}

// Annotations of the page, by subtype, in order; objects from 6 on.
std::string annotatedPdf(const std::vector<std::string>& subtypes) {
  std::vector<std::string> more;
  std::string refs;
  int index = 0;
  for (const std::string& subtype : subtypes) {
    std::string extra;
    if (subtype == "Text") extra = "/Contents (note) ";
    if (subtype == "Highlight") extra = "/QuadPoints [40 60 60 60 40 40 60 40] /C [1 1 0] ";
    if (subtype == "Link") extra = "/Border [0 0 0] /A << /S /URI /URI (https://example.org) >> ";
    // The index keeps the field names distinct: widgets at positions 0 and 1 become field0 and
    // field1.
    if (subtype == "Widget") extra = "/FT /Tx /T (field" + std::to_string(index) + ") ";
    more.push_back(annotation(subtype, index, extra));
    // The first annotation is object 6, so the one at index 3 is 9 0 R. The index has to grow
    // after both uses, or the references and the rectangles would no longer go with the same
    // annotation. With no subtypes the page gets an empty /Annots array.
    refs += std::to_string(6 + index) + " 0 R ";
    ++index;
  }
  return letterPdf("", "/Annots [" + refs + "] ", more);
}

class InspectFormsTest : public EnglishModelTest {
 protected:
  // Sends a mouse click to the middle of the widget instead of calling its slot, so a disabled
  // button is met as a user would meet it. The tests rely on this when they click a disabled strip
  // or remove button and expect nothing to happen.
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // Collects the accessible names of the rows of one type under a box, in child order, so a
  // comparison with a whole list checks order and absence too. A missing box gives an empty list,
  // which turns a form without a report into a failed expectation and not a crash.
  template <typename Row>
  static QStringList rowTexts(QWidget* box) {
    QStringList texts;
    if (!box) return texts;
    for (Row* row : box->findChildren<Row*>()) texts << row->accessibleName();
    return texts;
  }
};

// ---- PDF information ----

TEST_F(InspectFormsTest, PageSizesAreWholePointsNamedByTheFirstPaperWithinThreePoints) {
  struct Case {
    double width, height;
    const char* label;
  };
  // The paper is matched in either orientation, so 792 × 612 is Letter as well. A side 3.5 points
  // off, as in 615.5, loses the name, and 600 × 800 is 12 points off Letter's width. A side that
  // is not finite, or too large to print as whole points, becomes a question mark without hiding
  // the other side.
  const Case cases[] = {
      {612, 792, "612 × 792 pt (Letter)"},
      {792, 612, "792 × 612 pt (Letter)"},
      {600, 800, "600 × 800 pt"},
      {615, 795, "615 × 795 pt (Letter)"},  // 3 off both ways is still the paper
      {615.5, 792, "616 × 792 pt"},
      {612.5, 1008, "613 × 1008 pt (Legal)"},
      {419.53, 595.28, "420 × 595 pt (A5)"},
      {595.28, 841.89, "595 × 842 pt (A4)"},
      {1190.55, 841.89, "1191 × 842 pt (A3)"},
      {-0.5, 0.5, "-1 × 1 pt"},  // halves away from zero
      {std::numeric_limits<double>::infinity(), 1e300, "? × ? pt"},
      {std::nan(""), 792, "? × 792 pt"},
  };
  for (const Case& c : cases) {
    tessary::PdfCoreBridge::PdfInfoReport::PageSize size;
    size.width = c.width;
    size.height = c.height;
    // The expected labels hold a multiplication sign that is more than one byte in UTF-8, so they
    // must be decoded as UTF-8 and not as Latin-1.
    EXPECT_EQ(PdfInfoForm::pageSizeLabel(size), QString::fromUtf8(c.label))
        << c.width << " x " << c.height;
  }
}

TEST_F(InspectFormsTest, DatesWithAZoneAreShownInTheLocaleAndAnythingElseAsItStands) {
  // 14:07:09 at +01:00 is 13:07:09 in UTC, hence 1:07 in the English afternoon. The Tokyo case
  // starts from 14:07:09Z, nine hours behind, and gives 23:07, shown as 11:07.
  const QString date = QStringLiteral("2024-03-05T14:07:09+01:00");
  const QString english = PdfInfoForm::dateText(date, "UTC");
  // Date and time are looked for separately, which leaves the text between them and the spaces to
  // the locale.
  EXPECT_TRUE(english.contains(QStringLiteral("Mar 5, 2024"))) << english.toStdString();
  EXPECT_TRUE(english.contains(QStringLiteral("1:07"))) << english.toStdString();
  EXPECT_TRUE(PdfInfoForm::dateText(QStringLiteral("2024-03-05T14:07:09Z"), "Asia/Tokyo")
                  .contains(QStringLiteral("11:07")));
  tessary::L10n::shared().setLanguageOverride(QStringLiteral("de"));
  // Berlin is one hour ahead of UTC in early March, so the written time of 14:07 comes back
  // unchanged, now in the German order and on a 24-hour clock.
  EXPECT_EQ(PdfInfoForm::dateText(date, "Europe/Berlin"), QStringLiteral("05.03.2024, 14:07"));
  // The rejected forms are a missing zone, a missing time, a month 13, fractional seconds, the raw
  // PDF notation and an empty string. They have to come back character for character, even with
  // German still set as the language.
  for (const char* text : {"2024-03-05T14:07:09", "2024-03-05", "2024-13-05T14:07:09Z",
                           "2024-03-05T14:07:09.5Z", "D:20240305", ""})
    EXPECT_EQ(PdfInfoForm::dateText(QString::fromLatin1(text), "UTC"), QString::fromLatin1(text));
}

TEST_F(InspectFormsTest, TheReportShowsTheDocumentAndTheStripControlsComeWithIt) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("described.pdf"), describedPdf()));
  PdfInfoForm form(&doc);
  // The form has not been shown yet, so isVisible would be false for any child. isVisibleTo asks
  // whether the strip area would appear once the form does.
  EXPECT_FALSE(form.stripArea()->isVisibleTo(&form)) << "no strip controls before a report";
  form.show();
  // Showing the form starts the read by itself. This and the spinner must be checked before
  // settle, which lets the read finish.
  EXPECT_TRUE(form.isInspecting());
  EXPECT_TRUE(form.inspectButton()->isShowingSpinner()) << "the first read is shown";
  settle();
  ASSERT_TRUE(form.report());
  EXPECT_FALSE(form.isInspecting());
  EXPECT_FALSE(form.inspectButton()->isDisabledByCaller());
  EXPECT_TRUE(form.stripArea()->isVisible());

  const QStringList values = rowTexts<ReportValueRow>(form.reportBox());
  const QStringList flags = rowTexts<ReportFlagRow>(form.reportBox());
  // The first four rows are checked by position because their order is part of the report; value()
  // gives an empty string for a row that is missing. The file size is compared by its beginning
  // alone, as it depends on the length of the fixture.
  EXPECT_EQ(values.value(0), "PDF version: 1.4");
  EXPECT_EQ(values.value(1), "Pages: 1");
  EXPECT_TRUE(values.value(2).startsWith("File size: ")) << values.value(2).toStdString();
  EXPECT_EQ(values.value(3), QString::fromUtf8("Page size: 612 × 792 pt (Letter)"));
  EXPECT_TRUE(values.contains("Title: Lease contract"));
  EXPECT_TRUE(values.contains("Author: Ana Ruiz"));
  EXPECT_TRUE(values.contains("Keywords: lease, 2024"));
  EXPECT_TRUE(values.contains("PDF producer: Printer 2.1"));
  // The expected text comes from the same function with its default time zone, so the check does
  // not depend on the zone of the machine. What it proves is that the PDF date with +01'00'
  // reached the form as this ISO date.
  const QString created = "Created: " + PdfInfoForm::dateText("2024-03-05T14:07:09+01:00");
  EXPECT_TRUE(values.contains(created)) << values.join(" | ").toStdString();
  EXPECT_EQ(flags, QStringList({L("pdfInfo.xmp"), L("pdfInfo.activeContentWarning")}));
  ASSERT_EQ(form.reportBox()->findChildren<ReportFlagRow*>().size(), 2);
  EXPECT_EQ(form.reportBox()->findChildren<ReportFlagRow*>().last()->kind(),
            ReportFlagRow::Kind::warning);

  // The strip button needs something chosen: XMP alone will do.
  for (auto field : tessary::PdfCoreBridge::allMetadataFields()) click(form.fieldToggle(field));
  // One click on each field has unticked them all, since they start ticked. The XMP toggle is
  // still on, and that keeps the button enabled.
  EXPECT_FALSE(form.stripButton()->isDisabledByCaller());
  // No field chosen asks for none, not for the engine's own choice of fields.
  click(form.stripButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  EXPECT_TRUE(rowTexts<ReportValueRow>(form.reportBox()).contains("Title: Lease contract"));
  EXPECT_TRUE(rowTexts<ReportValueRow>(form.reportBox()).contains("Author: Ana Ruiz"));
  EXPECT_FALSE(rowTexts<ReportFlagRow>(form.reportBox()).contains(L("pdfInfo.xmp")));
  // Taken after the first strip, which was a real edit. The click on the disabled button further
  // down must leave the depth at this number.
  const int undoSteps = DocumentModelTestAccess::undoDepth(doc);
  // With the XMP unticked as well, nothing is chosen and the button goes dead. The authors toggle
  // starts unticked and is enough on its own to bring the button back, so the state depends on the
  // fields, the XMP and the authors together.
  click(form.xmpToggle());
  EXPECT_TRUE(form.stripButton()->isDisabledByCaller());
  click(form.authorsToggle());
  EXPECT_FALSE(form.stripButton()->isDisabledByCaller());
  click(form.authorsToggle());
  EXPECT_TRUE(form.stripButton()->isDisabledByCaller());
  click(form.stripButton());
  settle();
  EXPECT_EQ(DocumentModelTestAccess::undoDepth(doc), undoSteps) << "nothing chosen runs nothing";

  // Title and dates go, with the XMP; a fresh report says so and the success stays shown.
  click(form.xmpToggle());
  click(form.fieldToggle(tessary::PdfCoreBridge::MetadataField::title));
  click(form.fieldToggle(tessary::PdfCoreBridge::MetadataField::dates));
  click(form.stripButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  EXPECT_EQ(doc.statusMessage().text(), L("doc.stripMetadata.success"));
  // A new list has to be taken because the strip was followed by a fresh read. Joining the rows
  // into one string lets a single search cover every row, label and value alike.
  const QStringList after = rowTexts<ReportValueRow>(form.reportBox());
  EXPECT_FALSE(after.join("|").contains("Lease contract"));
  EXPECT_FALSE(after.join("|").contains("Created"));
  EXPECT_TRUE(after.contains("Author: Ana Ruiz")) << "an unticked field stays";
  EXPECT_FALSE(rowTexts<ReportFlagRow>(form.reportBox()).contains(L("pdfInfo.xmp")));
  EXPECT_TRUE(form.fieldToggle(tessary::PdfCoreBridge::MetadataField::title)->isChecked())
      << "the choice is kept across reports";
}

TEST_F(InspectFormsTest, AFileTheProgramProtectedIsReportedAsProtectedNotDamaged) {
  const std::string plain = fixture::pages_pdf(3);
  const std::string password = "user";
  auto locked = fixture::take(pdfcore_protect(fixture::ptr(plain), plain.size(),
                                              fixture::ptr(password), password.size(), nullptr, 0));
  ASSERT_EQ(locked.status, 0) << locked.message;
  DocumentModel doc;
  // The answer must be in place before open, which is where the password is asked for.
  answerPasswords({QStringLiteral("user")});
  open(doc, write(QStringLiteral("protected.pdf"), locked.bytes));
  PdfInfoForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.report()) << doc.statusMessage().text().toStdString();
  // Failure alone is ruled out: the test does not care what opening left in the status, as long as
  // the report's read has not called the file broken.
  EXPECT_NE(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_TRUE(rowTexts<ReportFlagRow>(form.reportBox()).contains(L("pdfInfo.encrypted")));
  // The pages the report cannot see without the password are those of the open document.
  EXPECT_TRUE(rowTexts<ReportValueRow>(form.reportBox()).contains("Pages: 3"))
      << rowTexts<ReportValueRow>(form.reportBox()).join(" | ").toStdString();
}

TEST_F(InspectFormsTest, AttachmentsAreListedAndMissingOrEmptyMetadataSaySo) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("attached.pdf"), attachmentsPdf()));
  PdfInfoForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.report());
  const QStringList values = rowTexts<ReportValueRow>(form.reportBox());
  EXPECT_TRUE(values.contains(L("pdfInfo.attachments", 3) + ": a.txt, b.png, c.pdf"))
      << values.join(" | ").toStdString();
  // Captions and the no-metadata line are plain labels, not value rows, so rowTexts cannot see
  // them. This is a function and not a stored list because the box is looked at again after the
  // second document is opened.
  auto texts = [&] {
    QStringList shown;
    for (QLabel* label : form.reportBox()->findChildren<QLabel*>()) shown << label->text();
    return shown;
  };
  EXPECT_TRUE(texts().contains(L("pdfInfo.noMetadata")));
  EXPECT_FALSE(texts().contains(L("pdfInfo.metadataCaption")));

  // Only an empty title: the caption, and no row under it.
  doc.openData(bytesOf(letterPdf("", "", {"<< /Title () >>"}, "/Root 1 0 R /Info 6 0 R")),
               std::nullopt, true);
  // No button is pressed here: replacing the document while the form is shown is enough to start a
  // new read.
  settle();
  // The title entry exists although its text is empty. That counts as having metadata, so the
  // caption appears, while the row itself is left out for want of anything to show.
  EXPECT_TRUE(form.report() && form.report()->metadata.title);
  EXPECT_TRUE(texts().contains(L("pdfInfo.metadataCaption")));
  EXPECT_FALSE(texts().contains(L("pdfInfo.noMetadata")));
  EXPECT_FALSE(rowTexts<ReportValueRow>(form.reportBox()).join("|").contains("Title"));
}

// ---- sanitize ----

TEST_F(InspectFormsTest, SanitizeNeverCallsCleanADocumentThatGotScriptsDuringARead) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("scripted.pdf"), scriptedPdf()));
  SanitizeForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.report());
  EXPECT_FALSE(form.cleanBox()->isVisible());
  ASSERT_FALSE(form.cleanButton()->isDisabledByCaller());
  click(form.cleanButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  EXPECT_TRUE(form.cleanBox()->isVisible()) << "cleaned";
  EXPECT_EQ(doc.statusMessage().text(), L("sanitize.success")) << "the quiet reads keep it";

  // The user inspects the clean document and, before the answer comes, undoes the clean.
  click(form.inspectButton());
  // The read must still be under way at this point. Had it already finished, the undo below would
  // come after the answer and the test would no longer cover an answer that is out of date.
  ASSERT_TRUE(form.isInspecting());
  doc.undo();
  bool saidClean = false;
  // Watches every report published from here on, since looking at the final state would miss a
  // brief zero in between. The flag stays set once raised. The listener is connected after the
  // cleaning, whose own report rightly has a total of 0.
  QObject::connect(form.findChild<tessary::ReportReaderBase*>(),
                   &tessary::ReportReaderBase::updated, &form,
                   [&] { saidClean = saidClean || form.report()->total == 0; });
  // Two rounds: the first lets the pending read of the cleaned version end, the second leaves time
  // for a read of the restored version that may start after it.
  settle();
  settle();
  ASSERT_TRUE(form.report());
  EXPECT_FALSE(saidClean) << "the read of the cleaned version was shown";
  EXPECT_GT(form.report()->executable, 0);
  EXPECT_FALSE(form.cleanBox()->isVisible());
  EXPECT_TRUE(form.findingsArea()->isVisible());
  EXPECT_FALSE(form.isInspecting());
  EXPECT_FALSE(form.inspectButton()->isDisabledByCaller()) << "the read does not stick";
  EXPECT_FALSE(form.cleanButton()->isDisabledByCaller());
}

TEST_F(InspectFormsTest, SanitizeListsFindingsInOrderAndKeptFilesAloneCannotBeCleaned) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("scripted.pdf"), scriptedPdf()));
  SanitizeForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.report());
  // The opening script and the page's script share one row with the count 2; findings are grouped
  // by kind, not listed one by one.
  EXPECT_EQ(rowTexts<ReportFlagRow>(form.findingsBox()),
            QStringList({L("sanitize.javaScript", 2)}));
  EXPECT_FALSE(form.keepAttachmentsToggle()->isVisible());
  EXPECT_FALSE(form.attachmentsWarning()->isVisible());

  // Every kind in the table's order, embedded files last.
  doc.openData(bytesOf(mixedActionsPdf()), std::nullopt, true);
  settle();
  ASSERT_TRUE(form.report());
  EXPECT_EQ(rowTexts<ReportFlagRow>(form.findingsBox()),
            QStringList({L("sanitize.javaScript", 1), L("sanitize.submit", 1), L("sanitize.xfa", 1),
                         L("sanitize.embeddedFiles", 3)}));
  // One script, one submission and one XFA form make 3. The three embedded files are listed but
  // not counted, because keeping them is the default. The /GoTo action has no row at all.
  EXPECT_EQ(form.pendingCount(), 3);
  EXPECT_TRUE(form.keepAttachmentsToggle()->isVisible());

  // Embedded files only: kept by default, so there is nothing to clean until the toggle goes.
  doc.openData(bytesOf(attachmentsPdf()), std::nullopt, true);
  settle();
  ASSERT_TRUE(form.report());
  EXPECT_EQ(rowTexts<ReportFlagRow>(form.findingsBox()),
            QStringList({L("sanitize.embeddedFiles", 3)}));
  EXPECT_TRUE(form.keepAttachmentsToggle()->isChecked());
  EXPECT_TRUE(form.attachmentsWarning()->isVisible());
  EXPECT_TRUE(form.cleanButton()->isDisabledByCaller());
  // Unticking the toggle makes the files themselves something to clean, so the button wakes up
  // although there is still no active content.
  click(form.keepAttachmentsToggle());
  EXPECT_FALSE(form.cleanButton()->isDisabledByCaller());
  EXPECT_TRUE(form.attachmentsWarning()->isVisible()) << "whatever the toggle says";
  click(form.keepAttachmentsToggle());
  EXPECT_TRUE(form.cleanButton()->isDisabledByCaller());

  // A program launched on opening beside the files: cleanable either way; the files come last.
  doc.openData(bytesOf(attachmentsPdf("/OpenAction << /S /Launch /F (calc.exe) >> ")), std::nullopt,
               true);
  settle();
  ASSERT_TRUE(form.report());
  // The launch action alone justifies a cleaning, so the button must stay enabled in both
  // positions of the attachments toggle.
  EXPECT_GT(form.report()->launch, 0);
  EXPECT_FALSE(form.cleanButton()->isDisabledByCaller());
  click(form.keepAttachmentsToggle());
  EXPECT_FALSE(form.cleanButton()->isDisabledByCaller());
  EXPECT_EQ(rowTexts<ReportFlagRow>(form.findingsBox()).last(), L("sanitize.embeddedFiles", 3));

  // Kept files after a clean come back as findings, with nothing left to clean.
  click(form.keepAttachmentsToggle());
  // The toggle was unticked above and has just been ticked again, so this cleaning keeps the
  // files. Afterwards the report has 0 executable findings and still 3 files, which returns the
  // form to the state where nothing can be cleaned.
  click(form.cleanButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  EXPECT_EQ(form.report()->executable, 0);
  EXPECT_EQ(form.report()->embeddedFiles, 3);
  EXPECT_TRUE(form.cleanButton()->isDisabledByCaller());
}

// ---- remove annotations ----

TEST_F(InspectFormsTest, AnnotationCategoriesStartWithCommentsAndMarksAndLinksWarn) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("annotated.pdf"),
                  annotatedPdf({"Text", "FreeText", "Text", "Highlight", "Underline", "Stamp",
                                "Link", "Link", "Link", "Link"})));
  RemoveAnnotationsForm form(&doc);
  form.show();
  // Has to come before settle: it shows that the count which starts with the form sets no progress
  // message while it runs.
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::idle) << "counting on show is quiet";
  settle();
  ASSERT_TRUE(form.counts());
  // This reference is good for the first count. The checks after the removal and the undo call
  // counts() again, because those steps bring new counts.
  const auto& counts = *form.counts();
  // Two Text annotations and one FreeText make 3 comments; Highlight and Underline make 2 marks.
  EXPECT_EQ(counts.comments, 3);
  EXPECT_EQ(counts.marks, 2);
  EXPECT_EQ(counts.stamps, 1);
  EXPECT_EQ(counts.links, 4);
  using Form = RemoveAnnotationsForm;
  EXPECT_TRUE(form.toggle(Form::comments)->isChecked());
  EXPECT_TRUE(form.toggle(Form::marks)->isChecked());
  EXPECT_FALSE(form.toggle(Form::stamps)->isChecked());
  EXPECT_FALSE(form.toggle(Form::links)->isChecked());
  EXPECT_EQ(form.toggle(Form::links)->text(), L("removeAnnotations.links", 4));
  // Comments and marks start ticked, so 3 + 2 = 5 would go. Ticking the links adds their 4 and
  // gives 9.
  EXPECT_EQ(form.pendingCount(), 5);
  EXPECT_FALSE(form.removeButton()->isDisabledByCaller());
  EXPECT_FALSE(form.linksWarning()->isVisible());
  click(form.toggle(Form::links));
  EXPECT_TRUE(form.linksWarning()->isVisible());
  EXPECT_EQ(form.pendingCount(), 9);
  click(form.toggle(Form::links));
  EXPECT_FALSE(form.linksWarning()->isVisible());
  click(form.toggle(Form::comments));
  click(form.toggle(Form::marks));
  EXPECT_TRUE(form.removeButton()->isDisabledByCaller());
  click(form.removeButton());
  settle();
  EXPECT_FALSE(doc.canUndo()) << "nothing chosen removes nothing";

  // Stamps go; the counts follow the removal and its undo.
  click(form.toggle(Form::stamps));
  click(form.removeButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);
  EXPECT_EQ(form.counts()->stamps, 0);
  // An empty category cannot be clicked, but its tick is left alone, so the user's choice is still
  // there when the undo brings the stamp back.
  EXPECT_FALSE(form.toggle(Form::stamps)->isEnabled()) << "nothing left in the category";
  EXPECT_TRUE(form.toggle(Form::stamps)->isChecked()) << "its value stays";
  EXPECT_EQ(form.counts()->comments, 3);
  doc.undo();
  settle();
  // The undo alone led to this new count; nothing in the form was pressed.
  EXPECT_EQ(form.counts()->stamps, 1);
}

TEST_F(InspectFormsTest, OnlyKindsThatStayShowTheNoneBoxWithTheirFootnotes) {
  DocumentModel doc;
  open(doc,
       write(QStringLiteral("fields.pdf"), annotatedPdf({"Widget", "Widget", "Popup", "Screen"})));
  RemoveAnnotationsForm form(&doc);
  form.show();
  settle();
  ASSERT_TRUE(form.counts());
  EXPECT_TRUE(form.noneBox()->isVisible());
  EXPECT_FALSE(form.choiceArea()->isVisible());
  EXPECT_FALSE(form.removeButton()->isVisible());
  EXPECT_TRUE(form.widgetsNote()->isVisible());
  EXPECT_EQ(form.widgetsNote()->text(), L("removeAnnotations.widgets", 2));
  // The number of other annotations is left open here. What is fixed is the link between the two:
  // the note shows exactly when the count is at least 1.
  EXPECT_EQ(form.otherNote()->isVisible(), form.counts()->other >= 1);

  // An empty annotation list leaves the same box, this time without footnotes, so the notes come
  // from the counts and not from the box being shown.
  doc.openData(bytesOf(annotatedPdf({})), std::nullopt, true);
  settle();
  EXPECT_TRUE(form.noneBox()->isVisible());
  EXPECT_FALSE(form.widgetsNote()->isVisible());
  EXPECT_FALSE(form.otherNote()->isVisible());
}

// ---- all three ----

TEST_F(InspectFormsTest, EveryControlIsReachedByTabAndNamedForScreenReaders) {
  // Each form with a document that shows all of its controls.
  DocumentModel described, actions, annotated;
  open(described, write(QStringLiteral("described.pdf"), describedPdf()));
  open(actions, write(QStringLiteral("actions.pdf"), mixedActionsPdf()));
  open(annotated, write(QStringLiteral("annotated.pdf"),
                        annotatedPdf({"Text", "Highlight", "Stamp", "Link"})));
  // Declared after the three models on purpose of lifetime: locals are destroyed in reverse order,
  // so the forms go before the documents they point to.
  std::vector<std::unique_ptr<QWidget>> forms;
  forms.emplace_back(new PdfInfoForm(&described));
  forms.emplace_back(new SanitizeForm(&actions));
  forms.emplace_back(new RemoveAnnotationsForm(&annotated));
  for (auto& form : forms) {
    form->show();
    settle();
    QList<QWidget*> controls;
    for (auto* button : form->findChildren<QAbstractButton*>())
      if (button->isVisible()) controls << button;
    // Guards the loops below, which would pass without checking anything if no buttons were found.
    ASSERT_GE(controls.size(), 2) << form->metaObject()->className();
    QSet<QWidget*> reached;
    controls.first()->setFocus();
    // The tab order may hold stops that are not buttons, so three steps per button are allowed for
    // a full round. Each step notes the widget with the focus and then sends Tab to that same
    // widget, starting from the first button.
    for (int step = 0; step < 3 * controls.size(); ++step) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : controls) {
      // The cast is sound because the list was filled from QAbstractButton children. A button
      // without an accessible name is judged by its own text.
      const QString name = control->accessibleName().isEmpty()
                               ? static_cast<QAbstractButton*>(control)->text()
                               : control->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << form->metaObject()->className();
      // A disabled control cannot take the focus, so it is excused from being reached but not from
      // having a name.
      EXPECT_TRUE(reached.contains(control) || !control->isEnabled())
          << form->metaObject()->className() << ": " << name.toStdString();
    }
  }
  // Space works a toggle.
  auto* annotations = static_cast<RemoveAnnotationsForm*>(forms[2].get());
  QWidget* links = annotations->toggle(RemoveAnnotationsForm::links);
  links->setFocus();
  QTest::keyClick(links, Qt::Key_Space);
  EXPECT_TRUE(annotations->linksWarning()->isVisible());
}

TEST_F(InspectFormsTest, ABoxedNoticeTakesTheWholeBoxAndShowsAllOfItsLines) {
  for (int width : {400, 160}) {
    // The box has no parent here, so the test owns and deletes it.
    std::unique_ptr<tessary::FormCard> box(tessary::makeNoticeBox(L("sanitize.clean")));
    // At 160 the text has to wrap more than at 400. The box gets exactly the height it asks for at
    // that width, so a height worked out too small would show up as a cut-off label.
    box->resize(width, box->heightForWidth(width));
    box->show();
    QCoreApplication::processEvents();
    auto* line = box->findChild<QLabel*>();
    ASSERT_TRUE(line);
    // With 10 points of margin on either side, the label must be 380 wide in the 400 box and 140
    // in the 160 one.
    EXPECT_EQ(line->width(), width - 2 * 10) << "the box's width less its margins";
    EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "no line is cut off";
  }
}

// ---- the tool table ----

QString qdfOf(const QString& path) {
  // Has qpdf write the file with streams uncompressed and objects outside object streams, so the
  // dictionaries can be searched as plain text. %1 is where the path goes, and the final dash
  // sends the result to standard output.
  return runOutside(QStringLiteral("qpdf"),
                    {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                     QStringLiteral("%1"), QStringLiteral("-")},
                    path)
      .output;
}

// Presses the form's button of this title (the reading forms have two).
std::function<void(ToolRun&)> pressButton(const char* key) {
  // The key is captured and translated when the step runs, not when the table is built. The
  // pointer must outlive the table, which string literals do. No matching button is reported as a
  // failure, so a step cannot pass by pressing nothing.
  return [key](ToolRun& run) {
    for (auto* button : run.form->findChildren<tessary::PrimaryActionButton*>()) {
      if (button->shownTitle() != L(key)) continue;
      ASSERT_FALSE(button->isDisabledByCaller()) << key << " is disabled";
      run.click(button);
      return;
    }
    ADD_FAILURE() << "no button " << key;
  };
}

// The rows are put together before any test runs, so whatever needs the interface language or a
// form sits inside the lambdas and waits until the case is run.
std::vector<ToolRunCase> inspectRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "stripMetadata",
       .tool = ToolID::pdfInfo,
       .document = [](ToolRunTest&) { return describedPdf(); },
       .prepare =
           [](ToolRun& run) {
             // The fields start ticked, so this click takes Keywords out of the choice. The check
             // then expects the other fields to be gone and this one to remain.
             run.click(run.find<tessary::CheckboxRow>(L("pdfInfo.fieldKeywords")));
           },
       .press = pressButton("pdfInfo.cta"),
       .check =
           [](const QString& path, ToolRun&) {
             const QString info =
                 runOutside(QStringLiteral("pdfinfo"), {QStringLiteral("%1")}, path).output;
             // The pattern is tied to the start of a line, so a field name that turns up inside
             // some value is not mistaken for the field.
             for (const char* field : {"Title:", "Author:", "Subject:", "Creator:", "Producer:",
                                       "CreationDate:", "ModDate:"})
               EXPECT_FALSE(info.contains(QRegularExpression(QStringLiteral("^") + field,
                                                             QRegularExpression::MultilineOption)))
                   << field << "\n"
                   << info.toStdString();
             EXPECT_TRUE(info.contains(QStringLiteral("lease, 2024"))) << "keywords not chosen";
             const QString xmp = runOutside(QStringLiteral("pdfinfo"),
                                            {QStringLiteral("-meta"), QStringLiteral("%1")}, path)
                                     .output;
             EXPECT_FALSE(xmp.contains(QStringLiteral("xmpmeta"))) << xmp.toStdString();
           }});
  rows.push_back({.name = "sanitize",
                  .tool = ToolID::sanitize,
                  .document = [](ToolRunTest&) { return scriptedPdf(); },
                  .press = pressButton("sanitize.cta"),
                  .check =
                      [](const QString& path, ToolRun&) {
                        const QString objects = qdfOf(path);
                        // Comes first and stops the check: were qpdf to give no output, all the
                        // searches for absent names below would succeed on an empty string.
                        ASSERT_TRUE(objects.contains(QStringLiteral("/Type /Page")));
                        EXPECT_FALSE(objects.contains(QStringLiteral("/JavaScript")));
                        EXPECT_FALSE(objects.contains(QStringLiteral("/JS")));
                        EXPECT_FALSE(objects.contains(QStringLiteral("/OpenAction")));
                        EXPECT_FALSE(objects.contains(QStringLiteral("/AA")));
                        const QString text =
                            runOutside(QStringLiteral("pdftotext"),
                                       {QStringLiteral("%1"), QStringLiteral("-")}, path)
                                .output;
                        EXPECT_TRUE(text.contains(QStringLiteral("contract")));
                      }});
  rows.push_back({.name = "removeAnnotations",
                  .tool = ToolID::removeAnnotations,
                  .document =
                      [](ToolRunTest&) {
                        return annotatedPdf({"Text", "Highlight", "Link"});
                      },
                  .prepare =
                      [](ToolRun& run) {
                        // Notes and links go, the highlight stays.
                        run.click(run.find<tessary::CheckboxRow>(L("removeAnnotations.marks", 1)));
                        // The two clicks work in opposite directions: marks start ticked and are
                        // switched off, links start unticked and are switched on. Notes need no
                        // click. The labels contain the count, so these rows are found under this
                        // text once the annotations have been counted.
                        run.click(run.find<tessary::CheckboxRow>(L("removeAnnotations.links", 1)));
                      },
                  .press = pressButton("removeAnnotations.cta"),
                  .check =
                      [](const QString& path, ToolRun&) {
                        const QString objects = qdfOf(path);
                        // Counting exactly 1 shows that the highlight was neither removed nor
                        // duplicated.
                        EXPECT_EQ(objects.count(QStringLiteral("/Subtype /Highlight")), 1);
                        EXPECT_EQ(objects.count(QStringLiteral("/Subtype /Text")), 0);
                        EXPECT_EQ(objects.count(QStringLiteral("/Subtype /Link")), 0);
                      }});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Inspect, ToolRunTest, ::testing::ValuesIn(inspectRuns()), toolRunName);

}  // namespace
}  // namespace doctest
