#include <gtest/gtest.h>
#include <tessary/pdfium.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <thread>

#include "Platform/PdfDocumentState.h"
#include "platform_support.h"
#include "support/pdf_builder.h"

using tessary::EngineBytes;
using tessary::platform::PageBox;
using tessary::platform::PdfDocument;
using namespace platform_test;

namespace {

// A page of 200 x 300 points, cropped by 10 and 20, with a red block at (20, 30)-(60, 50).
std::string blockPage(int rotation) {
  return fixture::one_page_pdf("/MediaBox [0 0 200 300] /CropBox [10 20 190 280] /Rotate " +
                                   std::to_string(rotation) + " /Contents 4 0 R",
                               {fixture::stream("", "1 0 0 rg 20 30 40 20 re f")});
}

bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool isWhite(QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240; }

}  // namespace

TEST(PdfDocumentTest, OpensOnlyDocuments) {
  setUp();
  EXPECT_EQ(PdfDocument::open(EngineBytes()), nullptr);
  EXPECT_EQ(open("not a pdf at all"), nullptr);
  auto document = open(fixture::pages_pdf(3));
  ASSERT_TRUE(document);
  EXPECT_FALSE(document->isLocked());
  EXPECT_FALSE(document->isEncrypted());
  EXPECT_EQ(document->pageCount(), 3);
  EXPECT_EQ(document->page(3), nullptr);
  EXPECT_EQ(document->page(-1), nullptr);
  EXPECT_EQ(document->page(1)->label(), "2");
}

// The displayed page, its boxes and the mapping to the screen agree with what PDFium draws.
TEST(PdfDocumentTest, RotatedCroppedPagesDrawWhereTheMappingSays) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    auto document = open(blockPage(rotation));
    ASSERT_TRUE(document);
    QSizeF shown = rotation % 180 ? QSizeF(260, 180) : QSizeF(180, 260);
    EXPECT_EQ(document->displayedPageSizes(), QList<QSizeF>{shown});
    auto page = document->page(0);
    EXPECT_EQ(page->rotation(), rotation);
    EXPECT_EQ(page->bounds(PageBox::media), QRectF(0, 0, 200, 300));
    EXPECT_EQ(page->bounds(PageBox::crop), QRectF(10, 20, 180, 260));
    EXPECT_EQ(page->displayedSize(), shown);

    const double scale = 2;
    QImage image = page->render(scale, QRect(QPoint(0, 0), (shown * scale).toSize()));
    ASSERT_EQ(image.size(), (shown * scale).toSize());
    QPointF inside = page->toDisplay(QPointF(40, 40), scale);
    QPointF outside = page->toDisplay(QPointF(100, 200), scale);
    EXPECT_TRUE(isRed(image.pixel(inside.toPoint())));
    EXPECT_TRUE(isWhite(image.pixel(outside.toPoint())));
    QPointF back = page->fromDisplay(inside, scale);
    EXPECT_NEAR(back.x(), 40, 1e-6);
    EXPECT_NEAR(back.y(), 40, 1e-6);

    // A region is the same pixels as that part of the whole page.
    QRect part(inside.toPoint() - QPoint(5, 5), QSize(10, 10));
    QImage region = page->render(scale, part);
    ASSERT_EQ(region.size(), QSize(10, 10));
    EXPECT_TRUE(isRed(region.pixel(5, 5)));
    EXPECT_EQ(region, image.copy(part));

    QImage thumbnail = page->thumbnail(QSize(90, 90));
    EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 90);
  }
}

// What the crop box leaves out shows in a thumbnail of the media box, in its place.
TEST(PdfDocumentTest, MediaBoxThumbnailShowsWhatTheCropLeavesOut) {
  for (int rotation : {0, 90}) {
    SCOPED_TRACE(rotation);
    auto document =
        open(fixture::one_page_pdf("/MediaBox [0 0 200 300] /CropBox [50 50 200 300] /Rotate " +
                                       std::to_string(rotation) + " /Contents 4 0 R",
                                   {fixture::stream("", "1 0 0 rg 0 0 40 40 re f")}));
    auto page = document->page(0);
    QImage cropped = page->thumbnail(QSize(300, 300));
    QImage whole = page->thumbnail(QSize(300, 300), PageBox::media);
    QSize expected = rotation ? QSize(300, 200) : QSize(200, 300);
    ASSERT_EQ(whole.size(), expected);
    // The block sits at the media box's lower-left corner: bottom left as shown, or top left
    // when turned a quarter clockwise.
    QPoint block = rotation ? QPoint(10, 10) : QPoint(10, 289);
    EXPECT_TRUE(isRed(whole.pixel(block)));
    EXPECT_TRUE(isWhite(whole.pixel(QPoint(expected.width() / 2, expected.height() / 2))));
    int red = 0;
    for (int y = 0; y < cropped.height(); ++y)
      for (int x = 0; x < cropped.width(); ++x) red += isRed(cropped.pixel(x, y));
    EXPECT_EQ(red, 0);
  }
}

// A merge drops the interactive form and keeps the filled-in widgets on their pages: the page and
// its thumbnail still show their values, and without a form the widgets take no input.
TEST(PdfDocumentTest, WidgetsOfADocumentWithoutAFormAreDrawn) {
  setUp();
  const std::string green =
      fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 40 20]", "0 1 0 rg 0 0 40 20 re f");
  for (bool withForm : {true, false}) {
    SCOPED_TRACE(withForm);
    auto document = open(fixture::build_pdf({
        withForm ? "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>"
                 : "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Annots [4 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (typed) /Rect [100 40 140 60] /F 4"
        " /P 3 0 R /AP << /N 5 0 R >> >>",
        green,
    }));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->hasForm(), withForm);
    auto page = document->page(0);
    const QImage image = page->render(1, QRect(0, 0, 200, 100));
    const QRgb field = image.pixel(120, 50);
    EXPECT_TRUE(qGreen(field) > 200 && qRed(field) < 60) << std::hex << field;
    EXPECT_TRUE(isWhite(image.pixel(50, 50)));
    const QImage thumbnail = page->thumbnail(QSize(100, 50));
    const QRgb small = thumbnail.pixel(60, 25);
    EXPECT_TRUE(qGreen(small) > 200 && qRed(small) < 60) << std::hex << small;
  }
}

TEST(PdfDocumentTest, PagesKeepTheirIdentityAcrossRemoval) {
  auto document = open(fixture::pages_pdf(4));
  ASSERT_TRUE(document);
  auto first = document->page(0);
  auto third = document->page(2);
  EXPECT_EQ(document->page(2), third);
  int removals = 0;
  QObject::connect(document.get(), &PdfDocument::pagesRemoved, [&] { ++removals; });
  document->removePage(0);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(document->pageCount(), 3);
  EXPECT_EQ(document->displayedPageSizes().size(), 3);
  EXPECT_EQ(document->page(1), third);
  EXPECT_EQ(third->index(), 1);
  EXPECT_EQ(document->indexOf(*third), 1);
  EXPECT_EQ(first->index(), -1);
  EXPECT_EQ(first->document(), nullptr);
  EXPECT_EQ(document->indexOf(*first), -1);
  EXPECT_TRUE(third->string().contains("page 3"));
  EXPECT_FALSE(first->render(1, QRect(0, 0, 20, 20)).isNull());

  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  auto reopened = open(bytesOf(*saved));
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->pageCount(), 3);
  EXPECT_TRUE(reopened->page(0)->string().contains("page 2"));
  EXPECT_EQ(runOn(bytesOf(*saved), "qpdf", {"--check", "%1"}).exitCode, 0);
}

// A long document opens with the sizes of its first pages; the others follow from the
// background, also when pages are removed meanwhile, and every page object knows its own size.
TEST(PdfDocumentTest, SizesOfALongDocumentArriveBehindItsOpening) {
  for (bool removeWhileReading : {false, true}) {
    SCOPED_TRACE(removeWhileReading);
    auto document = open(longDocumentWithWideEnd(300, 250));
    ASSERT_TRUE(document);
    bool arrived = false;
    QObject::connect(document.get(), &PdfDocument::pageSizesRead, [&] { arrived = true; });
    EXPECT_EQ(document->displayedPageSizes().size(), 300);
    EXPECT_EQ(document->displayedPageSizes().first(), QSizeF(200, 300));
    EXPECT_EQ(document->page(280)->displayedSize(), QSizeF(400, 200));
    int wideFrom = 250;
    if (removeWhileReading) {
      document->removePage(0);
      --wideFrom;
    }
    ASSERT_TRUE(processEventsUntil([&] { return arrived; }));
    const QList<QSizeF> sizes = document->displayedPageSizes();
    ASSERT_EQ(sizes.size(), document->pageCount());
    for (int i = 0; i < sizes.size(); ++i)
      ASSERT_EQ(sizes[i], i < wideFrom ? QSizeF(200, 300) : QSizeF(400, 200)) << i;
  }
}

// Letting go of a long document on the main thread leaves its closing for a moment later.
TEST(PdfDocumentTest, ALongDocumentClosesAMomentAfterItIsReleased) {
  auto document = open(longDocumentWithWideEnd(300, 250));
  ASSERT_TRUE(document);
  ASSERT_TRUE(
      processEventsUntil([&] { return document->displayedPageSizes().last().width() > 300; }));
  EXPECT_FALSE(document->page(10)->render(0.5, QRect(0, 0, 100, 150)).isNull());
  document.reset();
  EXPECT_GT(tessary::pdfium::open_handles(), 0);
  EXPECT_TRUE(processEventsUntil([] { return tessary::pdfium::open_handles() == 0; }));
}

TEST(PdfDocumentTest, UneditedDocumentGivesBackItsOwnBytes) {
  std::string pdf = fixture::pages_pdf(2);
  auto document = open(pdf);
  ASSERT_TRUE(document);
  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->data(), document->sourceBytes().data());  // shared, not copied
}

// The file is read, not mapped: changing it underneath changes nothing we show.
TEST(PdfDocumentTest, FileTruncatedWhileOpenDoesNotReachTheDocument) {
  setUp();
  QTemporaryDir folder;
  QString path = folder.filePath("a.pdf");
  std::string pdf = fixture::pages_pdf(2);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf.data(), qsizetype(pdf.size()));
  file.close();
  auto document = PdfDocument::openFile(path);
  ASSERT_TRUE(document);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(10);
  file.close();
  EXPECT_TRUE(document->page(1)->string().contains("page 2"));
  EXPECT_FALSE(document->page(1)->render(1, QRect(0, 0, 200, 300)).isNull());
  EXPECT_EQ(PdfDocument::openFile(folder.filePath("missing.pdf")), nullptr);
}

TEST(PdfDocumentTest, PasswordUnlocksAndEncryptionSurvivesEdits) {
  std::string pdf = fixture::encrypt(fixture::pages_pdf(3), "user", "owner");
  auto document = open(pdf);
  ASSERT_TRUE(document);
  EXPECT_TRUE(document->isLocked());
  EXPECT_TRUE(document->isEncrypted());
  EXPECT_EQ(document->pageCount(), 0);
  EXPECT_FALSE(document->dataRepresentation());
  EXPECT_FALSE(document->unlock("wrong"));
  EXPECT_TRUE(document->isLocked());
  ASSERT_TRUE(document->unlock("user"));
  EXPECT_FALSE(document->isLocked());
  EXPECT_TRUE(document->isEncrypted());
  ASSERT_EQ(document->pageCount(), 3);
  document->removePage(1);
  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  std::string bytes = bytesOf(*saved);
  for (const char* password : {"user", "owner"}) {
    ToolRun check = runOn(bytes, "qpdf", {"--check", QString("--password=") + password, "%1"});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    ToolRun shown =
        runOn(bytes, "qpdf", {"--show-encryption", QString("--password=") + password, "%1"});
    EXPECT_TRUE(shown.output.contains("R = 6")) << shown.output.toStdString();
  }
  // Without a password the saved file still refuses to open.
  EXPECT_NE(runOn(bytes, "qpdf", {"--check", "%1"}).exitCode, 0);
  auto reopened = open(bytes);
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(reopened->isLocked());
  ASSERT_TRUE(reopened->unlock("owner"));
  ASSERT_EQ(reopened->pageCount(), 2);
  EXPECT_TRUE(reopened->page(1)->string().contains("page 3"));
}

// Workers render while the main thread removes pages and the document goes away.
TEST(PdfDocumentTest, RenderingOnWorkersSurvivesRemovalAndRelease) {
  auto document = open(fixture::pages_pdf(30));
  ASSERT_TRUE(document);
  std::vector<tessary::platform::PdfPageRef> pages;
  for (int i = 0; i < 30; ++i) pages.push_back(document->page(i));
  std::atomic<bool> stop{false};
  std::atomic<int> rendered{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 3; ++w)
    workers.emplace_back([&, w] {
      for (int round = 0; !stop; ++round) {
        auto& page = pages[static_cast<size_t>((round * 3 + w) % 30)];
        if (!page->render(0.5, QRect(0, 0, 100, 150)).isNull()) ++rendered;
        page->string();
      }
    });
  while (document->pageCount() > 10) {
    int before = rendered;
    while (rendered < before + 3) std::this_thread::yield();
    document->removePage(document->pageCount() / 2);
  }
  document.reset();
  stop = true;
  for (auto& worker : workers) worker.join();
  EXPECT_GT(rendered.load(), 0);
  pages.clear();
  EXPECT_EQ(tessary::pdfium::open_handles(), 0);
}

// Edits are appended to the bytes opened, and what is appended is a sound update even over a
// cross-reference stream, encrypted or not.
TEST(PdfDocumentTest, AppendedEditsOverCrossReferenceStreamsAreValid) {
  std::string plain = fixture::pages_pdf(3);
  struct Case {
    const char* name;
    std::string pdf;
    QString password;
  };
  for (const Case& c : {Case{"streams", rewriteWithQpdf(plain, {"--object-streams=generate"}), ""},
                        Case{"encrypted",
                             rewriteWithQpdf(plain, {"--object-streams=generate", "--encrypt", "u",
                                                     "o", "256", "--"}),
                             "u"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.pdf.empty());
    auto document = open(c.pdf);
    ASSERT_TRUE(document);
    if (!c.password.isEmpty()) {
      ASSERT_TRUE(document->unlock(c.password));
    }
    auto note = tessary::platform::PdfAnnotation::create(
        tessary::platform::PdfAnnotation::Kind::text, QRectF(20, 20, 24, 24));
    note->setColor(Qt::red);
    document->page(1)->addAnnotation(note);
    document->removePage(0);
    std::string saved = bytesOf(*document->dataRepresentation());
    EXPECT_EQ(saved.substr(0, c.pdf.size()), c.pdf);  // appended, the original kept as it was
    QStringList check = {"--check", "%1"};
    if (!c.password.isEmpty()) check.prepend("--password=" + c.password);
    ToolRun checked = runOn(saved, "qpdf", check);
    EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString();  // no warning either
    auto reopened = open(saved);
    ASSERT_TRUE(reopened);
    if (!c.password.isEmpty()) {
      ASSERT_TRUE(reopened->unlock(c.password));
    }
    ASSERT_EQ(reopened->pageCount(), 2);
    EXPECT_EQ(reopened->page(0)->annotations().size(), 1);
  }
}

namespace {
// The objects an incremental save appended after the bytes it was opened from.
int objectsAppended(const std::string& saved, const std::string& source) {
  static const QRegularExpression header(QStringLiteral("\\b\\d+ 0 obj\\b"));
  int count = 0;
  for (auto match = header.globalMatch(QString::fromLatin1(saved.substr(source.size())));
       match.hasNext(); match.next())
    ++count;
  return count;
}
}  // namespace

// Drawing, boxes, text and find read a copy of their own: the document that takes the edits
// loads only the page edited, so a small edit appends a few objects however much was read.
TEST(PdfDocumentTest, ReadingEveryPageLeavesASmallEditsAppendSmall) {
  const std::string pdf = fixture::pages_pdf(60);
  auto editAndSave = [&](bool readEverything) {
    auto document = open(pdf);
    EXPECT_TRUE(document);
    if (!document) return std::string();
    if (readEverything) {
      for (int i = 0; i < document->pageCount(); ++i) {
        auto page = document->page(i);
        EXPECT_FALSE(page->render(1, QRect(0, 0, 200, 300)).isNull());
        EXPECT_FALSE(page->thumbnail(QSize(40, 40), PageBox::media).isNull());
        EXPECT_EQ(page->string().trimmed(), QString("page %1").arg(i + 1));
        page->bounds(PageBox::crop);
        page->label();
        page->linkAt(QPointF(30, 30));
        page->annotations();
      }
      document->outline();
    }
    auto note = tessary::platform::PdfAnnotation::create(
        tessary::platform::PdfAnnotation::Kind::text, QRectF(20, 20, 24, 24));
    document->page(1)->addAnnotation(note);
    auto saved = document->dataRepresentation();
    EXPECT_TRUE(saved);
    return saved ? bytesOf(*saved) : std::string();
  };
  const std::string fresh = editAndSave(false);
  const std::string read = editAndSave(true);
  ASSERT_FALSE(fresh.empty());
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.substr(0, pdf.size()), pdf);
  // The page edited, its contents and font, its new note, the page tree: not the other pages.
  EXPECT_LE(objectsAppended(fresh, pdf), 8);
  EXPECT_EQ(objectsAppended(read, pdf), objectsAppended(fresh, pdf));
  EXPECT_LE(read.size() - pdf.size(), fresh.size() - pdf.size() + 64);
  ToolRun checked = runOn(read, "qpdf", {"--check", "%1"});
  EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString();
  auto reopened = open(read);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->page(1)->annotations().size(), 1);
}

// The reading copy is opened again after many pages; pages drawn before and after look the
// same, a removal made before reaches the new copy, and an edited page still shows its edit.
TEST(PdfDocumentTest, RecycledReaderKeepsDrawingAndTextRight) {
  auto document = open(fixture::pages_pdf(320));
  ASSERT_TRUE(document);
  document->removePage(0);
  auto note = tessary::platform::PdfAnnotation::create(tessary::platform::PdfAnnotation::Kind::text,
                                                       QRectF(120, 200, 40, 40));
  note->setColor(Qt::red);
  auto edited = document->page(3);
  edited->addAnnotation(note);
  const QRect whole(0, 0, 200, 300);
  const QImage plainBefore = document->page(5)->render(1, whole);
  const QImage editedBefore = edited->render(1, whole);
  auto& core = *tessary::platform::PdfInternals::state(*document).core;
  const int recyclesBefore = core.readerRecycles();

  // On a worker, as the view renders, so that the reader is recycled as soon as it is due.
  std::vector<tessary::platform::PdfPageRef> pages;
  for (int i = 0; i < document->pageCount(); ++i) pages.push_back(document->page(i));
  std::vector<QString> texts;
  std::thread worker([&] {
    for (const auto& page : pages) {
      page->render(0.25, QRect(0, 0, 50, 75));
      texts.push_back(page->string().trimmed());
    }
  });
  worker.join();
  EXPECT_GE(core.readerRecycles(), recyclesBefore + 2);
  ASSERT_EQ(texts.size(), 319u);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], QString("page %1").arg(i + 2));
  EXPECT_EQ(document->page(5)->render(1, whole), plainBefore);
  const QImage editedAfter = edited->render(1, whole);
  EXPECT_EQ(editedAfter, editedBefore);
  auto redPixels = [](const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) red += isRed(image.pixel(x, y));
    return red;
  };
  EXPECT_GT(redPixels(editedAfter), 0);  // the note is drawn
  EXPECT_EQ(redPixels(plainBefore), 0);
  document->removePage(300);
  EXPECT_EQ(document->page(300)->string().trimmed(), "page 303");
}

// Three pages saying "First page", "Second page" and "Third page"; the second's box has corners
// a float holds but no finite width.
std::string endless_middle_box_pdf() {
  auto text = [](const std::string& words) {
    return fixture::stream("", "BT /F1 24 Tf 72 700 Td (" + words + ") Tj ET");
  };
  auto page = [](const std::string& box, int contents) {
    return "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Contents " +
           std::to_string(contents) + " 0 R >>";
  };
  return fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>",
       "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /Resources << /Font << /F1 6 0 R >> >> "
       ">>",
       page("0 0 612 792", 7),
       page(
           "-340000000000000000000000000000000000000.0 0 340000000000000000000000000000000000000.0 "
           "792",
           8),
       page("0 0 612 792", 9), "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
       text("First page"), text("Second page"), text("Third page")});
}

// A page whose content inflates past the cap, whose forms draw each other a hundred million
// times, or whose box has no finite size, shows as a grey sheet, in the view and in its
// thumbnails, while the pages around it draw.
TEST(PdfDocumentTest, APageThatNeedsTooMuchShowsAsNotDrawable) {
  for (const std::string& pdf : {fixture::middle_bomb_pdf(300u << 20), fixture::form_fan_out_pdf(8),
                                 endless_middle_box_pdf()}) {
    auto document = open(pdf);
    ASSERT_TRUE(document);
    auto isSheet = [](QRgb pixel) { return qRed(pixel) == 0xE8 && qGreen(pixel) == 0xE8; };
    for (int index : {0, 1, 2}) {
      SCOPED_TRACE(index);
      auto page = document->page(index);
      QImage image = page->render(0.5, QRect(0, 0, 306, 396));
      QImage thumbnail = page->thumbnail(QSize(60, 80), PageBox::media);
      ASSERT_FALSE(image.isNull());
      ASSERT_FALSE(thumbnail.isNull());
      const bool bomb = index == 1;
      EXPECT_EQ(page->isDrawable(), !bomb);
      EXPECT_TRUE(std::isfinite(page->displayedSize().width()));
      EXPECT_EQ(isSheet(image.pixel(2, 2)), bomb);
      EXPECT_EQ(isSheet(thumbnail.pixel(1, 1)), bomb);
      EXPECT_EQ(isWhite(image.pixel(2, 2)), !bomb);
    }
    // The pages around it keep their text.
    EXPECT_EQ(document->page(2)->string(), "Third page");
  }
}

TEST(PdfDocumentTest, AFormWhoseFieldsShareTheirKidsOpensWithoutItsForm) {
  auto document = open(fixture::shared_fields_pdf(40));
  ASSERT_TRUE(document);
  EXPECT_FALSE(document->hasForm());
  EXPECT_EQ(document->page(0)->string(), "Shared fields");
  QImage image = document->page(0)->render(1, QRect(0, 0, 612, 792));
  int dark = 0;
  for (int y = 60; y < 110; ++y)
    for (int x = 60; x < 260; ++x) dark += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50) << "the words are drawn";
}
