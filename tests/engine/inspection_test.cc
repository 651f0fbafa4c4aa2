// The inspection tools through their C entry points: information, metadata removal,
// bookmarks and carrying a viewer's edits, judged by reading the results back.
#include <gtest/gtest.h>
#include <tessary/pdfium.h>

#include <functional>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "support/image_fixtures.h"
#include "support/pdf_builder.h"

using fixture::everything_in;
using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

// The PDFium that the build lays out, unless the environment names another.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// Two pages, a form of two terminal fields, document JavaScript, an attachment, XMP and an
// information dictionary whose producer is an object of its own.
std::string described_pdf(const std::string& version = "1.7") {
  // An object's number is its place in this list, counted from 1, and the references between the
  // strings rely on it: the information dictionary is seventh, so the trailer says 7 0 R. The
  // "null" entry keeps number 15 filled; removing it, or inserting an entry before the end, would
  // shift the objects that follow and break their references.
  return fixture::build_pdf(
      {
          "<< /Type /Catalog /Pages 2 0 R /Metadata 9 0 R /AcroForm << /Fields [10 0 R] >>"
          " /Names << /JavaScript 12 0 R /EmbeddedFiles 13 0 R >> /OpenAction 14 0 R >>",
          "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 612 792] >>",
          "<< /Type /Page /Parent 2 0 R /CropBox [10 10 510 710] /Annots [5 0 R 6 0 R 11 0 R] >>",
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Rotate 90"
          " /Annots [17 0 R 18 0 R] >>",
          "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /T (Ana) /M (D:2024)"
          " /CreationDate (D:2023) /Popup 6 0 R >>",
          "<< /Type /Annot /Subtype /Popup /Rect [0 0 10 10] /Parent 5 0 R /T (Ana) >>",
          "<< /Title <FEFF00C9006C> /Author (Ana \\(B\\)) /CreationDate (D:20240305140709+01'00')"
          " /ModDate (D:2024) /Producer 8 0 R >>",
          "(Imprenta secreta)",
          fixture::stream("/Type /Metadata /Subtype /XML", "<x:xmpmeta/>"),
          "<< /T (persona) /Kids [11 0 R 16 0 R] >>",
          "<< /Type /Annot /Subtype /Widget /T (nombre) /FT /Tx /Parent 10 0 R /Rect [0 0 9 9]"
          " /M (D:2024) >>",
          "<< /Names [(init) 19 0 R] >>",
          "<< /Names [(doc.txt) 20 0 R] >>",
          "<< /S /GoTo /D [3 0 R /Fit] >>",
          "null",
          "<< /T (sexo) /FT /Btn /Parent 10 0 R /Kids [17 0 R 18 0 R] >>",
          "<< /Type /Annot /Subtype /Widget /Parent 16 0 R /Rect [0 0 9 9] >>",
          "<< /Type /Annot /Subtype /Widget /Parent 16 0 R /Rect [9 0 18 9] >>",
          "<< /S /JavaScript /JS (app.alert\\(1\\)) >>",
          "<< /Type /Filespec /F (doc.txt) /UF (doc.txt) /EF << /F 21 0 R >> >>",
          fixture::stream("/Type /EmbeddedFile /Params << /Size 5 >>", "hello"),
      },
      "/Root 1 0 R /Info 7 0 R", version);
}

// The index counts from zero, while the C entry points count pages from 1. An index past the last
// page throws from at(). The handle refers to an object of the document, so the document has to
// outlive its use.
QPDFObjectHandle page(QPDF& document, size_t index) { return document.getAllPages().at(index); }

// A failed call is recorded but does not stop the test, so the caller's comparison runs on
// whatever bytes came back and shows the report as well.
std::string info(const std::string& pdf) {
  auto result = take(pdfcore_pdf_info(ptr(pdf), pdf.size()));
  EXPECT_EQ(result.status, 0) << result.message;
  return result.bytes;
}

// The list of names can be sent in two ways that mean different things. With no_list the entry
// point gets a null array and a count of zero, whatever fields holds, which asks for the default
// removal; {"none"} is a real list of one name.
fixture::Result strip(const std::string& pdf, std::vector<std::string> fields, bool xmp,
                      bool no_list = false) {
  std::vector<const uint8_t*> items;
  std::vector<size_t> lens;
  // The loop takes references because the entry point receives bare pointers: they must point into
  // the strings of fields, which live until the call returns, and not into a copy that dies with
  // each turn.
  for (auto& field : fields) {
    items.push_back(ptr(field));
    lens.push_back(field.size());
  }
  return take(pdfcore_strip_metadata(ptr(pdf), pdf.size(), no_list ? nullptr : items.data(),
                                     lens.data(), no_list ? 0 : fields.size(), xmp));
}

}  // namespace

TEST(PdfInfo, DescribesStructureFormScriptsAttachmentsAndMetadata) {
  std::string pdf = described_pdf();
  // The whole report is compared, so key order and number format count too. Page 1 takes its size
  // from the crop box: 510 - 10 = 500 by 710 - 10 = 700. Page 2 has none and gives its media box,
  // unswapped despite the rotation of 90. The fields are "nombre" and "sexo", whose two widgets do
  // not count apart, while annotations are counted per page list: 3 + 2 = 5. The date D:2024 is
  // filled out to the first of January at midnight, without an offset.
  EXPECT_EQ(info(pdf),
            "{\"version\":\"1.7\",\"pageCount\":2,\"fileSize\":" + std::to_string(pdf.size()) +
                ",\"encrypted\":false,\"hasXmpMetadata\":true,\"formFieldCount\":2,"
                "\"hasJavaScript\":true,\"hasOpenAction\":false,\"annotationCount\":5,"
                "\"pageSizes\":[{\"page\":1,\"width\":500,\"height\":700,\"rotation\":0},"
                "{\"page\":2,\"width\":595.28,\"height\":841.89,\"rotation\":90}],"
                "\"attachments\":[\"doc.txt\"],\"metadata\":{\"title\":\"Él\",\"author\":\"Ana "
                "(B)\",\"subject\":null,\"keywords\":null,\"creator\":null,\"producer\":"
                "\"Imprenta secreta\",\"creationDate\":\"2024-03-05T14:07:09+01:00\","
                "\"modificationDate\":\"2024-01-01T00:00:00\"}}");

  // An opening script counts as both; a plain opening destination as neither.
  std::string scripted = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R /OpenAction << /S /GoTo /D [3 0 R /Fit] /Next 4 0 R >> >>",
       "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R >>",
       "<< /S /JavaScript /JS (1) >>"});
  // The opening action itself is a plain GoTo; the script hangs from its /Next. The flags are true
  // only if the chain of actions is followed.
  EXPECT_NE(info(scripted).find("\"hasJavaScript\":true,\"hasOpenAction\":true"),
            std::string::npos);
}

TEST(PdfInfo, ReadsWhatItCanOfAFileThatNeedsAPassword) {
  std::string locked = fixture::encrypt(described_pdf(), "usuario", "dueño");
  // The report is asked for without any password, and info() still expects status 0: a locked file
  // is described as far as possible, not refused.
  std::string report = info(locked);
  EXPECT_NE(report.find("\"pageCount\":2"), std::string::npos) << report;
  // PDF encryption covers strings and streams but leaves dictionaries, numbers and names readable,
  // so counts, page sizes and the presence of XMP can still be reported.
  EXPECT_NE(report.find("\"encrypted\":true,\"hasXmpMetadata\":true,\"formFieldCount\":2"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("{\"page\":2,\"width\":595.28,\"height\":841.89,\"rotation\":90}"),
            std::string::npos);
  // Strings are enciphered without the password: nothing of them is shown.
  EXPECT_NE(report.find("\"attachments\":[],\"metadata\":{\"title\":null,\"author\":null,"
                        "\"subject\":null,\"keywords\":null,\"creator\":null,\"producer\":null,"
                        "\"creationDate\":null,\"modificationDate\":null}}"),
            std::string::npos)
      << report;

  // With an empty user password the file opens without asking, so its strings can be read, yet it
  // must still be reported as encrypted.
  std::string open_to_all = fixture::encrypt(described_pdf(), "", "dueño");
  report = info(open_to_all);
  EXPECT_NE(report.find("\"encrypted\":true"), std::string::npos);
  EXPECT_NE(report.find("\"title\":\"Él\""), std::string::npos) << report;

  // The size 16 is the exact length of the literal: 8 for the header, a space and 7 letters. The
  // temporary string lives until the end of the statement, so the pointer stays valid during the
  // call.
  auto broken = take(pdfcore_pdf_info(ptr(std::string("%PDF-1.4 nothing")), 16));
  EXPECT_EQ(broken.status, 2);

  // The engine's own protected file keeps even its catalog in enciphered object streams: what
  // shows without the password is the header and the size, and that it is protected.
  std::string plain = described_pdf();
  const std::string password = "usuario";
  auto own =
      take(pdfcore_protect(ptr(plain), plain.size(), ptr(password), password.size(), nullptr, 0));
  // The checks below read own.bytes, so a failed protection has to end the test here.
  ASSERT_EQ(own.status, 0) << own.message;
  // What cannot be read comes out as zero, false, an empty list or null, with the keys still
  // present, so a reader of the report finds the same shape for every file.
  EXPECT_EQ(
      info(own.bytes),
      "{\"version\":\"1.7\",\"pageCount\":0,\"fileSize\":" + std::to_string(own.bytes.size()) +
          ",\"encrypted\":true,\"hasXmpMetadata\":false,\"formFieldCount\":0,"
          "\"hasJavaScript\":false,\"hasOpenAction\":false,\"annotationCount\":0,"
          "\"pageSizes\":[],\"attachments\":[],\"metadata\":{\"title\":null,"
          "\"author\":null,\"subject\":null,\"keywords\":null,\"creator\":null,"
          "\"producer\":null,\"creationDate\":null,\"modificationDate\":null}}");
}

TEST(StripMetadata, RemovesTheChosenFieldsAndLeavesNoTraceOfThem) {
  std::string pdf = described_pdf();
  // The default: the whole information dictionary, even its producer object, goes; XMP and
  // annotation authors stay.
  auto all = strip(pdf, {}, false, true);
  ASSERT_EQ(all.status, 0) << all.message;
  auto document = open(all.bytes);
  EXPECT_FALSE(document->getTrailer().hasKey("/Info"));
  EXPECT_TRUE(document->getRoot().getKey("/Metadata").isStream());
  // The first annotation of page 1 is the text comment. Its author survives because annotation
  // authors have to be asked for by name.
  EXPECT_EQ(page(*document, 0).getKey("/Annots").getArrayItem(0).getKey("/T").getStringValue(),
            "Ana");
  // Looking at the trailer is not enough: the producer is an object of its own and could stay in
  // the file after /Info is gone. Searching the contents of the whole output catches such a
  // leftover.
  std::string left = everything_in(all.bytes);
  EXPECT_EQ(left.find("Imprenta secreta"), std::string::npos);
  EXPECT_NE(left.find("<x:xmpmeta/>"), std::string::npos);

  // One name can stand for several keys: "dates" takes both /CreationDate and /ModDate, while
  // "producer" takes a single key and the object it refers to.
  auto producer = strip(pdf, {"producer", "dates"}, false);
  ASSERT_EQ(producer.status, 0) << producer.message;
  document = open(producer.bytes);
  // From here on this local hides the helper function info() for the rest of the test.
  QPDFObjectHandle info = document->getTrailer().getKey("/Info");
  EXPECT_TRUE(info.hasKey("/Title"));
  EXPECT_TRUE(info.hasKey("/Author"));
  for (const char* gone : {"/Producer", "/CreationDate", "/ModDate"})
    EXPECT_FALSE(info.hasKey(gone));
  EXPECT_EQ(everything_in(producer.bytes).find("Imprenta secreta"), std::string::npos);

  // The name "none" keeps the whole dictionary, the opposite of sending no list. The five keys are
  // those of the fixture: title, author, producer and the two dates.
  auto none = strip(pdf, {"none"}, false);
  ASSERT_EQ(none.status, 0);
  EXPECT_EQ(open(none.bytes)->getTrailer().getKey("/Info").getKeys().size(), 5u);
}

TEST(StripMetadata, TakesAnnotationAuthorsAndXmpOnlyWhenAsked) {
  std::string pdf = described_pdf();
  // Naming the annotation authors alone leaves the information dictionary as it was, and the last
  // argument removes XMP independently of the list.
  auto result = strip(pdf, {"annotation-authors"}, true);
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  QPDFObjectHandle annots = page(*document, 0).getKey("/Annots");
  // Items 0 and 1 are the comment and its pop-up, and both carry the author's name. Item 2 is a
  // form widget, where the same /T key is the field's name: removing it there would damage the
  // form.
  for (int i : {0, 1})
    for (const char* key : {"/T", "/M", "/CreationDate"})
      EXPECT_FALSE(annots.getArrayItem(i).hasKey(key)) << i << key;
  // Widgets keep their field names.
  EXPECT_EQ(annots.getArrayItem(2).getKey("/T").getStringValue(), "nombre");
  EXPECT_TRUE(document->getTrailer().getKey("/Info").hasKey("/Title"));
  EXPECT_FALSE(document->getRoot().hasKey("/Metadata"));
  EXPECT_EQ(everything_in(result.bytes).find("xmpmeta"), std::string::npos);

  // Metadata below the catalog goes too, and that of JPEG images.
  std::string photo =
      fixture::with_segment(fixture::jpeg(fixture::photo(8, 8, 3)), 0xFE, "camera serial 1234");
  // Object 5 is reached by two ways, from the image's /Metadata and from the page's private
  // application data. Both references have to go, or the metadata object would stay reachable and
  // be written again.
  std::string deep = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /PieceInfo << /App << /Private 5 0 R >> >> /LastModified "
       "(D:2024)"
       " /Resources << /XObject << /Im 4 0 R /Photo 6 0 R >> >> >>",
       fixture::stream("/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8"
                       " /ColorSpace /DeviceGray /Metadata 5 0 R",
                       "\x80"),
       fixture::stream("/Type /Metadata /Subtype /XML", "<image-xmp/>"),
       fixture::stream("/Type /XObject /Subtype /Image /Width 8 /Height 8 /BitsPerComponent 8"
                       " /ColorSpace /DeviceRGB /Filter [/DCTDecode]",
                       photo)});
  // This control run shows that the JPEG comment really is in the input and survives when XMP
  // removal is off; without it, the absence checked below could pass for the wrong reason.
  auto kept = strip(deep, {"none"}, false);
  ASSERT_EQ(kept.status, 0) << kept.message;
  EXPECT_NE(everything_in(kept.bytes).find("camera serial 1234"), std::string::npos);
  // Here the list keeps the information fields and the flag alone does the cleaning, so what
  // disappears below is the work of the flag.
  auto cleaned = strip(deep, {"none"}, true);
  ASSERT_EQ(cleaned.status, 0) << cleaned.message;
  std::string left = everything_in(cleaned.bytes);
  for (const char* gone :
       {"image-xmp", "/PieceInfo", "/LastModified", "/Metadata", "camera serial 1234"})
    EXPECT_EQ(left.find(gone), std::string::npos) << gone;
  // The photo lost its comment segment and nothing else.
  auto stripped = open(cleaned.bytes);
  auto photo_out = page(*stripped, 0).getKey("/Resources").getKey("/XObject").getKey("/Photo");
  // The raw data is the JPEG file as stored, without decoding to pixels, which is what the size
  // comparison needs. The string is built with an explicit length because JPEG data may contain
  // zero bytes.
  auto data = photo_out.getRawStreamData();
  std::string stored(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test for
  // the JPEG start marker.
  EXPECT_EQ(stored.rfind("\xFF\xD8", 0), 0u);
  // The difference is 2 bytes of marker, 2 of length and the 18 characters of "camera serial
  // 1234", 22 in all. A recompressed picture would hardly land on that exact size.
  EXPECT_EQ(stored.size() + 4 + 18, photo.size());  // marker, length and text
}

TEST(StripMetadata, RefusesBadFieldListsAndEncryptedInput) {
  std::string pdf = described_pdf();
  // Field names are matched with their case, so "Title" is unknown although "title" is valid. The
  // message quotes the offending name and lists the ones to choose from.
  auto capital = strip(pdf, {"Title"}, false);
  EXPECT_EQ(capital.status, 1);
  EXPECT_EQ(
      capital.message,
      "argumento inválido: campo de metadatos desconocido: \"Title\" (válidos: title, author, "
      "subject, keywords, creator, producer, dates, annotation-authors)");
  std::string field = "title";
  const uint8_t* items[] = {ptr(field), ptr(field)};
  // A null array of lengths is refused when the count is 2, but the same call with a count of 0
  // succeeds, since there is then no length to read.
  auto no_lens = take(pdfcore_strip_metadata(ptr(pdf), pdf.size(), items, nullptr, 2, 0));
  EXPECT_EQ(no_lens.message, "argumento inválido: field_lens es NULL con field_count > 0");
  auto no_count = take(pdfcore_strip_metadata(ptr(pdf), pdf.size(), items, nullptr, 0, 0));
  EXPECT_EQ(no_count.status, 0);
  // The first name is valid, so the error has to point at the second; the index in the message
  // counts from zero.
  const uint8_t* second_missing[] = {ptr(field), nullptr};
  size_t lens[] = {5, 5};
  auto null_item = take(pdfcore_strip_metadata(ptr(pdf), pdf.size(), second_missing, lens, 2, 0));
  EXPECT_EQ(null_item.message, "argumento inválido: fields[1] es NULL");

  // This file opens without a password and pdfcore_pdf_info reads it, but removal refuses it all
  // the same: encrypted input has its own status, 4, apart from the 1 of a bad argument.
  std::string open_to_all = fixture::encrypt(pdf, "", "dueño");
  auto encrypted = strip(open_to_all, {}, true, true);
  EXPECT_EQ(encrypted.status, 4);
  EXPECT_EQ(encrypted.message,
            "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)");
}

TEST(Bookmarks, ReplacesTheOutlineByOneEntryPerTitle) {
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 6 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< /Type /Outlines /First 7 0 R /Last 7 0 R /Count 1 >>",
      "<< /Title (old entry) /Parent 6 0 R /Dest [3 0 R /Fit] >>",
  });
  // The titles try accented letters, parentheses, which delimit PDF strings, and an empty title,
  // which is allowed and still makes an entry.
  std::vector<std::string> titles = {"Índice", "Capítulo (1)", ""};
  // Page numbers count from 1, need not be in order and may repeat: the first and third entries
  // lead to the same page.
  std::vector<uint32_t> pages = {3, 1, 3};
  std::vector<const uint8_t*> items;
  std::vector<size_t> lens;
  for (auto& title : titles) {
    items.push_back(ptr(title));
    lens.push_back(title.size());
  }
  auto result = take(pdfcore_bookmarks(ptr(pdf), pdf.size(), items.data(), lens.data(),
                                       pages.data(), titles.size()));
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  auto all_pages = document->getAllPages();
  QPDFObjectHandle outline = document->getRoot().getKey("/Outlines");
  EXPECT_EQ(outline.getKey("/Count").getIntValue(), 3);
  QPDFObjectHandle entry = outline.getKey("/First");
  // The walk follows /Next from the first entry and checks each /Parent and /Prev on the way,
  // because viewers may follow the outline in either direction. Destinations are compared by
  // object identity, so the entry for page 3 must point at all_pages[2] itself.
  for (size_t i = 0; i < titles.size(); ++i) {
    // Stops the test if the chain ends early, before keys are read from something that is not a
    // dictionary.
    ASSERT_TRUE(entry.isDictionary()) << i;
    EXPECT_EQ(entry.getKey("/Title").getUTF8Value(), titles[i]);
    EXPECT_EQ(entry.getKey("/Parent").getObjGen(), outline.getObjGen());
    EXPECT_EQ(entry.getKey("/Dest").getArrayItem(0).getObjGen(),
              all_pages[pages[i] - 1].getObjGen());
    if (i > 0) {
      EXPECT_EQ(entry.getKey("/Prev").getKey("/Title").getUTF8Value(), titles[i - 1]);
    }
    entry = entry.getKey("/Next");
  }
  // After as many steps as there are titles the chain must end, which rules out an extra entry.
  EXPECT_TRUE(entry.isNull());
  // The last title is the empty one, so /Last has to name the third entry. The check after it
  // makes sure the former outline was dropped from the file and not merely unlinked.
  EXPECT_EQ(outline.getKey("/Last").getKey("/Title").getUTF8Value(), "");
  EXPECT_EQ(everything_in(result.bytes).find("old entry"), std::string::npos);
}

TEST(Bookmarks, ChecksArraysCountAndPagesInOrder) {
  std::string pdf = fixture::pages_pdf(2);
  std::string title = "t";
  const uint8_t* items[] = {ptr(title), nullptr};
  size_t lens[] = {1, 1};
  uint32_t pages[] = {1, 3};
  // Several cases break more than one rule at once, which fixes the order of the checks. Null
  // arrays come before the count, as the second case has both faults. The count comes before the
  // items, as the first case also has a null second title. The null title comes before the missing
  // page 3 in the last case.
  struct Case {
    const uint8_t* const* titles;
    uint32_t* pages;
    size_t count;
    const char* message;
  } cases[] = {
      {items, pages, 0, "count == 0"},
      {nullptr, pages, 0, "titles, title_lens o bookmark_pages es NULL"},
      {items, nullptr, 1, "titles, title_lens o bookmark_pages es NULL"},
      {items, pages, 2, "titles[1] es NULL"},
  };
  for (auto& c : cases) {
    auto refused = take(pdfcore_bookmarks(ptr(pdf), pdf.size(), c.titles, lens, c.pages, c.count));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.message, std::string("argumento inválido: ") + c.message);
  }
  // With both titles present, the remaining fault is page 3 of a document of two, so the page
  // check is reached at last.
  const uint8_t* both[] = {ptr(title), ptr(title)};
  auto missing = take(pdfcore_bookmarks(ptr(pdf), pdf.size(), both, lens, pages, 2));
  EXPECT_EQ(missing.message, "argumento inválido: la página 3 no existe en el PDF");
}

namespace {

// A form with a text field and a signature, a link on page 1 and a comment on page 2.
std::string form_pdf() {
  // The numbers again follow the order of the list. Page 1 lists the text field, the link and the
  // signature in that order, and the tests below pick them by index 0, 1 and 2. Each field is also
  // its own widget, so one object appears both in the form and in the page's list.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [6 0 R 9 0 R] >> >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 5 0 R /Annots [6 0 R 8 0 R 9 "
      "0 R] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [10 0 R] >>",
      fixture::stream("", "0 0 1 rg 10 10 50 50 re f"),
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (nombre) /V (Ana) /Rect [10 100 110 120]"
      " /P 3 0 R /AP << /N 7 0 R >> >>",
      fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 100 20]", "BT (Ana) Tj ET"),
      "<< /Type /Annot /Subtype /Link /Rect [0 0 20 20] /A << /S /URI /URI (https://a.example) >> "
      ">>",
      "<< /Type /Annot /Subtype /Widget /FT /Sig /T (firma) /Rect [0 0 0 0] /P 3 0 R >>",
      "<< /Type /Annot /Subtype /Text /Rect [5 5 25 25] /Contents (antes) /P 4 0 R >>",
  });
}

// The order matters: the result is built on the first document, and the second supplies the
// annotations and field values.
fixture::Result carry(const std::string& original, const std::string& edited) {
  return take(
      pdfcore_carry_annotations(ptr(original), original.size(), ptr(edited), edited.size()));
}

}  // namespace

TEST(CarryAnnotations, ReturnsTheOriginalBytesWhenTheEditedCopyMeansTheSame) {
  std::string original = form_pdf();
  // Renumbered and recompressed, with a field's appearance drawn anew for the same value and
  // the signature field given a value: a viewer's save of a document nobody edited.
  auto reading = open(original);
  QPDFObjectHandle first_page = reading->getAllPages().at(0);
  QPDFObjectHandle field = first_page.getKey("/Annots").getArrayItem(0);
  // The trailing space makes this stream differ in bytes from the old appearance while it draws
  // the same, so a plain comparison of appearances would wrongly see an edit.
  QPDFObjectHandle redrawn = reading->newStream("BT (Ana) Tj ET ");
  field.getKey("/AP").replaceKey("/N", redrawn);
  first_page.getKey("/Annots").getArrayItem(2).replaceKey("/V", QPDFObjectHandle::parse("<< >>"));
  std::string renumbered = fixture::packed_by_library(*reading);
  // If the rewritten copy were identical to the original, the test would pass without proving
  // anything.
  ASSERT_NE(renumbered, original);
  auto result = carry(original, renumbered);
  ASSERT_EQ(result.status, 0) << result.message;
  // The exact input bytes are expected, not merely an equivalent document: a rewrite would, for
  // one, invalidate a digital signature over them.
  EXPECT_EQ(result.bytes, original);

  // The form has 2 pages and the other document 3. Annotations are carried page by page, so
  // differing page counts are refused, with both numbers in the message.
  auto fewer = carry(original, fixture::pages_pdf(3));
  EXPECT_EQ(fewer.message,
            "argumento inválido: las dos versiones no tienen las mismas páginas (2 y 3)");
  // A valid pointer with size 0 is treated as an unreadable document, status 2, whereas a null
  // pointer is a bad argument.
  auto empty = take(pdfcore_carry_annotations(ptr(original), original.size(), ptr(original), 0));
  EXPECT_EQ(empty.status, 2);
  auto null = take(pdfcore_carry_annotations(nullptr, 0, ptr(original), original.size()));
  EXPECT_EQ(null.message, "argumento inválido: original o edited es NULL");
}

TEST(CarryAnnotations, TakesCommentsAndFieldValuesKeepingLinksFieldsAndContent) {
  std::string original = form_pdf();
  // The viewer's copy: a new comment with its pop-up on page 2, the old comment gone, the
  // field filled in with a new appearance, and the link lost on the way.
  auto edited = open(original);
  auto pages = edited->getAllPages();
  // The comment and its pop-up refer to each other, so both must be indirect objects: a cycle
  // cannot be written with direct ones.
  QPDFObjectHandle comment = edited->makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Annot /Subtype /Text /Rect [50 50 70 70] /Contents (nuevo) >>"));
  QPDFObjectHandle popup = edited->makeIndirectObject(
      QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Popup /Rect [70 70 150 150] >>"));
  comment.replaceKey("/Popup", popup);
  comment.replaceKey("/P", pages[1]);
  popup.replaceKey("/Parent", comment);
  // Replacing the whole list is what deletes the old comment of page 2.
  pages[1].replaceKey("/Annots", QPDFObjectHandle::newArray({comment, popup}));
  QPDFObjectHandle field = pages[0].getKey("/Annots").getArrayItem(0);
  field.replaceKey("/V", QPDFObjectHandle::newUnicodeString("Beatriz"));
  QPDFObjectHandle appearance = edited->newStream("BT (Beatriz) Tj ET");
  // A new stream starts without these entries; the dictionary makes it a form that can serve as an
  // appearance.
  appearance.replaceDict(
      QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Form /BBox [0 0 100 20] >>"));
  field.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
  field.getKey("/AP").replaceKey("/N", appearance);
  // The new list takes items 0 and 2, the field and the signature, and skips item 1, the link.
  pages[0].replaceKey(
      "/Annots", QPDFObjectHandle::newArray({field, pages[0].getKey("/Annots").getArrayItem(2)}));
  std::string edited_bytes = fixture::packed_by_library(*edited);

  auto result = carry(original, edited_bytes);
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  auto out_pages = document->getAllPages();
  QPDFObjectHandle first = out_pages[0].getKey("/Annots");
  // The edited copy sent two annotations for this page and the result has three, with the link
  // back in its old place between the fields: links come from the original.
  ASSERT_EQ(first.getArrayNItems(), 3);
  EXPECT_EQ(first.getArrayItem(1).getKey("/Subtype").getName(), "/Link");
  QPDFObjectHandle fields = document->getRoot().getKey("/AcroForm").getKey("/Fields");
  ASSERT_EQ(fields.getArrayNItems(), 2);
  // The form's entry and the page's annotation must remain one object. If carrying made a second
  // copy, the form would hold one value and the page show another.
  EXPECT_EQ(fields.getArrayItem(0).getObjGen(), first.getArrayItem(0).getObjGen());
  EXPECT_EQ(fields.getArrayItem(0).getKey("/V").getUTF8Value(), "Beatriz");
  auto shown = fields.getArrayItem(0).getKey("/AP").getKey("/N").getStreamData(qpdf_dl_generalized);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(shown->getBuffer()), shown->getSize()),
            "BT (Beatriz) Tj ET");
  EXPECT_EQ(fixture::page_text(*document, 0), "0 0 1 rg 10 10 50 50 re f");

  QPDFObjectHandle second = out_pages[1].getKey("/Annots");
  ASSERT_EQ(second.getArrayNItems(), 2);
  QPDFObjectHandle carried = second.getArrayItem(0);
  EXPECT_EQ(carried.getKey("/Contents").getUTF8Value(), "nuevo");
  // The /P of the carried comment must name the page of the result. If it still led to the edited
  // copy's page, that page and what hangs from it would come along too.
  EXPECT_EQ(carried.getKey("/P").getObjGen(), out_pages[1].getObjGen());
  // Both directions of the link between comment and pop-up are checked, since each must point at
  // the new objects in the result.
  EXPECT_EQ(carried.getKey("/Popup").getObjGen(), second.getArrayItem(1).getObjGen());
  EXPECT_EQ(second.getArrayItem(1).getKey("/Parent").getObjGen(), carried.getObjGen());
  // Nothing else of the edited copy came along.
  EXPECT_EQ(document->getAllPages().size(), 2u);
  EXPECT_EQ(everything_in(result.bytes).find("antes"), std::string::npos);
}

TEST(ExtractText, GivesTheChosenPagesAsUtf8) {
  std::string pdf = fixture::pages_pdf(3);
  // A null page array means the whole document, and the count of 5 beside it is ignored, even
  // though there are 3 pages.
  auto all = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 5));
  ASSERT_EQ(all.status, 0) << all.message;
  // Pages are separated by an empty line and the text ends with a single line break.
  EXPECT_EQ(all.bytes, "page 1\n\npage 2\n\npage 3\n");
  // The order and the repeats of the request are kept, so page 3 comes out twice.
  uint32_t chosen[] = {3, 1, 3};
  auto some = take(pdfcore_extract_text(ptr(pdf), pdf.size(), chosen, 3));
  EXPECT_EQ(some.bytes, "page 3\n\npage 1\n\npage 3\n");
  // One missing page refuses the whole request: page 2 exists, but no text is expected for it.
  uint32_t missing[] = {2, 4};
  auto refused = take(pdfcore_extract_text(ptr(pdf), pdf.size(), missing, 2));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.message, "argumento inválido: la página 4 no existe en el PDF");

  // Two lines in a Latin-1 font.
  std::string accented = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 5 0 R"
      " /Resources << /Font << /F1 4 0 R >> >> >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      fixture::stream("",
                      "BT /F1 12 Tf 20 200 Td (Canci\xf3n de \xe9l) Tj 0 -20 Td (ma\xf1"
                      "ana) Tj ET"),
  });
  // The font's single bytes F3, E9 and F1 must come back as UTF-8 letters, and the move of 20
  // units down as a line break. The fixture splits its literal after \xf1 because the next letter,
  // a, is a hexadecimal digit and would be read as part of the escape.
  auto text = take(pdfcore_extract_text(ptr(accented), accented.size(), nullptr, 0));
  ASSERT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "Canción de él\nmañana\n");

  std::string locked = fixture::encrypt(pdf, "u", "o");
  EXPECT_EQ(take(pdfcore_extract_text(ptr(locked), locked.size(), nullptr, 0)).status, 4);
  std::string broken = "%PDF-1.4 broken";
  EXPECT_EQ(take(pdfcore_extract_text(ptr(broken), broken.size(), nullptr, 0)).status, 2);
  // By now there have been calls that succeeded, asked for a missing page, met a locked file and
  // met a broken one; none of these paths may leave a PDFium handle open.
  EXPECT_EQ(tessary::pdfium::open_handles(), 0);
}

TEST(CarryAnnotations, AnAnnotationTheViewerRemovedTakesItsPopupAndLeavesNothingBehind) {
  // A comment with its pop-up and a reply; the viewer removed the comment from the page's
  // list and left the pop-up, whose /Parent, like the reply's /IRT, still names it.
  std::string original = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [4 0 R 5 0 R 6 0 R] >>",
      "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /T (Autora secreta) "
      "/Contents (Texto secreto) /Popup 5 0 R >>",
      "<< /Type /Annot /Subtype /Popup /Rect [30 30 130 130] /Parent 4 0 R >>",
      "<< /Type /Annot /Subtype /Text /Rect [40 10 60 30] /IRT 4 0 R /Contents (respuesta) >>",
  });
  auto edited = open(original);
  // This local hides the helper page() for the rest of the test.
  QPDFObjectHandle page = edited->getAllPages().at(0);
  QPDFObjectHandle annots = page.getKey("/Annots");
  // The removed comment is no longer listed, but the pop-up and the reply still refer to it, so it
  // stays reachable in the copy the viewer saves. Carrying must not bring it back along those
  // references.
  page.replaceKey("/Annots",
                  QPDFObjectHandle::newArray({annots.getArrayItem(1), annots.getArrayItem(2)}));
  auto result = carry(original, fixture::packed_by_library(*edited));
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  QPDFObjectHandle result_page = document->getAllPages().at(0);
  QPDFObjectHandle kept = result_page.getKey("/Annots");
  // The viewer left two annotations and one is expected: a pop-up whose comment is gone goes with
  // it, while the reply stands on its own.
  ASSERT_EQ(kept.getArrayNItems(), 1);
  EXPECT_EQ(kept.getArrayItem(0).getKey("/Contents").getUTF8Value(), "respuesta");
  // The reply loses its link to the removed comment. Kept, the reference would hold the deleted
  // text in the file.
  EXPECT_TRUE(kept.getArrayItem(0).getKey("/IRT").isNull());
  const std::string all = everything_in(result.bytes);
  // The fragment "secret" matches both the author's name and the comment's text, so a single
  // search covers the two.
  EXPECT_EQ(all.find("secret"), std::string::npos) << all;
  EXPECT_EQ(all.find("/Popup"), std::string::npos) << all;
}
