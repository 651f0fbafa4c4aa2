// What every rewriting tool keeps whatever the file: names as they read, every page, and no
// gain on what the engine wrote itself.
#include <gtest/gtest.h>

#include <functional>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>

#include "support/pdf_builder.h"
#include "tool_calls.h"

using fixture::open;
using fixture::ptr;
using fixture::take;
using namespace tool_calls;

namespace {

// Every dictionary key of the file as the PDF library reads it back.
std::set<std::string> keys_in(const std::string& pdf) {
  auto document = open(pdf);
  std::set<std::string> keys;
  // A std::function, since the lambda calls itself. Indirect items are skipped because the loop
  // over getAllObjects visits them in their own right; following them would never end on cycles
  // such as /Parent and /Kids.
  std::function<void(QPDFObjectHandle)> visit = [&](QPDFObjectHandle object) {
    if (object.isArray()) {
      for (auto& item : object.aitems())
        if (!item.isIndirect()) visit(item);
    } else if (object.isDictionary() || object.isStream()) {
      // A stream's keys live in its dictionary, so that is what gets walked.
      for (auto& [key, item] : (object.isStream() ? object.getDict() : object).ditems()) {
        keys.insert(key);
        if (!item.isIndirect()) visit(item);
      }
    }
  };
  for (auto& object : document->getAllObjects()) visit(object);
  return keys;
}

fixture::Result watermark(const std::string& pdf) {
  const std::string text = "copia";
  return take(
      pdfcore_watermark(ptr(pdf), pdf.size(), ptr(text), text.size(), 30, 0.5f, 0, 0, nullptr, 0));
}

fixture::Result n_up(const std::string& pdf) {
  return take(pdfcore_n_up(ptr(pdf), pdf.size(), 2, 1, 10, 10, 0, 1, 842, 595));
}

fixture::Result overlay(const std::string& base, const std::string& layer) {
  return take(
      pdfcore_overlay(ptr(base), base.size(), ptr(layer), layer.size(), 0, 1, 0, 0, 1, nullptr));
}

fixture::Result strip(const std::string& pdf) {
  return take(pdfcore_strip_metadata(ptr(pdf), pdf.size(), nullptr, nullptr, 0, 1));
}

fixture::Result protect_and_unlock(const std::string& pdf) {
  const std::string password = "clave";
  auto locked =
      take(pdfcore_protect(ptr(pdf), pdf.size(), ptr(password), password.size(), nullptr, 0));
  // A failed protect is returned as it is, so the caller sees its status and message rather than
  // those of an unlock that had nothing to open.
  if (locked.status) return locked;
  return take(
      pdfcore_unlock(ptr(locked.bytes), locked.bytes.size(), ptr(password), password.size()));
}

}  // namespace

TEST(Names, ThoseWithHashesDelimitersOrSpacesReadBackTheSameAfterEveryRewrite) {
  // The font "F#41" (written /F#2341, not the font "FA"), the form "Im (1)" and the form with
  // the empty name.
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources << /Font << /F#2341 5 0 R "
      ">> /XObject << /Im#20#281#29 6 0 R / 6 0 R >> >> /Contents 4 0 R >>",
      fixture::stream("", "BT /F#2341 12 Tf 10 10 Td (sharp) Tj ET /Im#20#281#29 Do"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /Font << "
                      "/#23Sqt 5 0 R >> >>",
                      ""),
      fixture::stream("", std::string(3000, ' ')),  // an orphan, so that compress rewrites
  });
  // In the overlay the test file is the layer, so its names must survive the move onto another
  // document's page. Merge takes the file twice, so equal names from two sources meet in one
  // result.
  std::vector<std::pair<const char*, fixture::Result>> results = {
      {"rotate", rotate(pdf, 90)},
      {"split", split(pdf, 1, 1)},
      {"merge", merge({pdf, pdf})},
      {"compress", take(pdfcore_compress(ptr(pdf), pdf.size()))},
      {"watermark", watermark(pdf)},
      {"n-up", n_up(pdf)},
      {"overlay", overlay(fixture::pages_pdf(1), pdf)},
      {"strip metadata", strip(pdf)},
      {"protect and unlock", protect_and_unlock(pdf)},
  };
  for (auto& [name, result] : results) {
    ASSERT_EQ(result.status, 0) << name << ": " << result.message;
    // An unchanged file would keep its names trivially; the checks below mean something because
    // the tool has written new bytes.
    ASSERT_NE(result.bytes, pdf) << name;
    std::set<std::string> keys = keys_in(result.bytes);
    // #23 is an escaped "#", so /F#2341 reads as "F#41"; likewise #20, #28 and #29 are a space and
    // the two parentheses. The library gives keys unescaped with their leading slash, so "/" alone
    // is the empty name.
    for (const char* kept : {"/F#41", "/Im (1)", "/#Sqt", "/"})
      EXPECT_TRUE(keys.count(kept)) << name << " lost " << kept;
    // What misreading would leave behind: "F#41" decoded a second time is "FA", as 0x41 is "A";
    // escapes taken as plain letters stay Im#20#281#29; an empty name joined to the reference
    // after it, "/ 6 0 R", gives "/6".
    for (const char* misread : {"/FA", "/Im#20#281#29", "/6"})
      EXPECT_FALSE(keys.count(misread)) << name << " has " << misread;
  }
}

TEST(Strings, ThoseThatAreObjectsOfTheirOwnReadBackAfterEveryRewrite) {
  // An outline entry's title and a note's text, each a string object referred to, as many
  // writers make them; read as written and through the PDF library (which bytes before the
  // header leave the file to).
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 6 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 10 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R /Annots [8 0 R] >>",
      fixture::stream("", "0 0 1 rg 10 10 50 50 re f"),
      "(Cap\\355tulo 1)",
      "<< /Type /Outlines /First 7 0 R /Last 7 0 R /Count 1 >>",
      "<< /Title 5 0 R /Parent 6 0 R /Dest [3 0 R /Fit] >>",
      "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents 9 0 R >>",
      "(nota)",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>",
  });
  // The extra line moves the whole document 5 bytes on, so the offsets in its cross-reference
  // table no longer match.
  for (const std::string& input : {pdf, "junk\n" + pdf}) {
    // Deleting page 2 leaves page 1, which carries the note and is where the outline entry leads.
    std::vector<std::pair<const char*, fixture::Result>> results = {
        {"rotate", rotate(input, 90)},
        {"delete", delete_pages(input, {2})},
        {"compress", take(pdfcore_compress(ptr(input), input.size()))},
        {"watermark", watermark(input)},
        {"protect and unlock", protect_and_unlock(input)},
    };
    for (auto& [name, result] : results) {
      SCOPED_TRACE(std::string(name) + (input == pdf ? "" : ", through the library"));
      ASSERT_EQ(result.status, 0) << result.message;
      auto document = open(result.bytes);
      QPDFObjectHandle entry = document->getRoot().getKey("/Outlines").getKey("/First");
      QPDFObjectHandle title = entry.getKey("/Title");
      // \355 is octal for 0xED, "í" in PDFDocEncoding, so the title is compared as UTF-8. If it is
      // no longer a string, unparseResolved puts whatever is there into the failure text.
      EXPECT_EQ(title.isString() ? title.getUTF8Value() : title.unparseResolved(), "Capítulo 1");
      QPDFObjectHandle page = document->getAllPages()[0];
      QPDFObjectHandle note = page.getKey("/Annots").getArrayItem(0);
      // unparseResolved prints the object behind a reference, so /Contents may still refer to a
      // string object or hold the string directly; plain unparse would print the reference.
      EXPECT_EQ(note.getKey("/Contents").unparseResolved(), "(nota)");
    }
  }
}

TEST(Compress, GainsNothingOnWhatTheEngineHasWrittenBefore) {
  // Objects of every syntax the two ways of reading a file must write alike: names against
  // names and arrays, the empty name, nested dictionaries, strings, reals and references.
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /PageMode /UseNone /Names [/A /B [1 2] (x y) <41> -.5 "
      "true null 3 0 R] >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 /Empty / /After [/ 1] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200.5 300] /Resources << /Font << /F1 5 0 R "
      ">> >> /Contents 4 0 R /Nested << /Deeper << /Name /N /List [<< /K 1 >> [/X]] >> >> >>",
      fixture::stream("/Filter /FlateDecode /Empty / /Names [/A /B]",
                      fixture::deflate(std::string(400, 'x'))),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      fixture::stream("", std::string(3000, ' ')),  // an orphan, so that compress rewrites
  });
  // Unlocking writes through the PDF library; a compressed file is written as read.
  auto unlocked = protect_and_unlock(pdf);
  ASSERT_EQ(unlocked.status, 0) << unlocked.message;
  auto compressed = take(pdfcore_compress(ptr(pdf), pdf.size()));
  ASSERT_EQ(compressed.status, 0) << compressed.message;
  for (auto* written : {&unlocked, &compressed}) {
    // Equal bytes mean that the second pass changed nothing at all, not merely that it saved
    // little. A space that one writer puts between two names and the other leaves out would show
    // up here as a gain.
    auto again = take(pdfcore_compress(ptr(written->bytes), written->bytes.size()));
    EXPECT_EQ(again.bytes, written->bytes) << (written == &unlocked ? "unlocked" : "compressed");
  }
}

TEST(LostPages, ARewriteKeepsEveryPageOrRefusesTheFile) {
  // Page 2 is nested deeper than the PDF library reads: it reads as null.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 5 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 5 0 R /Deep " + deep + " >>",
      fixture::stream("", "0 0 1 rg 10 10 50 50 re f"),
  });
  // The calls below take parallel arrays: entry i of the pointers goes with entry i of the
  // lengths. The strings behind them must stay alive until those calls return, which they do while
  // `results` is built.
  const std::string title = "Índice", file = "a.txt", data = "a";
  const uint8_t* titles[] = {ptr(title)};
  size_t title_lens[] = {title.size()};
  // Page numbers here count from 1, so the order {2, 1} swaps the pages and puts the unreadable
  // one first.
  uint32_t first[] = {1}, order[] = {2, 1};
  const uint8_t* names[] = {ptr(file)};
  const uint8_t* files[] = {ptr(data)};
  size_t name_lens[] = {file.size()}, file_lens[] = {data.size()};
  const uint8_t* none[] = {nullptr};
  size_t zero[] = {0};
  const std::string text = "{page}";
  // Page 2 is met from several sides: delete removes the readable page and leaves this one alone,
  // merge sets it beside an intact file, and overlay has the damaged file as its base.
  std::vector<std::pair<const char*, fixture::Result>> results = {
      {"rotate", rotate(pdf, 90)},
      {"crop", take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, 0, 0, 100, 100, 0))},
      {"reorder", take(pdfcore_reorder(ptr(pdf), pdf.size(), order, 2))},
      {"delete", delete_pages(pdf, {1})},
      {"split", split(pdf, 1, 2)},
      {"merge", merge({pdf, fixture::pages_pdf(1)})},
      {"compress", take(pdfcore_compress(ptr(pdf), pdf.size()))},
      {"compress images", take(pdfcore_compress_images(ptr(pdf), pdf.size(), 150, 75))},
      {"watermark", watermark(pdf)},
      {"page numbers",
       take(pdfcore_page_numbers(ptr(pdf), pdf.size(), ptr(text), text.size(), 4, 9, nullptr, 0))},
      {"n-up", n_up(pdf)},
      {"scale", take(pdfcore_scale_pages(ptr(pdf), pdf.size(), 500, 700, 0))},
      {"overlay base", overlay(pdf, fixture::pages_pdf(1))},
      {"remove annotations", take(pdfcore_remove_annotations(ptr(pdf), pdf.size(), 1, 1, 1, 1))},
      {"flatten", take(pdfcore_flatten(ptr(pdf), pdf.size(), 1, 1, nullptr))},
      {"sanitize", take(pdfcore_sanitize(ptr(pdf), pdf.size(), 0))},
      {"protect", protect_and_unlock(pdf)},
      {"strip metadata", strip(pdf)},
      {"bookmarks", take(pdfcore_bookmarks(ptr(pdf), pdf.size(), titles, title_lens, first, 1))},
      {"carry", take(pdfcore_carry_annotations(ptr(pdf), pdf.size(), ptr(pdf), pdf.size()))},
      {"attach", take(pdfcore_add_attachments(ptr(pdf), pdf.size(), names, name_lens, files,
                                              file_lens, none, zero, none, zero, 1, nullptr))},
  };
  for (auto& [name, result] : results) {
    // Giving the input back untouched keeps the page too.
    if (result.status == 0 && result.bytes == pdf) continue;
    // Status 0 with other bytes fails here and prints "a result": the tool wrote a file though
    // page 2 could not be read. The message check then keeps a parse error of another kind from
    // passing.
    EXPECT_EQ(result.status, 2) << name << ": " << (result.status ? result.message : "a result");
    EXPECT_NE(result.message.find("página ilegible"), std::string::npos) << name;
  }
}
