// The page-structure, size and compression tools through their C entry points,
// judged by reading the results back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>

#include "support/pdf_builder.h"
#include "tool_calls.h"

using fixture::open;
using fixture::page_text;
using fixture::ptr;
using fixture::take;
using namespace tool_calls;

namespace {

// Runs the page tools on small PDFs built object by object and judges them by opening the result
// again. texts reduces a result to its page labels, so order and content can be compared in one
// step; pages_of gives page handles that outlive the call; unreferenced counts objects that cannot
// be reached from the trailer, which shows whether dropped pages left something behind. Refusals
// are compared by status or by message, which also pins down the order in which arguments are
// checked. Several tests feed the same document in different layouts and expect the same outcome.
std::vector<std::string> texts(const std::string& pdf) {
  auto document = open(pdf);
  std::vector<std::string> out;
  for (int i = 0; i < static_cast<int>(document->getAllPages().size()); ++i) {
    std::string text = page_text(*document, i);
    // The label starts 6 characters after the start of "(page " and ends at the next closing
    // bracket, so "(page 12)" gives 12. A page without such a label comes back as its whole text.
    auto at = text.find("(page ");
    out.push_back(at == std::string::npos ? text
                                          : text.substr(at + 6, text.find(')', at) - at - 6));
  }
  return out;
}

// The pages of a result; the document stays open for the rest of the run, and is never freed:
// at exit the PDF library's own state may be gone before it.
std::vector<QPDFObjectHandle> pages_of(const std::string& pdf) {
  // A QPDFObjectHandle does not keep its QPDF alive, so the document has to be stored before its
  // handles are given out.
  static auto* documents = new std::vector<std::unique_ptr<QPDF>>;
  documents->push_back(open(pdf));
  return documents->back()->getAllPages();
}

// Objects of the file that nothing reachable from the trailer refers to.
size_t unreferenced(QPDF& document) {
  std::set<QPDFObjGen> seen;
  std::function<void(QPDFObjectHandle)> visit = [&](QPDFObjectHandle object) {
    if (object.isIndirect()) {
      // Marking an object before going into it stops the walk at loops such as /Parent back to
      // /Kids. Direct objects need no mark, because a loop can close through a reference alone.
      if (!seen.insert(object.getObjGen()).second) return;
    }
    if (object.isArray()) {
      for (auto& item : object.aitems()) visit(item);
    } else if (object.isDictionary() || object.isStream()) {
      for (auto& [key, item] : (object.isStream() ? object.getDict() : object).ditems())
        visit(item);
    }
  };
  visit(document.getTrailer());
  size_t count = 0;
  // Object streams and cross-reference streams are containers of the file itself, which its
  // objects do not refer to, so they would count as orphans in a packed result.
  for (auto& object : document.getAllObjects())
    if (!seen.count(object.getObjGen()) && !object.isStreamOfType("/ObjStm") &&
        !object.isStreamOfType("/XRef"))
      ++count;
  return count;
}

// A page tree with an intermediate node that gives its pages size, resources and rotation.
std::string inherited_tree() {
  // Objects are numbered by their place in the list. Pages 1 and 2 are objects 4 and 5 and take
  // their box, rotation and font from node 3; page 3 is object 6, hangs directly from the root and
  // has its own box and no rotation.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 3 >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 2 /MediaBox [0 0 400 500]"
      " /Rotate 90 /Resources << /Font << /F1 8 0 R >> >> >>",
      "<< /Parent 3 0 R /Contents 7 0 R >>",  // no /Type: still a page
      "<< /Type /Page /Parent 3 0 R /Contents 7 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 7 0 R >>",
      fixture::stream("", "BT /F1 12 Tf (page) Tj ET"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  });
}

}  // namespace

TEST(Rotate, AddsToEachPagesOwnOrInheritedRotation) {
  std::string pdf = inherited_tree();
  auto result = rotate(pdf, 90, {1});
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  auto pages = document->getAllPages();
  // The inherited 90 plus the requested 90 is written on the page itself; changing the node
  // instead would turn the sibling as well.
  EXPECT_EQ(pages[0].getKey("/Rotate").getIntValue(), 180);
  // The sibling still inherits 90 from the node, which is unchanged.
  EXPECT_FALSE(pages[1].hasKey("/Rotate"));
  EXPECT_EQ(pages[1].getKey("/Parent").getKey("/Rotate").getIntValue(), 90);

  // Sums are brought into 0 to 359: 0 - 90 gives 270, 270 + 90 gives 0, and -90 + 720 = 630 gives
  // 270. An angle of 0 still normalizes 450 to 90, and a real number such as 90.0 is accepted as a
  // rotation.
  struct Case {
    const char* own;
    int angle;
    long long expected;
  } cases[] = {
      {"0", -90, 270}, {"270", 90, 0}, {"450", 0, 90}, {"90.0", 90, 180}, {"-90", 720, 270}};
  for (auto& c : cases) {
    std::string one = fixture::build_pdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         std::string("<< /Type /Page /Parent 2 0 R /Rotate ") + c.own + " >>"});
    auto turned = rotate(one, c.angle);
    ASSERT_EQ(turned.status, 0) << turned.message;
    EXPECT_EQ(pages_of(turned.bytes)[0].getKey("/Rotate").getIntValue(), c.expected)
        << c.own << " + " << c.angle;
  }
}

TEST(Rotate, RefusesOtherAnglesBeforeReadingAndTurnsRepeatedPagesTwice) {
  // The input is no PDF at all, so status 1 with the angle message, rather than a reading error,
  // shows that the angle is checked first.
  for (int angle : {45, -1}) {
    auto result = rotate("not a pdf", angle);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, "argumento inválido: angle debe ser múltiplo de 90 (recibido " +
                                  std::to_string(angle) + ")");
  }
  // Repeats in the page list are applied one by one: naming page 2 twice adds 90 twice.
  auto twice = rotate(fixture::pages_pdf(3), 90, {2, 2});
  ASSERT_EQ(twice.status, 0);
  auto pages = pages_of(twice.bytes);
  EXPECT_EQ(pages[1].getKey("/Rotate").getIntValue(), 180);
  EXPECT_FALSE(pages[0].hasKey("/Rotate"));
  auto missing = rotate(fixture::pages_pdf(3), 90, {4});
  EXPECT_EQ(missing.message, "argumento inválido: la página 4 no existe en el PDF");
}

// Enough pages that the writer lets go of what its walk made and makes it again when writing.
TEST(Rotate, EveryPageOfALongDocumentTurnsAndKeepsItsContent) {
  const int count = 3000;
  const std::string pdf = fixture::pages_pdf(count);
  auto result = rotate(pdf, 90);
  ASSERT_EQ(result.status, 0) << result.message;
  auto pages = pages_of(result.bytes);
  ASSERT_EQ(pages.size(), static_cast<size_t>(count));
  for (auto& page : pages) ASSERT_EQ(page.getKey("/Rotate").getIntValue(), 90);
  auto read = texts(result.bytes);
  // Comparing pages 1, 500, 999 and so on up to 2995 samples the whole length; the last page is
  // checked separately because the step does not land on it.
  for (int i = 0; i < count; i += 499) EXPECT_EQ(read[i], std::to_string(i + 1));
  EXPECT_EQ(read.back(), std::to_string(count));
}

namespace {

// `pdf` with an update appended that gives object `number` the text `body`.
std::string updated(const std::string& pdf, int number, const std::string& body) {
  // The last startxref is the one in force, and its offset becomes /Prev, so objects that the
  // update does not list are still found through the older table.
  size_t mark = pdf.rfind("startxref\n") + 10;
  std::string previous = pdf.substr(mark, pdf.find('\n', mark) - mark);
  // The object number has to be one that already exists: the old /Size is reused, which would be
  // too small for a new one.
  size_t size = std::stoul(pdf.substr(pdf.find("/Size ") + 6));
  std::string out = pdf;
  size_t at = out.size();
  out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  size_t xref = out.size();
  char line[32];
  // A classic cross-reference entry is exactly 20 bytes: 10 digits of offset, 5 of generation, the
  // letter n, the spaces and the line end.
  snprintf(line, sizeof line, "%010zu 00000 n \n", at);
  out += "xref\n" + std::to_string(number) + " 1\n" + line + "trailer\n<< /Size " +
         std::to_string(size) + " /Root 1 0 R /Prev " + previous + " >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace

// However a file lays its objects out, and whether or not it needs repairing, every page
// turns, a range splits off, and the pages keep their content.
TEST(Layouts, EveryLayoutOfAFileTurnsAndSplitsAlike) {
  const std::string plain = fixture::pages_pdf(3);
  std::string shifted = plain;
  shifted.insert(shifted.find("1 0 obj"), "x\n");  // every offset two bytes short
  // A turn by 0 changes no angle but has the engine rewrite the file, which puts objects into
  // object streams.
  const std::string packed = rotate(plain, 0).bytes;
  // The turned field holds the angle expected after adding 90 to each page. The update gives page
  // 2 a rotation of 180, hence 270. In the commented file, /Kids [9 0 R] and /Rotate 90 are inside
  // comments and must not count, so the page ends at 90; in the last file page 1 has a real
  // /Rotate 90 and ends at 180.
  struct Case {
    const char* layout;
    std::string pdf;
    std::vector<long long> turned;
  } cases[] = {
      {"table", plain, {90, 90, 90}},
      {"object and cross-reference streams", packed, {90, 90, 90}},
      {"an update that turns page 2",
       updated(plain, 6,
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 7 0 R"
               " /Resources << /Font << /F1 3 0 R >> >> /Rotate 180 >>"),
       {90, 270, 90}},
      {"offsets that need repair", shifted, {90, 90, 90}},
      {"bytes before the header", "junk\n" + plain, {90, 90, 90}},
      {"comments between tokens",
       fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                           "<< /Type /Pages %>> /Kids [9 0 R]\n /Kids [3 0 R] /Count 1 >>",
                           "<< /Type /Page /Parent 2 0 R %/Rotate 90\n/Contents 4 0 R >>",
                           fixture::stream("", "BT (page 1) Tj ET")}),
       {90}},
      {"references spread over lines or against a delimiter",
       fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R>>",
                           "<< /Type /Pages /Kids [3\r\n0\nR 5 0 R] /Count 2 >>",
                           "<< /Type /Page /Parent 2  0\tR/Contents 4 0 R/Rotate 90 >>",
                           fixture::stream("", "BT (page 1) Tj ET"),
                           "<< /Type /Page /Parent 2 0 R /Contents 6 %c\n0 R >>",
                           fixture::stream("", "BT (page 2) Tj ET")}),
       {180, 90}},
  };
  for (auto& c : cases) {
    auto result = rotate(c.pdf, 90);
    ASSERT_EQ(result.status, 0) << c.layout << ": " << result.message;
    auto pages = pages_of(result.bytes);
    ASSERT_EQ(pages.size(), c.turned.size()) << c.layout;
    for (size_t i = 0; i < pages.size(); ++i)
      EXPECT_EQ(pages[i].getKey("/Rotate").getIntValue(), c.turned[i]) << c.layout << " " << i;
    std::vector<std::string> numbers;
    for (size_t i = 1; i <= c.turned.size(); ++i) numbers.push_back(std::to_string(i));
    EXPECT_EQ(texts(result.bytes), numbers) << c.layout;

    auto last =
        split(c.pdf, static_cast<uint32_t>(numbers.size()), static_cast<uint32_t>(numbers.size()));
    ASSERT_EQ(last.status, 0) << c.layout << ": " << last.message;
    EXPECT_EQ(texts(last.bytes), std::vector<std::string>{numbers.back()}) << c.layout;
    EXPECT_EQ(unreferenced(*open(last.bytes)), 0u) << c.layout;
  }
}

TEST(Crop, WritesTheBoxAndRefusesEmptyOrInfiniteRectangles) {
  std::string pdf = fixture::pages_pdf(2);
  // A null page list with count 0 means every page, and the final 1 also moves /MediaBox to the
  // new rectangle; with 0, as below, /MediaBox stays as it was.
  auto result = take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, 10, 20.5f, 150, 250, 1));
  ASSERT_EQ(result.status, 0) << result.message;
  for (auto page : pages_of(result.bytes)) {
    EXPECT_EQ(page.getKey("/CropBox").unparse(), "[ 10 20.5 150 250 ]");
    EXPECT_EQ(page.getKey("/MediaBox").unparse(), "[ 10 20.5 150 250 ]");
  }
  auto kept = take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, 10, 20, 150, 250, 0));
  EXPECT_EQ(pages_of(kept.bytes)[0].getKey("/MediaBox").unparse(), "[ 0 0 200 300 ]");

  auto empty = take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, 0, 0, 0, 100, 0));
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(
      empty.message,
      "argumento inválido: rectángulo de crop inválido: (0, 0, 0, 100) — se requiere llx < urx "
      "y lly < ury");
  // Minus infinity is less than 100, so the llx < urx test alone would let it through; this
  // refusal depends on the numbers being finite.
  auto infinite = take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, -INFINITY, 0, 100, 100, 0));
  EXPECT_EQ(infinite.status, 1);
  EXPECT_NE(infinite.message.find("(-inf, 0, 100, 100)"), std::string::npos) << infinite.message;
  auto nan = take(pdfcore_crop(ptr(pdf), pdf.size(), nullptr, 0, NAN, 0, 100, 100, 0));
  EXPECT_EQ(nan.status, 1);
}

TEST(Reorder, AppliesAPermutationAndNamesTheFirstBadEntry) {
  std::string pdf = fixture::pages_pdf(3);
  uint32_t order[] = {3, 1, 2};
  auto result = take(pdfcore_reorder(ptr(pdf), pdf.size(), order, 3));
  ASSERT_EQ(result.status, 0) << result.message;
  EXPECT_EQ(texts(result.bytes), (std::vector<std::string>{"3", "1", "2"}));

  // The length is compared first, then the entries from left to right: in {4, 1, 1} the 4 is out
  // of range before the repeated 1 is reached, so the range message wins.
  struct Case {
    std::vector<uint32_t> order;
    const char* message;
  } cases[] = {
      {{1, 2}, "order tiene 2 elementos pero el PDF tiene 3 páginas"},
      {{1, 1, 2}, "order repite la página 1"},
      {{4, 1, 1}, "order contiene la página 4, fuera de rango 1..=3"},
  };
  for (auto& c : cases) {
    auto refused = take(pdfcore_reorder(ptr(pdf), pdf.size(), c.order.data(), c.order.size()));
    EXPECT_EQ(refused.message, std::string("argumento inválido: ") + c.message);
  }
  // A length of SIZE_MAX could not be read, so getting this message shows that order is checked
  // before the bytes are touched.
  auto none = take(pdfcore_reorder(ptr(pdf), SIZE_MAX, nullptr, 0));
  EXPECT_EQ(none.message, "argumento inválido: order es NULL o vacío");
}

TEST(Reorder, FlattensTheTreeKeepingInheritedAttributes) {
  uint32_t order[] = {3, 2, 1};
  const std::string pdf = inherited_tree();
  // Read as written, and through the PDF library (which bytes before the header leave it to).
  for (const std::string& input : {pdf, "junk\n" + pdf}) {
    SCOPED_TRACE(input.substr(0, 4));
    auto result = take(pdfcore_reorder(ptr(input), input.size(), order, 3));
    ASSERT_EQ(result.status, 0) << result.message;
    auto document = open(result.bytes);
    auto pages = document->getAllPages();
    ASSERT_EQ(pages.size(), 3u);
    // This is the old page 1. Its intermediate node is gone from the flat tree, so box, rotation
    // and font resources have to be found on the page itself.
    EXPECT_EQ(pages[2].getKey("/MediaBox").unparse(), "[ 0 0 400 500 ]");
    EXPECT_EQ(pages[2].getKey("/Rotate").getIntValue(), 90);
    EXPECT_TRUE(pages[2].getKey("/Resources").getKey("/Font").hasKey("/F1"));
    QPDFObjectHandle root = document->getRoot().getKey("/Pages");
    EXPECT_EQ(root.getKey("/Count").getIntValue(), 3);
    // Each page must point at the new root; one still naming the old node would keep that node
    // reachable, and the orphan check below would miss it.
    for (auto& page : pages) EXPECT_EQ(page.getKey("/Parent").getObjGen(), root.getObjGen());
    EXPECT_EQ(unreferenced(*document), 0u);
  }
}

TEST(DeletePages, RemovesPagesAndWhatOnlyTheyUsed) {
  // Page 2 carries a widget of the form and a link; the outline points at page 2.
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 9 0 R /AcroForm << /Fields [7 0 R 8 0 R] >> >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
      "<< /Type /Page /Parent 2 0 R /Annots [8 0 R] >>",
      "<< /Type /Page /Parent 2 0 R /Annots [7 0 R 8 0 R] >>",
      "<< /Type /Page /Parent 2 0 R >>",
      "<< >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (only) /Rect [0 0 10 10] /P 4 0 R >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (shared) /Rect [0 0 10 10] >>",
      "<< /Type /Outlines /First 10 0 R /Last 10 0 R /Count 1 >>",
      "<< /Title (to page 2) /Parent 9 0 R /Dest [4 0 R /Fit] >>",
  });
  // Read as written, and through the PDF library (which bytes before the header leave it to).
  for (const std::string& input : {pdf, "junk\n" + pdf}) {
    SCOPED_TRACE(input.substr(0, 4));
    auto result = delete_pages(input, {2, 2});
    ASSERT_EQ(result.status, 0) << result.message;
    auto document = open(result.bytes);
    auto pages = document->getAllPages();
    ASSERT_EQ(pages.size(), 2u);
    QPDFObjectHandle root = document->getRoot();
    QPDFObjectHandle fields = root.getKey("/AcroForm").getKey("/Fields");
    // Field "only" had its widget on page 2 alone and goes; "shared" is also on page 1 and stays,
    // as the same object in /Fields and in /Annots.
    ASSERT_EQ(fields.getArrayNItems(), 1);
    EXPECT_EQ(fields.getArrayItem(0).getKey("/T").getStringValue(), "shared");
    EXPECT_EQ(pages[0].getKey("/Annots").getArrayItem(0).getObjGen(),
              fields.getArrayItem(0).getObjGen());
    QPDFObjectHandle entry = root.getKey("/Outlines").getKey("/First");
    EXPECT_EQ(entry.getKey("/Title").getStringValue(), "to page 2");
    // The outline entry is kept with its title, but its destination holds null where the page was;
    // a live reference would keep the deleted page in the file.
    EXPECT_TRUE(entry.getKey("/Dest").getArrayItem(0).isNull());
    for (auto& page : pages)
      EXPECT_EQ(page.getKey("/Parent").getObjGen(), root.getKey("/Pages").getObjGen());
    EXPECT_EQ(unreferenced(*document), 0u);
  }
}

TEST(DeletePages, RefusesEmptyListsAllPagesAndMissingPages) {
  std::string pdf = fixture::pages_pdf(3);
  EXPECT_EQ(delete_pages(pdf, {}).message, "argumento inválido: pages es NULL o vacío");
  // Repeats are ignored before counting: 3, 1, 2, 2 names three different pages, which is all of
  // them.
  EXPECT_EQ(delete_pages(pdf, {3, 1, 2, 2}).message,
            "argumento inválido: no se pueden borrar todas las páginas");
  // The lowest missing page is named, not the first one given: 7, 0 reports 0, and 9, 7 below
  // reports 7.
  EXPECT_EQ(delete_pages(pdf, {7, 0}).message,
            "argumento inválido: la página 0 no existe (el PDF tiene 3)");
  EXPECT_EQ(delete_pages(pdf, {9, 7}).message,
            "argumento inválido: la página 7 no existe (el PDF tiene 3)");
}

TEST(Split, KeepsTheRangeAndNothingOfTheRest) {
  // Page 1 links to page 3, whose content is large; page 3 must not come along, nor pages out
  // of the tree that its link reaches, whether their type is written after a comment or given
  // by reference.
  std::string big(20000, 'x');
  // Object 6 is the link on page 1. It reaches page 3 through /Dest, and through /Seen object 10,
  // whose type is held in object 13, object 11, whose type follows a comment, and the font in
  // object 12.
  std::string pdf = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R /Outlines << /Count 0 >> /OCProperties << /OCGs [8 0 R] "
       "/D << /OFF [8 0 R] >> >> >>",
       "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
       "<< /Type /Page /Parent 2 0 R /Annots [6 0 R] /Contents 9 0 R >>",
       "<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
       "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Dest [5 0 R /Fit]"
       " /Seen [10 0 R 11 0 R 12 0 R] >>",
       fixture::stream("", "% " + big), "<< /Type /OCG /Name (hidden) >>",
       fixture::stream("", "/OC /L0 BDC 0 0 10 10 re f EMC"), "<< /Type 13 0 R /Contents 7 0 R >>",
       "<< /Type %a page\n/Page /Contents 7 0 R >>",
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", "/Page"},
      "/Root 1 0 R /Info << /Title (kept) >>");
  auto result = split(pdf, 1, 1);
  ASSERT_EQ(result.status, 0) << result.message;
  // The content of page 3 is over 20000 bytes as stored, ten times this limit, so a plain copy of
  // it would show.
  EXPECT_LT(result.bytes.size(), 2000u);
  auto document = open(result.bytes);
  QPDFObjectHandle root = document->getRoot();
  // The outlines are dropped, while /OCProperties stays: without its /OFF list the layer that was
  // hidden would become visible in the part.
  EXPECT_EQ(root.getKeys(), (std::set<std::string>{"/OCProperties", "/Pages", "/Type"}));
  EXPECT_EQ(root.getKey("/OCProperties").getKey("/D").getKey("/OFF").getArrayNItems(), 1);
  EXPECT_EQ(document->getTrailer().getKey("/Info").getKey("/Title").getStringValue(), "kept");
  QPDFObjectHandle link = pages_of(result.bytes)[0].getKey("/Annots").getArrayItem(0);
  EXPECT_TRUE(link.getKey("/Dest").getArrayItem(0).isNull());
  QPDFObjectHandle seen = link.getKey("/Seen");
  // Pages outside the range become null in place, so the array keeps its length and the font its
  // position.
  ASSERT_EQ(seen.getArrayNItems(), 3);
  EXPECT_TRUE(seen.getArrayItem(0).isNull());
  EXPECT_TRUE(seen.getArrayItem(1).isNull());
  EXPECT_EQ(seen.getArrayItem(2).getKey("/BaseFont").getName(), "/Helvetica");
  EXPECT_EQ(unreferenced(*document), 0u);
}

TEST(Split, ChecksTheRange) {
  // A zero at either end and a reversed range are refused from the numbers alone, before the
  // bytes, which are no PDF, are read.
  for (auto [from, to] : {std::pair{0u, 3u}, {3u, 0u}, {4u, 2u}}) {
    auto refused = split("not a pdf", from, to);
    EXPECT_EQ(refused.message,
              "argumento inválido: rango de páginas inválido: " + std::to_string(from) + "-" +
                  std::to_string(to) + " (1-indexed, from <= to, ambos > 0)");
  }
  EXPECT_EQ(split(fixture::pages_pdf(8), 1, 10).message,
            "argumento inválido: to_page (10) excede el número de páginas del PDF (8)");
  auto inherited = split(inherited_tree(), 1, 2);
  ASSERT_EQ(inherited.status, 0) << inherited.message;
  auto pages = pages_of(inherited.bytes);
  ASSERT_EQ(pages.size(), 2u);  // the page without /Type is kept
  EXPECT_EQ(pages[0].getKey("/MediaBox").unparse(), "[ 0 0 400 500 ]");
  EXPECT_EQ(pages[0].getKey("/Rotate").getIntValue(), 90);
}

TEST(Merge, JoinsPagesInOrderWithFreshCatalog) {
  auto result = merge({fixture::pages_pdf(3), fixture::pages_pdf(2)});
  ASSERT_EQ(result.status, 0) << result.message;
  EXPECT_EQ(texts(result.bytes), (std::vector<std::string>{"1", "2", "3", "1", "2"}));
  auto document = open(result.bytes);
  EXPECT_EQ(document->getPDFVersion(), "1.5");
  EXPECT_EQ(document->getRoot().getKeys(), (std::set<std::string>{"/Pages", "/Type"}));
  EXPECT_EQ(document->getRoot().getKey("/Pages").getKey("/Count").getIntValue(), 5);
  EXPECT_EQ(unreferenced(*document), 0u);
  // The same input twice shares nothing.
  auto twice = merge({fixture::pages_pdf(1), fixture::pages_pdf(1)});
  auto pages = pages_of(twice.bytes);
  // Both inputs number their objects alike, so equal numbers here would mean that the two copies
  // had been joined into one.
  EXPECT_NE(pages[0].getKey("/Contents").getObjGen(), pages[1].getKey("/Contents").getObjGen());
}

TEST(Merge, LeavesOutTheOutlinesOfInputsKeptInObjectStreams) {
  // Written by the engine, the outline and the page tree sit in object streams; the page
  // itself refers to its outline entry, which must still be left out.
  std::string packed =
      rotate(fixture::build_pdf(
                 {"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Entry 5 0 R >>",
                  "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                  "<< /Type /Outline /Title (gone) /Parent 4 0 R /Dest [3 0 R /Fit] >>"}),
             0)
          .bytes;
  // Guards the premise of the test: if the packed file had no object streams, the rest would pass
  // without touching that path.
  ASSERT_NE(packed.find("/ObjStm"), std::string::npos);
  auto result = merge({packed, fixture::pages_pdf(2), packed});
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  EXPECT_EQ(document->getAllPages().size(), 4u);
  // getKey gives null both for a missing key and for a null value, so either way of leaving out
  // the entry is accepted.
  EXPECT_TRUE(pages_of(result.bytes)[0].getKey("/Entry").isNull());
  for (auto& object : document->getAllObjects()) {
    if (!object.isDictionary()) continue;
    QPDFObjectHandle type = object.getKey("/Type");
    EXPECT_FALSE(type.isName() && (type.getName() == "/Outlines" || type.getName() == "/Outline"))
        << object.unparse();
  }
  EXPECT_EQ(unreferenced(*document), 0u);
}

TEST(Merge, CarriesEveryInputsHiddenLayers) {
  auto layered = [](const char* name) {
    return fixture::build_pdf(
        {"<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [4 0 R] /D << /OFF [4 0 R] "
         "/Order [4 0 R] >> >> >>",
         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R >>",
         std::string("<< /Type /OCG /Name (") + name + ") >>"});
  };
  // The layer is object 4 in both inputs, so they have to be renumbered for /OFF to list two
  // different layers; entries follow the order of the inputs, hence "b" at index 1.
  auto result = merge({layered("a"), layered("b")});
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  auto properties = document->getRoot().getKey("/OCProperties");
  EXPECT_EQ(properties.getKey("/OCGs").getArrayNItems(), 2);
  QPDFObjectHandle off = properties.getKey("/D").getKey("/OFF");
  ASSERT_EQ(off.getArrayNItems(), 2);
  EXPECT_EQ(off.getArrayItem(1).getKey("/Name").getStringValue(), "b");
}

TEST(Merge, RefusesFewerThanTwoAndUnreadableInputs) {
  std::string pdf = fixture::pages_pdf(1);
  EXPECT_EQ(merge({pdf}).message, "argumento inválido: merge requiere al menos 2 PDFs de entrada");
  EXPECT_EQ(merge({pdf, "garbage"}).status, 2);
  const uint8_t* inputs[] = {ptr(pdf), nullptr};
  size_t lens[] = {pdf.size(), 0};
  EXPECT_EQ(take(pdfcore_merge(inputs, lens, 2)).message, "argumento inválido: inputs[1] es NULL");
  EXPECT_EQ(take(pdfcore_merge(nullptr, lens, 2)).message,
            "argumento inválido: inputs o lens es NULL");
}

TEST(Compress, DeflatesPlainStreamsDropsOrphansOrReturnsTheInput) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "0 0 m 100 100 l S\n";
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", fixture::stream("", text),
      fixture::stream("", text),  // nothing refers to it
  });
  auto result = take(pdfcore_compress(ptr(pdf), pdf.size()));
  ASSERT_EQ(result.status, 0) << result.message;
  // When the rewrite is not smaller the input comes back, and the checks below would then be made
  // on the source. The two texts of 3600 bytes leave ample room for a gain.
  ASSERT_LT(result.bytes.size(), pdf.size());
  auto document = open(result.bytes);
  EXPECT_EQ(document->getPDFVersion(), "1.5");
  QPDFObjectHandle contents = pages_of(result.bytes)[0].getKey("/Contents");
  EXPECT_TRUE(contents.getDict().getKey("/Filter").isNameAndEquals("/FlateDecode"));
  EXPECT_EQ(page_text(*document, 0), text);
  EXPECT_EQ(unreferenced(*document), 0u);
  // Compressing again gains nothing: the very same bytes come back.
  auto again = take(pdfcore_compress(ptr(result.bytes), result.bytes.size()));
  EXPECT_EQ(again.bytes, result.bytes);
}

TEST(Compress, KeepsShortStreamsThatDeflateWouldNotShrinkEnough) {
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", fixture::stream("", "0 0 m 1 1 l S"),
      fixture::stream("", std::string(5000, ' ')),  // an orphan makes the rewrite smaller
  });
  auto result = take(pdfcore_compress(ptr(pdf), pdf.size()));
  ASSERT_EQ(result.status, 0);
  auto contents = pages_of(result.bytes)[0].getKey("/Contents");
  // Deflate would add a 2-byte header, a 4-byte checksum and a /Filter entry to 13 bytes of
  // content. The orphan above matters: if the input came back unchanged, this check would pass
  // without testing anything.
  EXPECT_FALSE(contents.getDict().hasKey("/Filter"));
}

TEST(SplitBySize, FindsTheLongestRunsAndMarksOversizedPages) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (int i = 0; i < 5; ++i) {
    // Page i is object 3 + 2i and its content follows it: i = 3 gives page object 9 and content
    // object 10, which is the oversized one.
    int page = 3 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /Contents " + std::to_string(page + 1) +
                      " 0 R >>");
    // Page 4 carries a picture too large for any part.
    objects.push_back(
        fixture::stream("", i == 3 ? std::string(30000, 'q') : "% " + std::to_string(i)));
  }
  // Filled in last, since /Kids needs the numbers gathered in the loop; the slot was reserved so
  // that the page tree is object 2.
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count 5 >>";
  std::string pdf = fixture::build_pdf(objects, "/Root 1 0 R /Info << /Title (t) >>");

  PdfBuffer report{};
  PdfBufferList list = pdfcore_split_by_size(ptr(pdf), pdf.size(), 20000, &report);
  ASSERT_EQ(list.error_code, 0) << list.error_message;
  auto json = take(report).bytes;
  // Pages 1 to 3 fit together under 20000 bytes, page 4 exceeds it alone and is given a part of
  // its own, and page 5 starts again, which makes three.
  ASSERT_EQ(list.count, 3u);
  // The parts are copied into strings here, because freeing the list releases the memory they come
  // from.
  std::vector<std::string> parts;
  for (size_t i = 0; i < list.count; ++i)
    parts.emplace_back(reinterpret_cast<char*>(list.items[i].data), list.items[i].len);
  pdfcore_buffer_list_free(list);
  EXPECT_EQ(json.rfind("{\"totalPages\":5,\"partCount\":3,\"oversizedPages\":[4],\"parts\":[{", 0),
            0u)
      << json;
  EXPECT_NE(json.find("\"start\":4,\"end\":4,\"size\":"), std::string::npos) << json;
  EXPECT_NE(json.find("\"oversized\":true},{\"start\":5,\"end\":5"), std::string::npos) << json;
  EXPECT_NE(json.find("{\"start\":1,\"end\":3,\"size\":" + std::to_string(parts[0].size()) +
                      ",\"oversized\":false}"),
            std::string::npos)
      << json;
  for (auto& part : parts) {
    auto document = open(part);
    EXPECT_EQ(document->getRoot().getKeys(), (std::set<std::string>{"/Pages", "/Type"}));
    EXPECT_EQ(document->getTrailer().getKey("/Info").getKey("/Title").getStringValue(), "t");
    EXPECT_EQ(unreferenced(*document), 0u);
  }
  EXPECT_EQ(pages_of(parts[0]).size(), 3u);

  // A limit of 1 GiB leaves nothing to cut, and a null report pointer means that no report is
  // wanted.
  PdfBufferList whole = pdfcore_split_by_size(ptr(pdf), pdf.size(), 1u << 30, nullptr);
  EXPECT_EQ(whole.count, 1u);
  pdfcore_buffer_list_free(whole);
  // The limit is checked before the input, which is no PDF. A list that carries an error is freed
  // like any other.
  PdfBufferList zero = pdfcore_split_by_size(ptr(std::string("x")), 1, 0, nullptr);
  EXPECT_STREQ(zero.error_message, "argumento inválido: max_bytes tiene que ser mayor que 0");
  pdfcore_buffer_list_free(zero);
}

TEST(Encryption, DocumentsThatNeedAPasswordAreRefusedByEveryTool) {
  std::string locked = fixture::encrypt(fixture::pages_pdf(3), "user", "owner");
  uint32_t order[] = {1, 2, 3};
  uint32_t page[] = {1};
  // The locked file is second in the merge, so it is found even though the first input opens.
  std::vector<std::pair<const char*, fixture::Result>> results = {
      {"rotate", rotate(locked, 90)},
      {"crop", take(pdfcore_crop(ptr(locked), locked.size(), nullptr, 0, 0, 0, 10, 10, 0))},
      {"reorder", take(pdfcore_reorder(ptr(locked), locked.size(), order, 3))},
      {"delete", take(pdfcore_delete_pages(ptr(locked), locked.size(), page, 1))},
      {"split", split(locked, 1, 1)},
      {"merge", merge({fixture::pages_pdf(1), locked})},
      {"compress", take(pdfcore_compress(ptr(locked), locked.size()))},
  };
  for (auto& [name, result] : results) {
    EXPECT_EQ(result.status, 4) << name << ": " << result.message;
    EXPECT_EQ(result.message,
              "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)");
  }
  PdfBufferList parts = pdfcore_split_by_size(ptr(locked), locked.size(), 1000, nullptr);
  EXPECT_EQ(parts.error_code, 4);
  pdfcore_buffer_list_free(parts);
}

TEST(Encryption, AnEmptyUserPasswordOpensAndTheResultIsReadable) {
  std::string open_file = fixture::encrypt(fixture::pages_pdf(2), "", "owner");
  auto turned = rotate(open_file, 90);
  ASSERT_EQ(turned.status, 0) << turned.message;
  EXPECT_EQ(texts(turned.bytes), (std::vector<std::string>{"1", "2"}));
  auto part = split(open_file, 2, 2);
  ASSERT_EQ(part.status, 0) << part.message;
  EXPECT_EQ(texts(part.bytes), (std::vector<std::string>{"2"}));
  // The size tools refuse what they would have to re-encrypt.
  EXPECT_EQ(take(pdfcore_compress(ptr(open_file), open_file.size())).status, 4);
}

TEST(PageTree, ACycleNeitherHangsNorRepeatsPages) {
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /Contents 5 0 R >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R 3 0 R] /Count 1 >>",
      fixture::stream("", "BT (page 1) Tj ET"),
  });
  auto result = merge({pdf, pdf});
  ASSERT_EQ(result.status, 0) << result.message;
  // Page 3 is listed twice in the tree, and written as two page objects.
  auto pages = pages_of(result.bytes);
  // Node 4 lists the root as a child, which is skipped, and page object 3 once more. Each input
  // therefore gives two pages, and two inputs give four.
  EXPECT_EQ(pages.size(), 4u);
}
