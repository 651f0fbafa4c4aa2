/*
 * Runs the wrappers of PdfCoreBridge against the real engine and checks both what they return and
 * which errors they throw. Most input is built in memory: buildPdf turns object bodies into a
 * complete file with its cross-reference table, and pagesPdf uses it to make pages whose text and
 * size the tests can predict. A typical test passes those bytes to an operation, then reads the
 * result back through a second wrapper such as inspect, pageCount or extractText. Failures go
 * through errorOf, which turns a thrown engine error into a value to compare. Decoders of reports
 * and the cleaning of file names are also tested directly, on hand-written strings.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>

#include "PdfCoreBridge.h"

using tessary::EngineBytes;
using tessary::PdfCoreBridge;
using tessary::PdfCoreError;
using Bridge = PdfCoreBridge;

namespace {

// The PDFium that the build lays out, unless the environment names another: under the address
// sanitizer the library search no longer starts from the engine's folder.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// A readable PDF: one object per entry, the offsets and the table generated.
QByteArray buildPdf(const QList<QByteArray>& objects, const QByteArray& trailer) {
  QByteArray pdf = "%PDF-1.7\n";
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    // The offset is taken before the object is appended, so it points at its "N 0 obj" line. The
    // header is 9 bytes long, so the first object is entered in the table as 0000000009.
    offsets.push_back(pdf.size());
    // Objects are numbered by their place in the list, from 1. A reference such as "3 0 R" inside
    // a body therefore means objects[2], and reordering the list breaks the references.
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  // Noted before "xref" is appended, because startxref must give the position of that very word.
  qsizetype table = pdf.size();
  // The table has one entry more than there are objects: entry 0 is the head of the free list,
  // which the format requires. /Size in the trailer counts it too.
  pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
  // An entry must be exactly 20 bytes: ten digits, a space, five digits, a space, the letter, and
  // a two-byte line end, here a space and a newline. Readers find entries by multiplying, so the
  // padding and the trailing space both matter.
  for (qsizetype offset : offsets)
    pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " " + trailer +
         " >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
  return pdf;
}

// `count` pages of 200 x 300 points, page n reading "Page n"; an information
// dictionary with a title and an author.
EngineBytes pagesPdf(int count) {
  // Objects 1 to 4 have fixed numbers that the page bodies and the trailer rely on. The second,
  // the page tree, stays empty until the pages are known and is filled in after the loop.
  QList<QByteArray> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                               {},
                               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                               "<< /Title (Informe) /Author (Ana) >>"};
  QByteArray kids;
  for (int n = 1; n <= count; ++n) {
    // The number the page is about to get. Its content stream is pushed right after it and so is
    // page + 1: page 1 is object 5 with content 6, page 2 is object 7 with content 8.
    qsizetype page = objects.size() + 1;
    QByteArray text = "BT /F1 24 Tf 40 150 Td (Page " + QByteArray::number(n) + ") Tj ET";
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources << /Font "
        "<< /F1 3 0 R >> >> /Contents " +
        QByteArray::number(page + 1) + " 0 R >>");
    // /Length counts the text alone, not the newline that sets it apart from endstream.
    objects.push_back("<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text +
                      "\nendstream");
    kids += QByteArray::number(page) + " 0 R ";
  }
  // For two pages the list reads "5 0 R 7 0 R " and /Count is 2.
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>";
  return EngineBytes::fromByteArray(buildPdf(objects, "/Root 1 0 R /Info 4 0 R"));
}

// The length is found from the terminating zero, so the text cannot hold a zero byte of its own.
EngineBytes bytes(const char* text) { return EngineBytes::fromByteArray(QByteArray(text)); }

// A small PNG, made by the engine from an SVG.
EngineBytes pngImage() {
  return Bridge::imageConvert(bytes("<svg xmlns='http://www.w3.org/2000/svg' width='8' "
                                    "height='6'><rect width='8' height='6' fill='red'/></svg>"),
                              Bridge::ImageFormat::png, 90, 1.0f);
}

// The engine error thrown by `call`, or a failure when it throws none.
template <typename Call>
PdfCoreError errorOf(Call call) {
  // Other kinds of exception are not caught here; they leave the function and fail the test under
  // their own name.
  try {
    call();
  } catch (const PdfCoreError& error) {
    return error;
  }
  // ADD_FAILURE records the failure and goes on, as the fatal macros cannot be used in a function
  // that returns a value. The error returned below merely lets the caller finish.
  ADD_FAILURE() << "no engine error";
  return PdfCoreError::ffi(0, {});
}

QString textOf(const EngineBytes& pdf) { return Bridge::extractText(pdf); }

}  // namespace

TEST(PdfCoreBridge, ErrorsCarryTheEngineCodeMessageAndDescriptionKey) {
  // Codes 1 to 6 have a key each. 99 is the internal error, and codes without a meaning here, such
  // as 7 and -1, must fall back to the same key instead of giving none.
  const struct {
    int32_t code;
    const char* key;
  } cases[] = {{1, "engine.error.invalidArgument"}, {2, "engine.error.parse"},
               {3, "engine.error.write"},           {4, "engine.error.encrypted"},
               {5, "engine.error.wrongPassword"},   {6, "engine.error.limit"},
               {99, "engine.error.internal"},       {7, "engine.error.internal"},
               {-1, "engine.error.internal"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(PdfCoreError::ffi(c.code, "m").descriptionKey(), c.key) << c.code;
  }
  EXPECT_STREQ(PdfCoreError::invalidUTF8().descriptionKey(), "engine.error.internal");
  // An error without a message gets a stock text. The check on the unreadable file below relies on
  // this: a message other than the stock one must have come from the engine.
  EXPECT_EQ(PdfCoreError::ffi(2, {}).message(), QStringLiteral("error desconocido"));

  PdfCoreError unreadable = errorOf([] { Bridge::rotate(bytes("not a pdf"), 90); });
  EXPECT_EQ(unreadable.kind(), PdfCoreError::Kind::ffi);
  EXPECT_EQ(unreadable.code(), PDFCORE_PARSE_ERROR);
  EXPECT_FALSE(unreadable.message().isEmpty());
  EXPECT_NE(unreadable.message(), QStringLiteral("error desconocido"));
  // The file is valid this time, so the refusal can only be about the angle: 45 is not a quarter
  // turn.
  EXPECT_EQ(errorOf([] { Bridge::rotate(pagesPdf(1), 45); }).code(), PDFCORE_INVALID_ARGUMENT);
  // Empty bytes reach the engine as nothing at all, which it refuses.
  EXPECT_EQ(errorOf([] { Bridge::compress({}); }).code(), PDFCORE_INVALID_ARGUMENT);
}

// Comparing addresses, not contents, is what shows that the bytes were taken over without a copy.
TEST(PdfCoreBridge, ResultsAreTheEnginesOwnMemory) {
  EngineBytes pdf = pagesPdf(2);
  PdfBuffer raw = pdfcore_rotate(pdf.data(), pdf.size(), 90, nullptr, 0);
  // Kept apart from raw, so that the comparison does not depend on what consume leaves in it.
  const uint8_t* where = raw.data;
  EngineBytes rotated = Bridge::consume(raw);
  EXPECT_EQ(rotated.data(), where);

  PdfBufferList list = pdfcore_render_pages(pdf.data(), pdf.size(), 0, 2, 0.5f, 0);
  // Fatal on purpose: the next lines index the list, and a failed call might have no items to
  // read.
  ASSERT_EQ(list.count, 2u);
  const uint8_t* firstImage = list.items[0].data;
  const uint8_t* secondImage = list.items[1].data;
  QList<EngineBytes> images = Bridge::consumeList(list);
  ASSERT_EQ(images.size(), 2);
  EXPECT_EQ(images[0].data(), firstImage);
  EXPECT_EQ(images[1].data(), secondImage);
  images.removeFirst();  // the list stays alive for the image still held
  // What was the second image is now at index 0. Reading its bytes after the first has gone checks
  // that the memory they share is still there.
  EXPECT_TRUE(images[0].view().startsWith("\x89PNG"));

  // The C call does not throw; it returns a buffer that carries the failure, and consume is the
  // one to turn it into an exception.
  PdfBuffer failed = pdfcore_rotate(pdf.data(), pdf.size(), 45, nullptr, 0);
  EXPECT_THROW(Bridge::consume(failed), PdfCoreError);
}

TEST(PdfCoreBridge, PageStructureWrappers) {
  EngineBytes pdf = pagesPdf(3);
  // Page lists count from 1 while pageSizes is indexed from 0, so {2} turns pageSizes[1] and
  // leaves pageSizes[0] at 0.
  Bridge::PdfInfoReport rotated = Bridge::inspect(Bridge::rotate(pdf, 90, {2}));
  ASSERT_EQ(rotated.pageSizes.size(), 3);
  EXPECT_EQ(rotated.pageSizes[0].rotation, 0);
  EXPECT_EQ(rotated.pageSizes[1].rotation, 90);

  // The four numbers are two corners, not a corner and a size: 110 - 10 gives a width of 100 and
  // 220 - 20 a height of 200. Page 2 is not in the list and keeps its 200 points.
  Bridge::PdfInfoReport cropped = Bridge::inspect(Bridge::crop(pdf, 10, 20, 110, 220, {1}, false));
  EXPECT_DOUBLE_EQ(cropped.pageSizes[0].width, 100);
  EXPECT_DOUBLE_EQ(cropped.pageSizes[0].height, 200);
  EXPECT_DOUBLE_EQ(cropped.pageSizes[1].width, 200);

  // The list gives the new order by old page number, so the texts must now come out as 3, 1, 2.
  EngineBytes reordered = Bridge::reorder(pdf, {3, 1, 2});
  QString text = textOf(reordered);
  EXPECT_LT(text.indexOf("Page 3"), text.indexOf("Page 1"));
  EXPECT_LT(text.indexOf("Page 1"), text.indexOf("Page 2"));

  EngineBytes remaining = Bridge::deletePages(pdf, {1, 3});
  EXPECT_EQ(Bridge::pageCount(remaining), 1);
  EXPECT_TRUE(textOf(remaining).contains("Page 2"));
  // An empty choice is an error, not a request to do nothing, and so is a choice that would leave
  // no page.
  EXPECT_EQ(errorOf([&] { Bridge::deletePages(pdf, {}); }).code(), PDFCORE_INVALID_ARGUMENT);
  EXPECT_EQ(errorOf([&] { Bridge::deletePages(pdf, {1, 2, 3}); }).code(), PDFCORE_INVALID_ARGUMENT);

  // Both ends are included: 2 to 3 is two pages. The merge below then has 3 + 2 + 1 = 6.
  EngineBytes part = Bridge::split(pdf, 2, 3);
  EXPECT_EQ(Bridge::pageCount(part), 2);
  EngineBytes merged = Bridge::merge({pdf, part, pagesPdf(1)});
  EXPECT_EQ(Bridge::pageCount(merged), 6);
  // pageCount is unlike the other wrappers: it reports an unreadable file with a negative number,
  // not an exception.
  EXPECT_LT(Bridge::pageCount(bytes("not a pdf")), 0);

  // Trimmed because the extracted text may have white space around it.
  EXPECT_EQ(Bridge::extractText(pdf, {2}).trimmed(), QStringLiteral("Page 2"));
}

TEST(PdfCoreBridge, StampedTextsReachTheEngineAsUtf8) {
  EngineBytes pdf = pagesPdf(2);
  EXPECT_TRUE(textOf(Bridge::watermark(pdf, "Borrador año", 20, 0.5f, std::nullopt))
                  .contains(QStringLiteral("Borrador año")));
  EXPECT_TRUE(textOf(Bridge::watermark(pdf, "Copia", 20, 0.5f, 30.0f, {2})).contains("Copia"));
  // The placeholders are filled in for each page, so a two-page file must show both "1 de 2" and
  // "2 de 2".
  QString numbered = textOf(Bridge::pageNumbers(pdf, "{page} de {total}", 4, 10));
  EXPECT_TRUE(numbered.contains("1 de 2"));
  EXPECT_TRUE(numbered.contains("2 de 2"));
  // Counting the matches, instead of looking for one, shows that the page list {1} kept both bands
  // off page 2.
  QString banded = textOf(Bridge::headerFooter(pdf, "Cabecera", 0, "Pie", 2, 9, {1}));
  EXPECT_EQ(banded.count("Cabecera"), 1);
  EXPECT_EQ(banded.count("Pie"), 1);
  Bridge::setTextLanguage("ja");  // never fails; Han text would now take the Japanese face
  // The language belongs to no document, so it is put back before other tests draw text.
  Bridge::setTextLanguage("en");
}

TEST(PdfCoreBridge, LayoutSizeAndCleanupWrappers) {
  EngineBytes pdf = pagesPdf(4);
  // Two columns by one row put two pages on a sheet, so four pages need two sheets.
  EXPECT_EQ(Bridge::pageCount(Bridge::nUp(pdf, 2, 1, 24, 12, true, 1)), 2);

  // 595.276 x 841.89 points is A4, 210 x 297 mm at 72 points to the inch. All four pages get that
  // size, hence the preset is recognised and mixed is false.
  Bridge::PageSizesReport a4 =
      Bridge::readPageSizes(Bridge::scalePages(pdf, 595.276f, 841.89f, false));
  ASSERT_EQ(a4.pages.size(), 4);
  EXPECT_EQ(a4.pages[0].preset, QStringLiteral("a4"));
  EXPECT_FALSE(a4.mixed);
  QList<Bridge::PagePreset> presets = Bridge::pagePresets();
  EXPECT_TRUE(std::any_of(presets.begin(), presets.end(),
                          [](const Bridge::PagePreset& p) { return p.id == "a4"; }));

  // The overlay has a single page and the base four, yet four pages are reported as overlaid: the
  // one page is repeated over the rest.
  auto [overlaid, overlayReport] = Bridge::overlay(pdf, pagesPdf(1), 0, 0.5f, false, 0, true);
  EXPECT_EQ(Bridge::pageCount(overlaid), 4);
  ASSERT_TRUE(overlayReport);
  EXPECT_EQ(overlayReport->basePageCount, 4);
  EXPECT_EQ(overlayReport->pagesOverlaid, 4);

  // A page that cannot meet the limit is not refused. It becomes a part of its own and is listed
  // as oversized, so four pages give four parts.
  Bridge::SplitBySizeResult split = Bridge::splitBySize(pdf, 1);  // every page too big alone
  ASSERT_TRUE(split.report);
  EXPECT_EQ(split.report->totalPages, 4);
  EXPECT_EQ(split.parts.size(), split.report->partCount);
  EXPECT_EQ(split.report->oversizedPages, (QList<int>{1, 2, 3, 4}));
  ASSERT_EQ(split.report->parts.size(), 4);
  // Index 2 is the third part: it runs from page 3 to page 3, its size matches the bytes really
  // returned, and it is marked as oversized.
  EXPECT_EQ(split.report->parts[2], (Bridge::SplitPart{3, 3, qint64(split.parts[2].size()), true}));

  // These operations change the contents of pages or what surrounds them, never how many there
  // are. The rotation by 0 merely supplies a second file with the same pages.
  for (const EngineBytes& result :
       {Bridge::compress(pdf), Bridge::compressImages(pdf, 150, 80), Bridge::sanitize(pdf, false),
        Bridge::removeAnnotations(pdf, true, true, true, true),
        Bridge::carryAnnotations(pdf, Bridge::rotate(pdf, 0)),
        Bridge::bookmarks(pdf, {{"Inicio", 1}, {"Final", 4}})}) {
    EXPECT_EQ(Bridge::pageCount(result), 4);
  }
  auto [flat, flattenReport] = Bridge::flatten(pdf, true, true);
  EXPECT_EQ(Bridge::pageCount(flat), 4);
  ASSERT_TRUE(flattenReport);
  // The generated pages have no fields, annotations or active content, so this count and those
  // below must be zero and the calls must still succeed.
  EXPECT_EQ(flattenReport->formFields, 0);
  EXPECT_EQ(Bridge::countAnnotations(pdf).total, 0);
  EXPECT_EQ(Bridge::inspectActiveContent(pdf).total, 0);
  EXPECT_FALSE(Bridge::countFlattenTargets(pdf).xfa);
}

TEST(PdfCoreBridge, PasswordsProtectUnlockAndTellUserFromOwner) {
  EngineBytes pdf = pagesPdf(1);
  EngineBytes locked = Bridge::protect(pdf, "usuario", QStringLiteral("dueño"));
  // Two codes keep two cases apart: the file needs a password and none was given, or the one given
  // is wrong.
  EXPECT_EQ(errorOf([&] { Bridge::rotate(locked, 90); }).code(), PDFCORE_ENCRYPTED);
  EXPECT_EQ(errorOf([&] { Bridge::unlock(locked, "otra"); }).code(), PDFCORE_WRONG_PASSWORD);
  EXPECT_TRUE(Bridge::passwordOpensAsUser(locked, "usuario"));
  // The owner's password does open the file, so the answer is false. A password that opens nothing
  // throws instead, as the next check shows.
  EXPECT_FALSE(Bridge::passwordOpensAsUser(locked, QStringLiteral("dueño")));
  EXPECT_EQ(errorOf([&] { Bridge::passwordOpensAsUser(locked, "otra"); }).code(),
            PDFCORE_WRONG_PASSWORD);
  EXPECT_TRUE(textOf(Bridge::unlock(locked, QStringLiteral("dueño"))).contains("Page 1"));

  // Without an owner password the user password is the owner's as well.
  EngineBytes single = Bridge::protect(pdf, "solo");
  EXPECT_TRUE(Bridge::passwordOpensAsUser(single, "solo"));
  EXPECT_EQ(Bridge::pageCount(Bridge::unlock(single, "solo")), 1);
  EXPECT_EQ(errorOf([&] { Bridge::protect(pdf, ""); }).code(), PDFCORE_INVALID_ARGUMENT);
}

TEST(PdfCoreBridge, MetadataFieldListsReachTheEngineAsChosen) {
  using Field = Bridge::MetadataField;
  EngineBytes pdf = pagesPdf(1);
  // Makes sure the title is there to begin with; otherwise its absence below would prove nothing.
  ASSERT_EQ(Bridge::inspect(pdf).metadata.title, QStringLiteral("Informe"));

  // No list at all means the engine's default choice, which takes out the title and the author.
  Bridge::PdfInfoReport::Metadata byDefault =
      Bridge::inspect(Bridge::stripMetadata(pdf, std::nullopt, false, false)).metadata;
  EXPECT_FALSE(byDefault.title);
  EXPECT_FALSE(byDefault.author);

  // An empty choice removes nothing; passed as no list, the engine would apply its default.
  Bridge::PdfInfoReport::Metadata none =
      Bridge::inspect(Bridge::stripMetadata(pdf, QList<Field>{}, false, false)).metadata;
  EXPECT_EQ(none.title, QStringLiteral("Informe"));
  EXPECT_EQ(none.author, QStringLiteral("Ana"));

  Bridge::PdfInfoReport::Metadata titleOnly =
      Bridge::inspect(Bridge::stripMetadata(pdf, QList<Field>{Field::title}, false, false))
          .metadata;
  EXPECT_FALSE(titleOnly.title);
  EXPECT_EQ(titleOnly.author, QStringLiteral("Ana"));

  Bridge::PdfInfoReport::Metadata authorsToo =
      Bridge::inspect(Bridge::stripMetadata(pdf, std::nullopt, true, true)).metadata;
  EXPECT_TRUE(authorsToo.isEmpty());
  // With an empty choice, the last flag alone must not take the title with it.
  EXPECT_TRUE(Bridge::inspect(Bridge::stripMetadata(pdf, QList<Field>{}, false, true))
                  .metadata.title.has_value());

  EXPECT_EQ(Bridge::allMetadataFields().size(), 7);
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(Bridge::engineName(Field::dates), "dates");
}

TEST(PdfCoreBridge, AttachmentsAddListExtractAndRemove) {
  EngineBytes pdf = pagesPdf(1);
  // The second file has an accented name and no type or description, to check that names survive
  // as UTF-8 and that empty optional texts are accepted.
  auto [attached, added] =
      Bridge::addAttachments(pdf, {{"notas.txt", bytes("hola"), "text/plain", "Notas"},
                                   {QStringLiteral("año.csv"), bytes("a,b"), "", ""}});
  ASSERT_TRUE(added);
  EXPECT_EQ(added->attached, (QStringList{"notas.txt", QStringLiteral("año.csv")}));

  QList<Bridge::Attachment> listed = Bridge::listAttachments(attached);
  ASSERT_EQ(listed.size(), 2);
  // Looked up by name, so the test does not depend on the order of the listing.
  auto notes = std::find_if(listed.begin(), listed.end(),
                            [](const Bridge::Attachment& a) { return a.name == "notas.txt"; });
  ASSERT_NE(notes, listed.end());
  EXPECT_EQ(notes->size, 4);
  EXPECT_EQ(notes->mimeType, QStringLiteral("text/plain"));
  EXPECT_EQ(notes->description, QStringLiteral("Notas"));
  EXPECT_EQ(notes->source, Bridge::Attachment::Source::names);
  // It is listed in the document's names and not attached to an annotation, so it has no page.
  EXPECT_FALSE(notes->page);
  EXPECT_EQ(Bridge::inspect(attached).attachments.size(), 2);

  EXPECT_EQ(Bridge::extractAttachment(attached, QStringLiteral("año.csv")).view(), "a,b");
  EXPECT_THROW(Bridge::extractAttachment(attached, "falta.txt"), PdfCoreError);

  // Removing a name that does not exist is no error, unlike extracting it: the name goes to
  // notFound and the others are still removed.
  auto [cleaned, removed] = Bridge::removeAttachments(attached, {"notas.txt", "falta.txt"});
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->removed, QStringList{"notas.txt"});
  EXPECT_EQ(removed->notFound, QStringList{"falta.txt"});
  EXPECT_EQ(removed->remaining, QStringList{QStringLiteral("año.csv")});
  EXPECT_TRUE(removed->changed);
  EXPECT_EQ(Bridge::listAttachments(cleaned).size(), 1);
}

// Every character a report can carry reaches the application's strict decoder unchanged.
TEST(PdfCoreBridge, ReportTextsWithEscapedCharactersDecodeAsWritten) {
  // JSON requires an escape for the quote, the backslash and characters below U+0020. U+007F,
  // U+0085, U+2028 and U+2029 may stand as they are, but are easily changed or taken for line ends
  // on the way.
  const QString edges =
      QStringLiteral("say \"hi\" a\\b\n\r\t\x01\x1f\x7f\u0085\u2028\u2029 caf\u00e9");
  auto [attached, added] =
      Bridge::addAttachments(pagesPdf(1), {{"edges.txt", bytes("x"), "text/plain", edges}});
  ASSERT_TRUE(added);
  QList<Bridge::Attachment> listed = Bridge::listAttachments(attached);
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].description, edges);
}

TEST(PdfCoreBridge, ImagesConvertDetectRenderAndStamp) {
  EngineBytes png = pngImage();
  EXPECT_TRUE(png.view().startsWith("\x89PNG"));
  EXPECT_EQ(Bridge::imageSourceFormat(png), 0);
  EXPECT_EQ(Bridge::imageSourceFormat(Bridge::imageConvert(png, Bridge::ImageFormat::jpeg, 80, 1)),
            1);
  // The root element is enough to be recognised; this image has neither size nor content.
  EXPECT_EQ(Bridge::imageSourceFormat(bytes("<svg xmlns='http://www.w3.org/2000/svg'/>")), 3);
  EXPECT_EQ(Bridge::imageSourceFormat({}), -1);
  EXPECT_EQ(Bridge::imageSourceFormat(bytes("plain text")), -1);
  EXPECT_EQ(Bridge::imageSourceFormatFromRaw(3), Bridge::ImageSourceFormat::svg);
  // -1 is a known answer, "not an image we know", and has a value of its own. 4 is a number with
  // no format behind it, so the conversion gives nothing.
  EXPECT_EQ(Bridge::imageSourceFormatFromRaw(-1), Bridge::ImageSourceFormat::unknown);
  EXPECT_FALSE(Bridge::imageSourceFormatFromRaw(4));

  EngineBytes album = Bridge::imagesToPdf({png, png});
  EXPECT_EQ(Bridge::pageCount(album), 2);
  EXPECT_EQ(errorOf([] { Bridge::imagesToPdf({}); }).code(), PDFCORE_INVALID_ARGUMENT);

  EngineBytes pdf = pagesPdf(3);
  EXPECT_TRUE(
      Bridge::renderPage(pdf, 2, 1, Bridge::ImageFormat::jpeg).view().startsWith("\xFF\xD8"));
  // Five is more than the file has left. Starting at 1, counted from 0, there are two pages, and
  // two images come back without an error; a start of 3 is already past the last page.
  EXPECT_EQ(Bridge::renderPages(pdf, 1, 5, 0.5f, Bridge::ImageFormat::png).size(), 2);
  EXPECT_EQ(errorOf([&] { Bridge::renderPages(pdf, 3, 1, 1, Bridge::ImageFormat::png); }).code(),
            PDFCORE_INVALID_ARGUMENT);

  EngineBytes signedPdf = Bridge::sign(pdf, png, 2, 20, 20, 80, 60);
  EXPECT_EQ(Bridge::pageCount(signedPdf), 3);
  EXPECT_THROW(Bridge::sign(pdf, png, 4, 20, 20, 80, 60), PdfCoreError);
}

TEST(PdfCoreBridge, EngineTextThatIsNotUtf8IsRefused) {
  EXPECT_EQ(Bridge::textFromEngine(bytes("a\xC3\xB1o")), QStringLiteral("año"));
  // C3 opens a two-byte sequence and "(" cannot continue it. The text is refused as a whole, not
  // repaired with replacement characters.
  PdfCoreError broken = errorOf([] { Bridge::textFromEngine(bytes("a\xC3(")); });
  EXPECT_EQ(broken.kind(), PdfCoreError::Kind::invalidUTF8);
  EXPECT_EQ(Bridge::textFromEngine({}), QString());
}

TEST(PdfCoreBridge, ReportsDecodeStrictly) {
  // The decoders return different types, so each row wraps its own in a lambda that captures
  // nothing and tells only whether there was a result. That lets them share one plain function
  // pointer.
  const struct {
    const char* what;
    const char* json;
    bool decodes;
    bool (*decode)(QByteArrayView);
  } cases[] = {
      {"flatten",
       R"({"formFields":2,"annotations":1,"skippedFields":["a"],"annotationsWithoutAppearance":0,"linksKept":3})",
       true, [](QByteArrayView j) { return Bridge::decodeFlattenReport(j).has_value(); }},
      {"flatten, count as text",
       R"({"formFields":"2","annotations":1,"skippedFields":[],"annotationsWithoutAppearance":0,"linksKept":3})",
       false, [](QByteArrayView j) { return Bridge::decodeFlattenReport(j).has_value(); }},
      {"flatten, fractional count",
       R"({"formFields":2.5,"annotations":1,"skippedFields":[],"annotationsWithoutAppearance":0,"linksKept":3})",
       false, [](QByteArrayView j) { return Bridge::decodeFlattenReport(j).has_value(); }},
      {"overlay",
       R"({"basePageCount":3,"overlayPageCount":1,"pagesOverlaid":3,"pageMismatch":false})", true,
       [](QByteArrayView j) { return Bridge::decodeOverlayReport(j).has_value(); }},
      {"overlay, key missing", R"({"basePageCount":3,"overlayPageCount":1,"pageMismatch":false})",
       false, [](QByteArrayView j) { return Bridge::decodeOverlayReport(j).has_value(); }},
      {"split, part malformed",
       R"({"totalPages":2,"partCount":1,"oversizedPages":[],"parts":[{"start":1,"end":2,"size":9}]})",
       false, [](QByteArrayView j) { return Bridge::decodeSplitBySizeReport(j).has_value(); }},
      {"split, page number as text",
       R"({"totalPages":2,"partCount":1,"oversizedPages":["1"],"parts":[]})", false,
       [](QByteArrayView j) { return Bridge::decodeSplitBySizeReport(j).has_value(); }},
      {"targets", R"({"formFields":0,"annotations":4,"xfa":true})", true,
       [](QByteArrayView j) { return Bridge::decodeFlattenTargets(j).has_value(); }},
      {"targets, not JSON", R"({"formFields":0,)", false,
       [](QByteArrayView j) { return Bridge::decodeFlattenTargets(j).has_value(); }},
      {"targets, an array", "[]", false,
       [](QByteArrayView j) { return Bridge::decodeFlattenTargets(j).has_value(); }},
      {"attachments, unknown source", R"([{"name":"a","source":"elsewhere"}])", false,
       [](QByteArrayView j) { return Bridge::decodeAttachments(j).has_value(); }},
      {"attachments, optional fields absent", R"([{"name":"a","source":"annotation","page":2}])",
       true, [](QByteArrayView j) { return Bridge::decodeAttachments(j).has_value(); }},
      {"attachments, an object", R"({"name":"a","source":"names"})", false,
       [](QByteArrayView j) { return Bridge::decodeAttachments(j).has_value(); }},
      {"page sizes, preset null",
       R"({"pages":[{"page":1,"width":10,"height":20,"rotation":0,"preset":null,"landscape":false}],"mixed":false})",
       true, [](QByteArrayView j) { return Bridge::decodePageSizes(j).has_value(); }},
      {"page sizes, page without width",
       R"({"pages":[{"page":1,"height":20,"rotation":0,"landscape":false}],"mixed":false})", false,
       [](QByteArrayView j) { return Bridge::decodePageSizes(j).has_value(); }},
      {"removed, changed missing",
       R"({"removed":[],"notFound":[],"remaining":[],"removedBytes":0})", false,
       [](QByteArrayView j) { return Bridge::decodeRemoveAttachmentsReport(j).has_value(); }},
      {"added", R"({"attached":["x"],"kept":[],"addedBytes":12})", true,
       [](QByteArrayView j) { return Bridge::decodeAddAttachmentsReport(j).has_value(); }},
      {"counts, one missing",
       R"({"comments":1,"marks":0,"stamps":0,"links":0,"widgets":0,"popups":0,"other":0})", false,
       [](QByteArrayView j) { return Bridge::decodeAnnotationCounts(j).has_value(); }},
  };
  // The row's name is printed on failure, and the loop goes on to the remaining rows.
  for (const auto& c : cases) EXPECT_EQ(c.decode(c.json), c.decodes) << c.what;

  // The engine's own reports, field by field.
  std::optional<Bridge::AnnotationCounts> counts = Bridge::decodeAnnotationCounts(
      R"({"comments":1,"marks":2,"stamps":3,"links":4,"widgets":5,"popups":6,"other":7,"total":28})");
  // Each count has a different value, so a field read from the wrong key would show. The total is
  // 1 + 2 + ... + 7 = 28.
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->stamps, 3);
  EXPECT_EQ(counts->total, 28);
  std::optional<Bridge::ActiveContentReport> active = Bridge::decodeActiveContent(
      R"({"javaScript":1,"openAction":2,"pageActions":3,"annotationActions":4,"launch":5,"submit":6,"embeddedFiles":7,"xfa":8,"other":9,"executable":38,"total":45})");
  ASSERT_TRUE(active);
  EXPECT_EQ(active->launch, 5);
  EXPECT_EQ(active->embeddedFiles, 7);
  EXPECT_EQ(active->total, 45);
  std::optional<QList<Bridge::Attachment>> annotationFile =
      Bridge::decodeAttachments(R"([{"name":"a","source":"annotation","page":2}])");
  ASSERT_TRUE(annotationFile);
  EXPECT_EQ(annotationFile->at(0).source, Bridge::Attachment::Source::annotation);
  EXPECT_EQ(annotationFile->at(0).page, 2);
  // A size missing from the report stays absent and does not become 0, which would pass for an
  // empty file.
  EXPECT_FALSE(annotationFile->at(0).size);

  Bridge::PdfInfoReport info = Bridge::inspect(pagesPdf(2));
  EXPECT_EQ(info.pageCount, 2);
  EXPECT_GT(info.fileSize, 0);
  EXPECT_FALSE(info.encrypted);
  EXPECT_EQ(info.pageSizes.size(), 2);
  EXPECT_EQ(info.pageSizes[1].page, 2);
  EXPECT_DOUBLE_EQ(info.pageSizes[1].height, 300);
  EXPECT_EQ(info.metadata.author, QStringLiteral("Ana"));
  // The information dictionary of the test file holds just a title and an author.
  EXPECT_FALSE(info.metadata.creationDate);
  EXPECT_FALSE(info.metadata.isEmpty());
  EXPECT_FALSE(Bridge::decodePdfInfo(R"({"version":"1.7"})"));
}

TEST(PdfCoreBridge, SafeFileNames) {
  const QString fallback = QStringLiteral("adjunto");
  // Names come from inside a PDF, so the last part after either kind of slash is kept, control and
  // direction characters go, and dots and spaces are stripped from the start. If nothing is left,
  // the fallback is used. The name with a zero byte is built with its length, 8, because a plain
  // literal would end at the zero.
  const struct {
    QString name;
    // Two limits apply, 200 characters and 255 bytes of UTF-8. 85 characters of 3 bytes make 255;
    // 63 letters leave 192 bytes, room for 48 characters of 4. In the last row, cutting "a" x 199
    // + " b" to 200 leaves a space at the end, so trimming has to follow the cut.
    QString safe;
  } cases[] = {
      {"informe.pdf", "informe.pdf"},
      {"../../etc/passwd", "passwd"},
      {"C:\\Users\\ana\\carta.txt", "carta.txt"},
      {"  ..oculto.txt  ", "oculto.txt"},
      {QStringLiteral("gpj.exe\u202Etxt"), "gpj.exetxt"},
      {QStringLiteral("\u2066a\u2069b\u200Ec\u200F"), "abc"},
      {QString::fromUtf8("nu\0l.txt", 8), "nul.txt"},
      {QStringLiteral("tab\tline\nbell\a\u0085del\u007F.txt"), "tablinebelldel.txt"},
      {"", fallback},
      {"dir/", fallback},
      {" . .. ", fallback},
      {". .x", "x"},
      {"...", fallback},
      {QStringLiteral("\u202E/\u200E"), fallback},
      {QString(250, u'x'), QString(200, u'x')},
      // 200 characters of three bytes would be 600 bytes: the name stops at 255.
      {QString(200, QChar(0x65E5)), QString(85, QChar(0x65E5))},
      // A character outside the basic plane is kept whole or not at all.
      {QString(63, u'a') + QStringLiteral("\U0001F600").repeated(70),
       QString(63, u'a') + QStringLiteral("\U0001F600").repeated(48)},
      {QString(199, u'a') + " b", QString(199, u'a')},
  };
  for (const auto& c : cases) {
    Bridge::Attachment attachment;
    attachment.name = c.name;
    QString safe = attachment.safeFileName(fallback);
    EXPECT_EQ(safe, c.safe) << c.name.toStdString();
    // Checked in each row, whichever limit applied: 255 bytes is the longest file name common file
    // systems accept.
    EXPECT_LE(safe.toUtf8().size(), 255);
  }
  Bridge::Attachment empty;
  // Without an argument the fallback is the translated text, so the expected value is looked up
  // and not written out.
  EXPECT_EQ(empty.safeFileName(), tessary::L("attachments.fallbackFileName"));
}
