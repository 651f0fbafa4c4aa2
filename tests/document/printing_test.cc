// Printing: the chosen pages go out as PDF with the edits made on screen, turned to the paper.
#include <QApplication>
#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>

#include "Localization/L10n.h"
#include "Platform/PrintSystem.h"
#include "model_support.h"
#include "support/pdf_builder.h"
#include "support/render.h"

namespace doctest {
namespace {

using tessary::L;
using tessary::PdfCoreBridge;
using tessary::platform::PrintJob;
using tessary::platform::PrintSystem;

// Returns what the program wrote to standard output. A program that cannot start or takes over 30
// seconds fails the test but still returns, so the caller's own comparison is reported as well.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages of the given media box sizes and turns, each drawing "page N".
EngineBytes turnedPages(const std::vector<std::tuple<int, int, int>>& pages) {
  // Objects are numbered from 1 in list order: 1 is the catalog, 2 the page tree, 3 the font.
  // Object 2 starts as an empty string to hold its number until the kids are known.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (size_t i = 0; i < pages.size(); ++i) {
    const auto [width, height, rotate] = pages[i];
    // Each page takes two numbers, its dictionary and then its content stream: the first page is 4
    // with content 5, the second 6 with content 7. The two push_back calls must keep this order.
    const size_t page = 4 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "] /Rotate " + std::to_string(rotate) +
                      " /Contents " + std::to_string(page + 1) +
                      " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
    objects.push_back(
        fixture::stream("", "BT /F1 24 Tf 20 20 Td (page " + std::to_string(i + 1) + ") Tj ET"));
  }
  // Index 1 of the list is object 2, filled in now that every page has its number.
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  return bytesOf(fixture::build_pdf(objects));
}

TEST(PrintableBytes, ChosenPagesTurnToThePaperAndBackFromTheirFilesTurn) {
  // Portrait, wide, and two portrait sheets the file shows wide (turned either way).
  const EngineBytes pdf =
      turnedPages({{200, 300, 0}, {300, 200, 0}, {200, 300, 90}, {200, 300, 270}});
  struct Case {
    std::optional<bool> landscapePaper;
    std::vector<int> rotations;
  };
  // On portrait paper the wide second page is turned by 90, and the last two lose the turn that
  // made them wide. On landscape paper only the first page is turned. With no paper given, each
  // page keeps the file's own turn.
  for (const Case& c : {Case{false, {0, 90, 0, 0}}, Case{true, {90, 0, 90, 270}},
                        Case{std::nullopt, {0, 0, 90, 270}}}) {
    SCOPED_TRACE(c.landscapePaper ? int(*c.landscapePaper) : -1);
    const EngineBytes printable =
        DocumentModel::printableBytes(pdf, {0, 1, 2, 3}, c.landscapePaper);
    for (int page = 0; page < 4; ++page) {
      // The modulo lets a full turn of 360 count as 0.
      EXPECT_EQ(rotationOf(printable, page) % 360, c.rotations[size_t(page)]) << page;
    }
  }

  // A range keeps its pages in order, gaps included.
  const EngineBytes some = DocumentModel::printableBytes(pdf, {1, 3}, std::nullopt);
  ASSERT_EQ(pageCountOf(some), 2);
  EXPECT_EQ(pageLabelOf(some, 0), "page 2");
  EXPECT_EQ(pageLabelOf(some, 1), "page 4");
  // Neighbouring pages are tested apart from the gap above, so that a run and a selection with
  // holes are both covered.
  const EngineBytes run = DocumentModel::printableBytes(pdf, {1, 2}, std::nullopt);
  ASSERT_EQ(pageCountOf(run), 2);
  EXPECT_EQ(pageLabelOf(run, 1), "page 3");
  // An empty selection throws, so a caller must have at least one page.
  EXPECT_THROW(DocumentModel::printableBytes(pdf, {}, std::nullopt), std::exception);
}

TEST(PrintJob, TheDialogsChoicesBecomeSpoolerOptionsAndPages) {
  QPrinter printer;
  printer.setCopyCount(3);
  printer.setCollateCopies(false);
  printer.setColorMode(QPrinter::GrayScale);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPrintRange(QPrinter::PageRange);
  QPageRanges ranges;
  ranges.addRange(2, 3);
  ranges.addPage(7);
  ranges.addRange(9, 40);  // past the end: cut to the document
  printer.setPageRanges(ranges);
  const PrintJob job = PrintJob::from(printer, 10);
  EXPECT_TRUE(job.landscape);
  // The dialog counts from 1 and the job from 0: 2-3 gives 1 and 2, 7 gives 6, and 9-40 is cut at
  // ten pages to 8 and 9.
  EXPECT_EQ(job.pages(10), (std::vector<int>{1, 2, 6, 8, 9}));
  // Returns the first value under the key, or an empty string if the key is absent, so an empty
  // result does not tell the two apart.
  const auto option = [&job](const char* name) {
    for (const auto& [key, value] : job.options) {
      if (key == name) return value;
    }
    return QString();
  };
  EXPECT_EQ(option("copies"), "3");
  EXPECT_EQ(option("multiple-document-handling"), "separate-documents-uncollated-copies");
  EXPECT_EQ(option("print-color-mode"), "monochrome");
  EXPECT_EQ(option("media"), "A4");
  EXPECT_EQ(option("fit-to-page"), "true");
  // The range is carried by pages(), and the spooler gets none. A range applied again to a file
  // that holds only the chosen pages would pick the wrong ones.
  EXPECT_EQ(option("page-ranges"), "");

  printer.setPrintRange(QPrinter::AllPages);
  EXPECT_EQ(PrintJob::from(printer, 3).pages(3), (std::vector<int>{0, 1, 2}));
}

TEST(PrintSystem, AQueueThatIsNotThereIsAFailureWithTheSpoolersReason) {
  PrintJob job;
  job.printer = "no-such-queue";
  // The optional holds the reason for a failure; an empty optional would mean that the job was
  // accepted.
  const std::optional<QString> failure = PrintSystem::submit(job, bytesOf(fixture::pages_pdf(1)));
  ASSERT_TRUE(failure);
  EXPECT_FALSE(failure->isEmpty());
}

class Printing : public ModelTest {
 protected:
  // Prints to a PDF file and waits for the result. `from` and `to` count from 1, and `from` 0
  // leaves the printer's default range. The return value is empty if the callback never ran.
  std::optional<bool> printTo(DocumentModel& model, const QString& path, int from = 0, int to = 0) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setPageRanges(QPageRanges::fromString(QStringLiteral("%1-%2").arg(from).arg(to)));
    }
    std::optional<bool> outcome;
    model.print(printer, [&outcome](bool ok) { outcome = ok; });
    // The callback writes to the local `outcome` by reference, so the background work has to
    // finish before this function returns.
    settle();
    return outcome;
  }
};

TEST_F(Printing, AFileGetsTheChosenPagesAsTextWithTheUnsavedEdits) {
  // The bridge counts pages from 1 here: {3} turns page 3, which is the second page printed below
  // and must come out with 90. The note, on index 1, belongs to page 2, the first one printed.
  const EngineBytes turned = PdfCoreBridge::rotate(bytesOf(fixture::pages_pdf(4)), 90, {3});
  DocumentModel model;
  open(model, write("doc.pdf", stringOf(turned)));
  model.addNoteAnnotation("unsaved", {50, 100}, model.pdfDocument()->page(1));

  const QString path = folder.filePath("printed.pdf");
  ASSERT_EQ(printTo(model, path, 2, 3), true);
  const EngineBytes printed = bytesOf(read(path).toStdString());
  ASSERT_EQ(pageCountOf(printed), 2);
  EXPECT_EQ(annotationCountOf(printed, 0), 1);
  EXPECT_EQ(rotationOf(printed, 1), 90);  // as the view shows it
  // Text and fonts, not pictures of them.
  EXPECT_EQ(run("pdftotext", {path, "-"}).simplified(), "page 2 page 3");
  EXPECT_TRUE(run("pdffonts", {path}).contains("Helvetica"));
  // pdfimages -list prints two heading lines even when there are no images, so more than two line
  // ends would mean that a page holds a picture.
  EXPECT_TRUE(run("pdfimages", {"-list", path}).count('\n') <= 2);
  // Printing includes the unsaved note but does not count as saving it.
  EXPECT_TRUE(model.isModified());
}

TEST_F(Printing, ADocumentTheEngineRefusesPrintsAsPageImages) {
  // The prompt is answered so that the document opens for viewing; the engine still gets encrypted
  // bytes, and the pages have to reach the printer another way.
  answerPasswords({"user"});
  DocumentModel model;
  open(model, writeEncrypted("locked.pdf", 3));
  const QString path = folder.filePath("printed.pdf");
  ASSERT_EQ(printTo(model, path, 2, 3), true);
  EXPECT_EQ(pageCountOf(bytesOf(read(path).toStdString())), 2);
}

TEST_F(Printing, AFileThatCannotBeWrittenIsAFailureAndNothingIsLeft) {
  DocumentModel model;
  open(model, write("doc.pdf", fixture::pages_pdf(2)));
  // The folder "missing" is never created, so the output file cannot be opened for writing.
  const QString path = folder.filePath("missing/printed.pdf");
  EXPECT_EQ(printTo(model, path), false);
  EXPECT_EQ(model.statusMessage().kind(), ToolRunState::Kind::failure);
  EXPECT_FALSE(QFile::exists(path));
}

// Ink whose appearance names nothing and a note without one, in a file never edited: the
// printed file carries the look the view gives them, which Poppler then draws.
TEST_F(Printing, InkAndNotesWithoutAnAppearancePrintAsTheViewShowsThem) {
  DocumentModel model;
  // The two dictionaries become objects 4 and 5, the ones /Annots names. The ink's /AP points to
  // object 99, which the file does not have, and the text note has no /AP at all.
  open(model, write("ink.pdf", fixture::one_page_pdf(
                                   "/MediaBox [0 0 300 300] /Annots [4 0 R 5 0 R]",
                                   {"<< /Type /Annot /Subtype /Ink /F 4 /Rect [20 20 140 140]"
                                    " /C [0 0 1] /Border [0 0 3] /AP << /N 99 0 R >>"
                                    " /InkList [[30 30 130 130]] >>",
                                    "<< /Type /Annot /Subtype /Text /F 4 /Rect [200 200 240 240]"
                                    " /C [1 0 0] /Name /Key /Contents (note) >>"})));
  const QString path = folder.filePath("printed.pdf");
  ASSERT_EQ(printTo(model, path), true);
  const std::string printed = read(path).toStdString();
  const fixture::Raster page = fixture::render(printed, 1, fixture::Renderer::poppler);
  // The ink runs straight from (30, 30) to (130, 130), so (80, 80) is its midpoint and well inside
  // the 3-point stroke.
  EXPECT_EQ(page.at(80, 80), fixture::kBlue) << "the ink";
  // The key the note names: its shaft in the note's colour, the hole in its bow.
  EXPECT_EQ(page.at(231, 220), fixture::kRed) << "the note's key";
  EXPECT_EQ(page.at(210, 220), fixture::kWhite) << "and the hole in its bow";
  EXPECT_EQ(page.at(220, 205), fixture::kWhite) << "drawn as a key, not a sheet";
  // The view draws the same note.
  const QImage shown = model.pdfDocument()->page(0)->render(1.0, QRect(0, 0, 300, 300));
  // The raster helper takes y from the bottom of the page as PDF does, while QImage counts rows
  // from the top. On a 300-point page at scale 1, y 220 is therefore row 80.
  EXPECT_EQ(shown.pixelColor(231, 300 - 220), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(210, 300 - 220), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(220, 300 - 205), QColor(Qt::white));
  EXPECT_FALSE(model.isModified()) << "printing changed nothing in the document";
}

// Cancelled while the pages are being made ready: nothing is printed and no file is written.
TEST_F(Printing, CancellingDuringTheProgressStopsAndWritesNothing) {
  DocumentModel model;
  // The document is long so that print() returns with pages still to prepare, which leaves a
  // progress dialog to cancel. With a few pages the work might be over before the click.
  open(model, write("long.pdf", fixture::pages_pdf(400)));
  const QString path = folder.filePath("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-390")));
  std::optional<bool> outcome;
  model.print(printer, [&outcome](bool ok) { outcome = ok; });
  QProgressDialog* progress = nullptr;
  // The model does not hand out its dialog, so it is looked up among the application's top-level
  // windows. There must be no settle() before this, or the work would already be finished.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<QProgressDialog*>(widget)) progress = found;
  ASSERT_NE(progress, nullptr);
  // Its Cancel button, as the user presses it.
  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  settle();
  // The callback has to run after a cancel too, with false; a caller waiting for it would
  // otherwise never go on.
  ASSERT_TRUE(outcome.has_value());
  EXPECT_FALSE(*outcome);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_NE(model.statusMessage().kind(), ToolRunState::Kind::failure) << "a choice, not a fault";
}

}  // namespace
}  // namespace doctest
