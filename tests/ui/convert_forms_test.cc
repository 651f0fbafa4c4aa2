// The convert tools' forms: images to PDF, PDF to images and extract text, each from its button
// to what it makes, and their rows of the tool table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Tools/Forms/ExtractTextForm.h"
#include "Tools/Forms/ImagesToPdfForm.h"
#include "Tools/Forms/PdfToImagesForm.h"
#include "Tools/OptionForm.h"
#include "document/model_support.h"
#include "support/image_fixtures.h"
#include "support/pdf_builder.h"
#include "ui/tool_run_support.h"

namespace doctest {
namespace {

using tessary::ExtractTextForm;
using tessary::ImagesToPdfForm;
using tessary::L;
using tessary::PdfToImagesForm;
using tessary::ToolID;

// The assertion is fatal only inside this helper: on a null widget it records the failure and
// returns before the click, and the calling test goes on with its next line.
void click(QWidget* widget) {
  ASSERT_TRUE(widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Two images of different kinds and sizes: a PNG chart and a JPEG photo.
QStringList writeImages(const std::function<QString(const QString&, std::string)>& put) {
  // The braces are evaluated left to right, so chart.png is written first and the returned paths
  // keep that order. The caller passes in how to write, because the table's rows and the form
  // tests reach their folder in different ways.
  return {put(QStringLiteral("chart.png"), fixture::png(fixture::diagram(40, 30, 3))),
          put(QStringLiteral("photo.jpg"), fixture::jpeg(fixture::photo(50, 20, 3)))};
}

// Output that is not a number turns into 0, so a qpdf that fails shows up as a wrong page count.
int pagesByQpdf(const QString& path) {
  return runOutside(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), QStringLiteral("%1")},
                    path)
      .output.trimmed()
      .toInt();
}

// `identify`'s "FORMAT WIDTHxHEIGHT" of an image file; it decodes the whole file to say it.
QString identified(const QString& path) {
  // `%m`, `%w` and `%h` are identify's own escapes for format, width and height. With
  // -regard-warnings a file that merely draws a warning counts as unreadable too.
  const Outside out = runOutside(QStringLiteral("identify"),
                                 {QStringLiteral("-regard-warnings"), QStringLiteral("-format"),
                                  QStringLiteral("%m %wx%h"), QStringLiteral("%1")},
                                 path);
  // The prefix can never equal an expected "PNG 417x625", so a failed run fails the comparison and
  // prints what the tool said.
  return out.exitCode == 0 ? out.output.trimmed() : QStringLiteral("unreadable: ") + out.output;
}

// Two text extractors break lines and space words differently; with all white space gone only the
// characters and their order are compared: "page 3" becomes "page3".
QString squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// Page 1 blank, page 2 with words.
std::string blankThenWordsPdf() {
  // The references count on the objects being numbered from 1 in the order listed: pages 3 and 4,
  // content 5, font 6. Putting one in between means renumbering every reference after it. Page 3
  // is blank because it has no /Contents.
  return fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources << /Font << /F1 6 0 R "
       ">> >> /Contents 5 0 R >>",
       fixture::stream("", "BT /F1 18 Tf 20 150 Td (only words) Tj ET"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
}

// Page 1 with `lines` lines of small text, far more than the box takes in one piece; page 2
// with a few words.
std::string longTextPdf(int lines) {
  std::string content = "BT /F1 3 Tf 4 TL 10 790 Td\n";
  // The number makes every line different, so pieces put together in the wrong order change the
  // text as surely as a lost one.
  for (int line = 0; line < lines; ++line)
    content += "(line " + std::to_string(line) + " of the long text that goes on and on) '\n";
  content += "ET";
  // Both pages share font 7; contents 5 and 6 belong to the first and second page, again by
  // position in this list.
  return fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Resources << /Font << /F1 7 0 R "
       ">> >> /Contents 5 0 R >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Resources << /Font << /F1 7 0 R "
       ">> >> /Contents 6 0 R >>",
       fixture::stream("", content),
       fixture::stream("", "BT /F1 18 Tf 20 150 Td (few words) Tj ET"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
}

// ---- the table's rows ----

std::vector<ToolRunCase> convertRuns() {
  std::vector<ToolRunCase> rows;
  rows.push_back(
      {.name = "imagesToPdfAppends",
       .tool = ToolID::imagesToPdf,
       .prepare =
           [](ToolRun& run) {
             // The inner lambda may capture `run` by reference because writeImages calls it at
             // once and keeps nothing.
             run.test->pickedFiles = writeImages([&](const QString& name, std::string bytes) {
               return run.test->write(name, bytes);
             });
           },
       .check = [](const QString& path,
                   ToolRun&) { EXPECT_EQ(pagesByQpdf(path), 5) << "three pages and two images"; }});
  // The expected size comes from 72 points to the inch: 200 * 150 / 72 = 416.7, rounded to 417,
  // and 300 * 150 / 72 = 625 exactly.
  rows.push_back(
      {.name = "pdfToImages",
       .tool = ToolID::pdfToImages,
       .prepare =
           [](ToolRun& run) {
             const QString folder = run.test->outputPath(QStringLiteral("written"));
             // A failure here leaves only this lambda, with no folder set for the run.
             ASSERT_TRUE(QDir().mkpath(folder));
             run.test->pickedFolder = folder;
           },
       .result = ToolRunCase::Result::writtenFile,
       .check =
           [](const QString& folder, ToolRun&) {
             const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
             // The whole listing is compared, so a page too many or a leftover file fails as well
             // as a missing one.
             EXPECT_EQ(files, QStringList({"input-p1.png", "input-p2.png", "input-p3.png"}));
             // 200 by 300 points at 150 dots per inch.
             for (const QString& file : files)
               EXPECT_EQ(identified(QDir(folder).filePath(file)), "PNG 417x625")
                   << file.toStdString();
           },
       .notPdf = true});
  // This row has its own press step because the file takes two clicks: the first extracts the text
  // into the form, the second saves it.
  rows.push_back(
      {.name = "extractText",
       .tool = ToolID::extractText,
       .press =
           [](ToolRun& run) {
             auto* form = qobject_cast<ExtractTextForm*>(run.form);
             ASSERT_TRUE(form);
             run.click(form->runButton());
             // The save button shows only once there is text, so the extraction has to finish
             // before the button is looked for.
             run.settle();
             const QString path = run.test->outputPath(QStringLiteral("written"));
             // The path is captured by value, since the answer is called after this step's locals
             // may be gone. It has no extension on purpose: the check below looks for the one
             // added to it.
             run.test->saveAnswer = [path](const QString&) { return std::optional<QString>(path); };
             ASSERT_TRUE(form->saveButton()->isVisible());
             run.click(form->saveButton());
           },
       .result = ToolRunCase::Result::writtenFile,
       .check =
           [](const QString& path, ToolRun& run) {
             EXPECT_EQ(run.test->savePanels, QStringList({"input.txt"}));
             const QString input = run.test->outputPath(QStringLiteral("input.pdf"));
             // The lone `-` makes pdftotext write to its standard output, so the comparison needs
             // no second file.
             const QString outside = runOutside(QStringLiteral("pdftotext"),
                                                {QStringLiteral("%1"), QStringLiteral("-")}, input)
                                         .output;
             // The save panel completed the name with the text file's extension.
             EXPECT_TRUE(path.endsWith(QStringLiteral("written.txt"))) << path.toStdString();
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             const QString saved = QString::fromUtf8(file.readAll());
             // Two empty texts would also be equal; finding the last page's words first shows that
             // there is something to compare.
             EXPECT_TRUE(saved.contains(QLatin1String("page 3")));
             EXPECT_EQ(squeezed(saved), squeezed(outside));
           },
       .notPdf = true});
  return rows;
}

// The table is built while tests are being registered, before any of them runs, so its rows hold
// functions that are handed the running test through ToolRun.
INSTANTIATE_TEST_SUITE_P(Convert, ToolRunTest, ::testing::ValuesIn(convertRuns()), toolRunName);

// ---- the forms ----

class ConvertFormTest : public EnglishModelTest {
 protected:
  QStringList images() {
    return writeImages(
        [this](const QString& name, std::string bytes) { return write(name, std::move(bytes)); });
  }
};

TEST_F(ConvertFormTest, ImagesMakeANewDocumentOnlyAfterTheUnsavedQuestionAndNeverUnasked) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("three.pdf"), fixture::pages_pdf(3)));
  ImagesToPdfForm form(&doc);
  form.show();
  EXPECT_TRUE(form.modeChoice()->isVisible());
  EXPECT_EQ(form.runButton()->shownTitle(), L("imagesToPdf.action.append"));
  EXPECT_EQ(form.runButton()->accessibleDescription(), L("imagesToPdf.hint.append"));

  click(form.modeChoice()->segment(1));
  EXPECT_EQ(form.mode(), ImagesToPdfForm::Mode::newDocument);
  EXPECT_EQ(form.runButton()->shownTitle(), L("imagesToPdf.action.new"));
  EXPECT_EQ(form.runButton()->accessibleDescription(), L("imagesToPdf.hint.new"));

  // Nothing chosen: nothing happens, not even the question.
  doc.runRotate(90);
  settle();
  ASSERT_TRUE(doc.isModified());
  // A copy of the bytes, not the pointer: the document may hold other bytes by the time they are
  // compared.
  const EngineBytes rotated = *doc.pdfData();
  // No files have been picked yet, so this run ends at the file panel. The document is already
  // modified, which shows that the question comes after the files and not before.
  click(form.runButton());
  settle();
  EXPECT_TRUE(alerts.isEmpty());

  // Chosen, then asked; cancelled: the document stays as it was.
  pickedFiles = images();
  // Answer 3 cancels and answer 2, further down, goes on without saving.
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{3, {}}; };
  click(form.runButton());
  settle();
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_TRUE(*doc.pdfData() == rotated);

  // Not saved: the images are the tab's document now.
  answer = [](const tessary::platform::Alert&) { return tessary::platform::AlertAnswer{2, {}}; };
  click(form.runButton());
  settle();
  // The alerts add up over the test: one from the cancelled run and one from this run.
  EXPECT_EQ(alerts.size(), 2);
  // Two pages are the two images alone; had they been appended to the three pages there would be
  // five.
  EXPECT_EQ(pageCountOf(*doc.pdfData()), 2);
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(L("PDF creado a partir de las imágenes.")));
}

TEST_F(ConvertFormTest, AnImageThatCannotBeReadFailsTheWholeRunInsteadOfBeingLeftOut) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("three.pdf"), fixture::pages_pdf(3)));
  const EngineBytes before = *doc.pdfData();
  ImagesToPdfForm form(&doc);
  form.show();
  pickedFiles = images();
  // The missing file goes between the two good ones, so the run has a readable image both before
  // and after the failure. Neither may leave a trace: the bytes stay equal and there is no undo
  // step.
  pickedFiles.insert(1, folder.filePath(QStringLiteral("gone.png")));
  click(form.runButton());
  settle();
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_TRUE(*doc.pdfData() == before);
  EXPECT_FALSE(doc.canUndo());
}

TEST_F(ConvertFormTest, WithoutADocumentImagesAlwaysMakeOneAndTheModeIsNotOffered) {
  DocumentModel empty;
  ImagesToPdfForm form(&empty);
  form.show();
  EXPECT_FALSE(form.modeChoice()->isVisible());
  EXPECT_EQ(form.runButton()->shownTitle(), L("imagesToPdf.action.new"));
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  pickedFiles = images();
  click(form.runButton());
  settle();
  // There was no document whose changes could be lost, so nothing was asked.
  EXPECT_TRUE(alerts.isEmpty());
  ASSERT_TRUE(empty.pdfData());
  EXPECT_EQ(pageCountOf(*empty.pdfData()), 2);
  // Now there is one to append to.
  EXPECT_TRUE(form.modeChoice()->isVisible());
  EXPECT_EQ(form.runButton()->shownTitle(), L("imagesToPdf.action.append"));
  // findChildren counts hidden children too, so this shows that one button changes its title,
  // rather than two taking turns.
  EXPECT_EQ(form.findChildren<tessary::PrimaryActionButton*>().size(), 1);
}

TEST_F(ConvertFormTest, PagesExportAsChosenAndTheResolutionStepsWithinItsRange) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("three.pdf"), fixture::pages_pdf(3)));
  PdfToImagesForm form(&doc);
  form.show();
  tessary::Stepper* dpi = form.resolutionStepper();
  EXPECT_EQ(dpi->value(), 150);
  EXPECT_EQ(dpi->label()->text(), L("pdfToImages.resolutionStepper", 150));
  dpi->setFocus();
  // More presses than the range holds: 150 + 30 * 6 would be 330, so the value stops at 300.
  for (int press = 0; press < 30; ++press) QTest::keyClick(dpi, Qt::Key_Right);
  EXPECT_EQ(dpi->value(), 300);
  // 300 - 13 * 6 = 222 pins the step at 6 and shows that the presses beyond the limit were not
  // stored up.
  for (int press = 0; press < 13; ++press) QTest::keyClick(dpi, Qt::Key_Left);
  EXPECT_EQ(dpi->value(), 222);
  // From 222 it takes 25 clicks to reach 72; the remaining five land on a disabled button and
  // change nothing.
  for (int press = 0; press < 30; ++press) click(dpi->minusButton());
  EXPECT_EQ(dpi->value(), 72);
  EXPECT_FALSE(dpi->minusButton()->isEnabled());

  click(form.formatChoice()->segment(1));
  EXPECT_EQ(form.format(), 1);
  // The selection counts pages from 0, while file names count from 1: page index 1 becomes
  // "three-p2". The name carries the page's place in the document, not in the selection.
  doc.setSelection({1});
  const QString out = folder.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  pickedFolder = out;
  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({"three-p2.jpg"}));
  // 72 dots per inch: a pixel a point.
  EXPECT_EQ(identified(QDir(out).filePath(QStringLiteral("three-p2.jpg"))), "JPEG 200x300");

  DocumentModel empty;
  PdfToImagesForm idle(&empty);
  EXPECT_TRUE(idle.runButton()->isDisabledByCaller());
}

// The note tells where the images go, and follows the output setting while the form is shown.
TEST_F(ConvertFormTest, PageImagesGoToTheFixedOutputFolderAndTheNoteSaysSo) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("two.pdf"), fixture::pages_pdf(2)));
  PdfToImagesForm form(&doc);
  form.show();
  EXPECT_EQ(form.note()->text(), L("Se te pedirá elegir una carpeta de destino."));

  const QString out = folder.filePath(QStringLiteral("Fixed <b>images</b>"));
  ASSERT_TRUE(QDir().mkpath(out));
  tessary::AppPreferences::shared().chooseFixedOutputFolder(out);
  EXPECT_EQ(form.note()->text(), L("pdfToImages.savedInFolder", QDir(out).dirName()));
  // As plain text, a folder name with < or > in it is shown literally instead of being read as
  // markup.
  EXPECT_EQ(form.note()->textFormat(), Qt::PlainText);
  click(form.runButton());
  settle();
  ASSERT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success)
      << doc.statusMessage().text().toStdString();
  EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({"two-p1.png", "two-p2.png"}))
      << "no folder was asked for";

  // A fixed folder that has gone away is asked for again, and the note says so.
  ASSERT_TRUE(QDir(out).removeRecursively());
  // Deleting the folder changes no setting, so the mode is switched away and back to have the note
  // worked out again.
  tessary::AppPreferences::shared().setOutputMode(tessary::AppPreferences::OutputMode::alwaysAsk);
  tessary::AppPreferences::shared().setOutputMode(tessary::AppPreferences::OutputMode::fixedFolder);
  EXPECT_EQ(form.note()->text(), L("Se te pedirá elegir una carpeta de destino."));
}

TEST_F(ConvertFormTest, TextShowsForTheSelectedPagesAndAnEmptyTextHidesTheBox) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("mixed.pdf"), blankThenWordsPdf()));
  ExtractTextForm form(&doc);
  form.show();
  EXPECT_FALSE(form.textBox()->isVisible());
  EXPECT_FALSE(form.saveButton()->isVisible());

  click(form.runButton());
  // While it runs the button stays pressed down, whatever the status says.
  EXPECT_TRUE(form.isRunning());
  EXPECT_TRUE(form.runButton()->isDisabledByCaller());
  settle();
  EXPECT_FALSE(form.isRunning());
  EXPECT_FALSE(form.runButton()->isDisabledByCaller());
  EXPECT_TRUE(form.textBox()->isVisible());
  EXPECT_TRUE(form.saveButton()->isVisible());
  // Nothing is selected, so every page is read; the words are on the second.
  EXPECT_TRUE(form.textBox()->toPlainText().contains(QLatin1String("only words")));
  EXPECT_TRUE(form.textBox()->isReadOnly());
  EXPECT_EQ(doc.statusMessage().kind(), ToolRunState::Kind::success);

  // The blank page alone: nothing to show or save, and the earlier text goes.
  doc.setSelection({0});
  click(form.runButton());
  settle();
  // Finding no text counts as a success with 0, not as a failure.
  EXPECT_EQ(doc.statusMessage(), ToolRunState::success(L("doc.extractText.success", 0)));
  EXPECT_TRUE(form.extractedText().isEmpty());
  EXPECT_FALSE(form.textBox()->isVisible());
  EXPECT_FALSE(form.saveButton()->isVisible());
}

TEST_F(ConvertFormTest, SavedTextIsTheShownTextInUtf8UnderTheDocumentsName) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("informe.pdf"), fixture::pages_pdf(2)));
  ExtractTextForm form(&doc);
  form.show();
  click(form.runButton());
  settle();
  // The chosen name differs from the suggested "informe.txt", so the suggestion and the place
  // actually written are checked apart.
  const QString path = folder.filePath(QStringLiteral("chosen.txt"));
  saveAnswer = [path](const QString&) { return std::optional<QString>(path); };
  click(form.saveButton());
  settle();
  EXPECT_EQ(savePanels, QStringList({"informe.txt"}));
  // Compared exactly, white space included, unlike the check against pdftotext.
  EXPECT_EQ(QString::fromUtf8(read(path)), form.extractedText());
  // A cancelled panel writes nothing and says nothing.
  const ToolRunState before = doc.statusMessage();
  // With no answer set the panel counts as cancelled.
  saveAnswer = {};
  click(form.saveButton());
  settle();
  EXPECT_EQ(doc.statusMessage(), before);
  EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ConvertFormTest, ALongTextFillsTheBoxWholeWithNothingLostOrTwiceAtItsPieces) {
  DocumentModel doc;
  open(doc, write(QStringLiteral("long.pdf"), longTextPdf(4500)));
  ExtractTextForm form(&doc);
  form.show();
  auto fill = [] {
    // The box takes its later pieces from the event loop, after settle() has returned. The number
    // of turns is fixed, so a much longer text or smaller pieces would need more of them.
    for (int turn = 0; turn < 100; ++turn) QCoreApplication::processEvents();
  };
  click(form.runButton());
  settle();
  // More than three pieces, so that there are several joins at which text could be lost or
  // repeated.
  ASSERT_GT(form.extractedText().size(), 3 * ExtractTextForm::kChunk);
  EXPECT_LT(form.textBox()->toPlainText().size(), form.extractedText().size())
      << "the first piece shows before the rest";
  fill();
  EXPECT_EQ(form.textBox()->toPlainText(), form.extractedText());

  // Another long text while the box still fills with the first: only the new one is shown,
  // without pieces of the first among it.
  const QString everything = form.extractedText();
  // These words stand only on page 2, which makes them the mark of the first text once page 1
  // alone is selected.
  ASSERT_TRUE(everything.contains(QLatin1String("few words")));
  click(form.runButton());
  settle();
  // Shows that the box is still filling when the next run starts; without that the test would
  // prove nothing about leftover pieces.
  ASSERT_LT(form.textBox()->toPlainText().size(), form.extractedText().size());
  doc.setSelection({0});
  click(form.runButton());
  settle();
  fill();
  EXPECT_FALSE(form.extractedText().contains(QLatin1String("few words")));
  // The second text is long as well, so it too arrives in pieces that leftovers of the first could
  // get between.
  EXPECT_GT(form.extractedText().size(), 3 * ExtractTextForm::kChunk);
  EXPECT_EQ(form.textBox()->toPlainText(), form.extractedText());
}

}  // namespace
}  // namespace doctest
