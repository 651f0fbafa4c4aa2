/*
 * Turns pages into form XObjects, draws forms on pages, and checks the result as stored text,
 * dictionary entries or rendered pixels. Embedding yields an optional form with an object id and a
 * size, and that id is what the placing calls take. Small PDFs are built in memory with the page
 * as object 3, so the extra objects a test lists are numbered from 4, and the literal references
 * depend on that order. Where a call must refuse or do nothing, the document is saved before and
 * after and the bytes are compared.
 */
#include "form_xobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/expect_error.h"
#include "pdfutil/budget.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using namespace pdfcore;
using namespace pdfcore::form_xobject;
using fixture::error_of;

namespace {

// A missing or unreadable array becomes an empty vector, so the comparison in the test fails with
// a message instead of dereferencing an empty optional.
std::vector<float> numbers(QPDFObjectHandle stream, const char* key, size_t n) {
  auto values = read_numbers(stream, key, n);
  return values ? *values : std::vector<float>{};
}

// Run-length data as literal runs of up to 128 bytes.
std::string run_length(const std::string& data) {
  // A length byte of n means n + 1 literal bytes follow, so 0 to 127 cover runs of 1 to 128. The
  // 15 bytes "0 0 m 10 10 l S" get length byte 14.
  std::string out;
  for (size_t at = 0; at < data.size(); at += 128) {
    std::string run = data.substr(at, 128);
    out += static_cast<char>(run.size() - 1);
    out += run;
  }
  // Byte 128 marks the end of run-length data.
  return out + '\x80';
}

std::string ascii_hex(const std::string& data) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The unsigned loop variable keeps bytes above 127, which deflated data contains, from becoming
  // negative indexes into digits. The space after each pair is whitespace the decoder has to skip.
  for (unsigned char ch : data) {
    out += digits[ch >> 4];
    out += digits[ch & 15];
    out += ' ';
  }
  return out + '>';
}

// Needs /Contents to be a non-empty array, as it is once an operation has been appended to the
// page.
QPDFObjectHandle last_content(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  return contents.getArrayItem(contents.getArrayNItems() - 1);
}

}  // namespace

// The crop box is cut to the media box, and is ignored when it lies outside or has no area.
// Reversed corners are put in order, and a page without a box gets 595 by 842. Width and height
// are those of the turned page: a visible box 100 wide and 200 high at -90, which reads as 270,
// gives 200 by 100.
TEST(PageGeometry, VisibleBoxIsTheCropBoxInsideTheMediaBox) {
  struct Case {
    const char* page;
    Box media, visible;
    int rotation;
    float width, height;
  } cases[] = {
      {"/MediaBox [0 0 612 792] /Rotate 90", {0, 0, 612, 792}, {0, 0, 612, 792}, 90, 792, 612},
      {"/MediaBox [0 0 612 792] /CropBox [50 50 300 400]",
       {0, 0, 612, 792},
       {50, 50, 300, 400},
       0,
       250,
       350},
      {"/MediaBox [0 0 200 300] /CropBox [100 100 300 400] /Rotate -90",
       {0, 0, 200, 300},
       {100, 100, 200, 300},
       270,
       200,
       100},
      {"/MediaBox [0 0 200 300] /CropBox [300 300 400 400]",
       {0, 0, 200, 300},
       {0, 0, 200, 300},
       0,
       200,
       300},
      {"/MediaBox [612 792 0 0]", {0, 0, 612, 792}, {0, 0, 612, 792}, 0, 612, 792},
      {"/MediaBox 4 0 R /CropBox [0 0 5 0]",
       {0, 0, 100.5f, 200},
       {0, 0, 100.5f, 200},
       0,
       100.5f,
       200},
      {"", {0, 0, 595, 842}, {0, 0, 595, 842}, 0, 595, 842},
  };
  for (const auto& c : cases) {
    // Objects 4 and 5 serve the case that refers to its box indirectly. The box's last number is
    // itself a reference, so both levels must be resolved to reach 200.
    auto doc = fixture::load(fixture::one_page_pdf(c.page, {"[0 0 100.5 5 0 R]", "200"}));
    PageGeometry geometry = page_geometry(doc.page(0));
    EXPECT_EQ(geometry.media_box, c.media) << c.page;
    EXPECT_EQ(geometry.visible_box, c.visible) << c.page;
    EXPECT_EQ(geometry.rotation, c.rotation) << c.page;
    EXPECT_EQ(geometry.width, c.width) << c.page;
    EXPECT_EQ(geometry.height, c.height) << c.page;
  }
}

TEST(EmbedPage, FormContentBalancesStrayRestores) {
  // Two stray restores, then an unclosed save.
  auto doc =
      fixture::load(fixture::one_page_pdf("/Contents 4 0 R", {fixture::stream("", "Q Q q")}));
  auto form = embed_page_same_doc(*doc, doc.page(0), std::nullopt, true);
  ASSERT_TRUE(form);
  QPDFObjectHandle stream = doc->getObject(form->id);
  // Each stray restore gets a save in front, inside the outer q. The depth is 3 after the opening,
  // 1 after "Q Q", 2 after the page's own q, and the two closing restores bring it to 0.
  EXPECT_EQ(fixture::stream_text(stream), "q\nq\nq\nQ Q q\n\nQ\nQ\n");
  EXPECT_FALSE(stream.getDict().hasKey("/Filter"));  // too short to gain from compression
  EXPECT_EQ(stream.getDict().getKey("/Type").getName(), "/XObject");
  EXPECT_EQ(stream.getDict().getKey("/Subtype").getName(), "/Form");
  // The page itself is left as it was.
  EXPECT_EQ(doc.page(0).getKey("/Contents").getObjGen(), QPDFObjGen(4, 0));
}

// The matrix [a b c d e f] maps (x, y) to (ax + cy + e, bx + dy + f). For /Rotate 90 on 612 by 792
// that is (y, 612 - x), so corner (612, 0) lands on the origin and (0, 792) on (792, 612). /BBox
// stays in the page's own coordinates, and only the matrix and the reported size follow the
// rotation.
TEST(EmbedPage, MatrixTurnsAndMovesTheBoxToTheOrigin) {
  struct Case {
    const char* page;
    bool apply_rotation;
    std::optional<Box> clip;
    std::vector<float> bbox, matrix;
    float width, height;
  } cases[] = {
      {"/MediaBox [0 0 612 792] /Rotate 90",
       true,
       std::nullopt,
       {0, 0, 612, 792},
       {0, -1, 1, 0, 0, 612},
       792,
       612},
      {"/MediaBox [0 0 612 792] /Rotate 90",
       false,
       std::nullopt,
       {0, 0, 612, 792},
       {1, 0, 0, 1, 0, 0},
       612,
       792},
      {"/MediaBox [0 0 612 792] /Rotate 180",
       true,
       std::nullopt,
       {0, 0, 612, 792},
       {-1, 0, 0, -1, 612, 792},
       612,
       792},
      {"/MediaBox [0 0 612 792] /CropBox [50 50 300 400]",
       true,
       std::nullopt,
       {50, 50, 300, 400},
       {1, 0, 0, 1, -50, -50},
       250,
       350},
      {"/MediaBox [0 0 612 792] /CropBox [50 50 300 400] /Rotate 270",
       true,
       std::nullopt,
       {50, 50, 300, 400},
       {0, 1, -1, 0, 400, -50},
       350,
       250},
      // A clip box is taken as given, reversed corners and all.
      {"/MediaBox [0 0 612 792]",
       true,
       Box{100, 100, 0, 0},
       {100, 100, 0, 0},
       {1, 0, 0, 1, 0, 0},
       100,
       100},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(
        fixture::one_page_pdf(std::string(c.page) + " /Contents 4 0 R", {fixture::stream("", "")}));
    // With a clip box given, the page's own box is not used. For the reversed box the lower corner
    // is still (0, 0), hence no shift, and the size is positive.
    auto form = embed_page_same_doc(*doc, doc.page(0), c.clip, c.apply_rotation);
    ASSERT_TRUE(form) << c.page;
    QPDFObjectHandle stream = doc->getObject(form->id);
    EXPECT_EQ(numbers(stream, "/BBox", 4), c.bbox) << c.page;
    EXPECT_EQ(numbers(stream, "/Matrix", 6), c.matrix) << c.page;
    EXPECT_EQ(form->width, c.width) << c.page;
    EXPECT_EQ(form->height, c.height) << c.page;
  }
}

TEST(EmbedPage, PageWithoutContentGivesNothingAndChangesNothing) {
  // No content at all, a reference to an object that does not exist, and an empty array are
  // treated alike.
  for (const char* page : {"", "/Contents 9 0 R", "/Contents []"}) {
    auto doc = fixture::load(fixture::one_page_pdf(page));
    std::string before = fixture::saved(*doc);
    EXPECT_FALSE(embed_page_same_doc(*doc, doc.page(0), std::nullopt, true)) << page;
    // Equal bytes show that not even an unused object was added on the way to the empty result.
    EXPECT_EQ(fixture::saved(*doc), before) << page;
  }
}

TEST(EmbedPage, SharesResourcesAndCarriesTheGroup) {
  auto pdf = fixture::one_page_pdf(
      "/Resources 4 0 R /Group << /S /Transparency /CS /DeviceRGB >> /Contents 5 0 R",
      {"<< /Font << /F1 6 0 R >> >>", fixture::stream("", "BT /F1 9 Tf (x) Tj ET"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
  auto doc = fixture::load(pdf);
  auto form = embed_page_same_doc(*doc, doc.page(0), std::nullopt, true);
  ASSERT_TRUE(form);
  QPDFObjectHandle dict = doc->getObject(form->id).getDict();
  // An indirect /Resources stays the same object 4, so the form and the page share it.
  EXPECT_TRUE(dict.getKey("/Resources").isIndirect());
  EXPECT_EQ(dict.getKey("/Resources").getObjGen(), QPDFObjGen(4, 0));
  // The library writes dictionary keys in sorted order, so /CS comes before /S here, unlike in the
  // source text.
  EXPECT_EQ(dict.getKey("/Group").unparse(), "<< /CS /DeviceRGB /S /Transparency >>");

  // Inherited resources given directly are copied, not aliased.
  auto inherited = fixture::load(fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>",
       "<< /Type /Pages /Kids [3 0 R] /Count 1 /Resources << /Font << /F1 5 0 R >> >> >>",
       "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", fixture::stream("", "n"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}));
  // The page has no /Resources of its own, so they come from its parent, object 2, where the
  // dictionary is written in place.
  auto copy = embed_page_same_doc(*inherited, inherited.page(0), std::nullopt, true);
  ASSERT_TRUE(copy);
  QPDFObjectHandle resources = inherited->getObject(copy->id).getDict().getKey("/Resources");
  EXPECT_EQ(resources.unparse(), "<< /Font << /F1 5 0 R >> >>");
  // The change is made one level down, in /Font, so a copy of just the outer dictionary would let
  // /F3 show up in the page tree node.
  resources.getKey("/Font").replaceKey("/F3", QPDFObjectHandle::newInteger(1));
  EXPECT_FALSE(inherited->getObject(2, 0).getKey("/Resources").getKey("/Font").hasKey("/F3"));
}

// Filters listed in an array are undone from first to last, so data for [/ASCIIHexDecode
// /FlateDecode] is deflated first and put into hex afterwards.
TEST(EmbedPage, EveryContentFilterIsUndone) {
  const std::string content = "0 0 m 10 10 l S";
  struct Case {
    const char* filter;
    std::string data;
    std::string expected;
  } cases[] = {
      {"", content, content},
      {"/Filter /FlateDecode", fixture::deflate(content), content},
      {"/Filter /ASCIIHexDecode", ascii_hex(content), content},
      {"/Filter /RunLengthDecode", run_length(content), content},
      {"/Filter [/ASCIIHexDecode /FlateDecode]", ascii_hex(fixture::deflate(content)), content},
      // Filters that cannot be undone leave the stored bytes.
      {"/Filter /DCTDecode", "stored", "stored"},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(
        fixture::one_page_pdf("/Contents 4 0 R", {fixture::stream(c.filter, c.data)}));
    auto form = embed_page_same_doc(*doc, doc.page(0), std::nullopt, true);
    ASSERT_TRUE(form) << c.filter;
    // The content has no save or restore of its own, so a single q and Q surround it.
    EXPECT_EQ(fixture::stream_text(doc->getObject(form->id)), "q\n" + c.expected + "\n\nQ\n")
        << c.filter;
  }
}

TEST(EmbedPage, ContentBeyondTheDecodingBudgetFails) {
  // 4097 bytes once decoded, but far fewer stored. The budget of 1000 is therefore exceeded by the
  // decoded output, not by the size of the file.
  auto doc = fixture::load(fixture::one_page_pdf(
      "/Contents 4 0 R",
      {fixture::stream("/Filter /FlateDecode", fixture::deflate(std::string(4096, ' ') + "n"))}));
  auto embedding = pdfutil::with_decompression_budget(1000, [&] {
    return error_of([&] { embed_page_same_doc(*doc, doc.page(0), std::nullopt, true); });
  });
  EXPECT_EQ(embedding.kind(), error::Kind::LimitExceeded);
  // Appending reads the content to balance it, under the same limits.
  auto appending = pdfutil::with_decompression_budget(1000, [&] {
    // Even an empty list of operations makes the page's content be read, so the limit applies here
    // as well.
    return error_of([&] { pdfutil::append_page_operations(*doc, doc.page(0), {}); });
  });
  EXPECT_EQ(appending.kind(), error::Kind::LimitExceeded);
}

TEST(EmbedPage, LongContentIsStoredCompressed) {
  std::string content;
  // 200 lines of 16 bytes make 3200 bytes, and such repetition must shrink to under a tenth, 320
  // bytes.
  for (int i = 0; i < 200; ++i) content += "0 0 m 10 10 l S\n";
  auto doc = fixture::load(fixture::one_page_pdf(
      "/Contents [4 0 R 5 0 R]", {fixture::stream("", content), fixture::stream("", "n")}));
  auto form = embed_page_same_doc(*doc, doc.page(0), std::nullopt, true);
  ASSERT_TRUE(form);
  place_form(*doc, doc.page(0), form->id, "Fm", {}, std::nullopt);
  // Saving and reopening checks the filter and the data as they stand in the written file, not
  // just in memory.
  auto reread = fixture::open(fixture::saved(*doc));
  QPDFObjectHandle stream = QPDFObjectHandle(reread->getAllPages().at(0))
                                .getKey("/Resources")
                                .getKey("/XObject")
                                .getKey("/Fm");
  ASSERT_TRUE(stream.isStream());
  EXPECT_EQ(stream.getDict().getKey("/Filter").getName(), "/FlateDecode");
  EXPECT_LT(stream.getRawStreamData()->getSize(), content.size() / 10);
  // The two content streams are joined by a newline, so the last token of one cannot run into the
  // first token of the next.
  EXPECT_EQ(fixture::stream_text(stream), "q\n" + content + "\nn\n\nQ\n");
}

TEST(ImportPages, RepeatedNumbersMakeSeparateFormsSharingCopiedObjects) {
  std::string source_pdf = fixture::pages_pdf(3);
  auto source = fixture::load(source_pdf);
  auto target = fixture::load(fixture::pages_pdf(1));
  // Page numbers count from 1. Page 2 is asked for twice and must give two forms with different
  // ids.
  std::vector<uint32_t> numbers = {2, 2, 3};
  auto forms = embed_pages_as_forms(*target, *source, numbers, std::nullopt, true);
  ASSERT_EQ(forms.size(), 3u);
  ASSERT_TRUE(forms[0] && forms[1] && forms[2]);
  EXPECT_NE(forms[0]->id, forms[1]->id);
  EXPECT_EQ(forms[0]->width, 200);
  EXPECT_EQ(forms[0]->height, 300);

  auto font_of = [&](const EmbeddedForm& form) {
    return target->getObject(form.id).getDict().getKey("/Resources").getKey("/Font").getKey("/F1");
  };
  // The font must belong to the target. A handle still owned by the source would tie the target to
  // another document.
  EXPECT_EQ(font_of(*forms[0]).getOwningQPDF(), target.document.get());
  // The forms made from pages 2 and 3 point at one copy of the shared font, so a batch import does
  // not repeat common objects.
  EXPECT_EQ(font_of(*forms[0]).getObjGen(), font_of(*forms[2]).getObjGen());  // copied once
  EXPECT_EQ(font_of(*forms[0]).getKey("/BaseFont").getName(), "/Helvetica");
  EXPECT_NE(fixture::stream_text(target->getObject(forms[1]->id)).find("(page 2) Tj"),
            std::string::npos);
  EXPECT_NE(fixture::stream_text(target->getObject(forms[2]->id)).find("(page 3) Tj"),
            std::string::npos);
  // The source is only read.
  EXPECT_EQ(fixture::saved(*source), fixture::saved(*fixture::load(source_pdf)));
}

TEST(ImportPages, ResourcesNamingAPageTreeNodeCarryANullForIt) {
  // A damaged page's resources name its page tree node, which the PDF library does not copy:
  // it becomes null, and the target can still be written and freed.
  const std::string source_pdf = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R"
       " /Resources << /Font << /F1 2 0 R /F2 5 0 R >> >> >>",
       fixture::stream("", "BT /F1 12 Tf (x) Tj ET"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
  auto source = fixture::load(source_pdf);
  auto target = fixture::load(fixture::pages_pdf(1));
  std::vector<uint32_t> numbers = {1};
  auto forms = embed_pages_as_forms(*target, *source, numbers, std::nullopt, true);
  ASSERT_TRUE(forms.size() == 1 && forms[0]);
  QPDFObjectHandle fonts =
      target->getObject(forms[0]->id).getDict().getKey("/Resources").getKey("/Font");
  // An uninitialised handle is not the PDF null object, so the two states are checked separately.
  ASSERT_TRUE(fonts.getKey("/F1").isInitialized());
  EXPECT_TRUE(fonts.getKey("/F1").isNull());
  // The entry beside the null is an ordinary font and must still come across whole.
  EXPECT_EQ(fonts.getKey("/F2").getKey("/BaseFont").getName(), "/Helvetica");
  EXPECT_FALSE(fixture::saved(*target).empty());
}

TEST(ImportPages, MissingPageFailsAndLeavesTheTargetUnchanged) {
  auto source = fixture::load(fixture::pages_pdf(3));
  auto target = fixture::load(fixture::pages_pdf(1));
  std::string before = fixture::saved(*target);
  // The valid page comes first on purpose: the missing page 9 must leave no trace of page 1 in the
  // target either.
  std::vector<uint32_t> numbers = {1, 9};
  auto failure =
      error_of([&] { embed_pages_as_forms(*target, *source, numbers, std::nullopt, true); });
  EXPECT_EQ(failure.kind(), error::Kind::InvalidArgument);
  EXPECT_EQ(failure.payload(), "la página 9 no existe en el PDF");
  EXPECT_EQ(fixture::saved(*target), before);
  // Numbers start at 1, so 0 is a missing page too, and the single-page call reports it in the
  // same words.
  EXPECT_EQ(
      error_of([&] { embed_page_as_form(*target, *source, 0, std::nullopt, true); }).payload(),
      "la página 0 no existe en el PDF");
  EXPECT_EQ(fixture::saved(*target), before);
}

TEST(ImportPages, PlacedImportDrawsWhereItIsPut) {
  // The source page draws a red square at (10, 10) through a form of its
  // own, which is copied over; the page's /Rotate 90 is applied.
  std::string source_pdf = fixture::one_page_pdf(
      "/MediaBox [0 0 100 50] /Rotate 90 /Resources << /XObject << /Sq 5 0 R >> >> /Contents 4 0 R",
      {fixture::stream("", "/Sq Do"),
       fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 100 50]",
                       "1 0 0 rg 10 10 20 20 re f")});
  // A source opened with an empty user password: copied streams are deciphered on the way.
  for (const std::string& pdf : {source_pdf, fixture::encrypt(source_pdf, "", "owner")}) {
    auto source = fixture::load(pdf);
    auto target = fixture::load(fixture::one_page_pdf(
        "/MediaBox [0 0 200 200] /Contents 4 0 R", {fixture::stream("", "0 1 0 rg 0 0 5 5 re f")}));
    auto form = embed_page_as_form(*target, *source, 1, std::nullopt, true);
    ASSERT_TRUE(form);
    // The source is 100 by 50 and turned by 90, so the form reports 50 by 100.
    EXPECT_EQ(form->width, 50);
    EXPECT_EQ(form->height, 100);
    place_form(*target, target.page(0), form->id, "Imported", {100, 50, 1, 1}, std::nullopt);

    auto page = fixture::render(fixture::saved(*target));
    // The target's own green square must survive the placement.
    EXPECT_EQ(page.at(2, 2), fixture::kGreen);
    // Turned a quarter clockwise: source (x, y) lands at (100 + y, 50 + 100 - x).
    EXPECT_EQ(page.at(100 + 20, 50 + 100 - 20), fixture::kRed);
    // Without the rotation the square would cover (110, 60) to (130, 80), so this point would be
    // red.
    EXPECT_EQ(page.at(100 + 20, 50 + 20), fixture::kWhite);
  }
}

TEST(PlaceForm, InFrontOrBehindThePageContent) {
  // Page 3 fills green; form 5 fills red over the same square.
  auto pdf =
      fixture::one_page_pdf("/MediaBox [0 0 100 100] /Contents 4 0 R",
                            {fixture::stream("", "q 0 1 0 rg 0 0 50 50 re f Q"),
                             fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 50 50]",
                                             "1 0 0 rg 0 0 50 50 re f"),
                             "<< /ca 1 >>"});
  auto front = fixture::load(pdf);
  // The page has no /Resources, so it is given its own dictionary before the graphics state is
  // added to it.
  pdfutil::ensure_own_resources(front.page(0));
  QPDFObjectHandle states = QPDFObjectHandle::newDictionary();
  states.replaceKey("/GS1", front->getObject(6, 0));
  front.page(0).getKey("/Resources").replaceKey("/ExtGState", states);
  place_form(*front, front.page(0), QPDFObjGen(5, 0), "Fm", {10, 20, 2, 3}, "GS1");
  // The state is set and the matrix applied inside one q and Q pair, so neither reaches content
  // drawn later. The placement {10, 20, 2, 3} is position then scale, which puts the scales first
  // in the cm operands.
  EXPECT_EQ(fixture::stream_text(last_content(front.page(0))),
            "q\n/GS1 gs\n2 0 0 3 10 20 cm\n/Fm Do\nQ");
  EXPECT_EQ(front.page(0).getKey("/Resources").getKey("/XObject").getKey("/Fm").getObjGen(),
            QPDFObjGen(5, 0));
  // The form now covers x 10 to 110 and y 20 to 170, so it hides the page's green at (25, 25).
  EXPECT_EQ(fixture::render(fixture::saved(*front)).at(25, 25), fixture::kRed);

  auto behind = fixture::load(pdf);
  place_form_behind(*behind, behind.page(0), QPDFObjGen(5, 0), "Fm", {0, 0, 1.5f, 1.5f},
                    std::nullopt);
  auto page = fixture::render(fixture::saved(*behind));
  // Scaled by 1.5 the red square reaches 75, while the page's green ends at 50. Green wins where
  // they overlap, and red shows at (60, 60) just outside.
  EXPECT_EQ(page.at(25, 25), fixture::kGreen);
  EXPECT_EQ(page.at(60, 60), fixture::kRed);

  // Object 6 is a plain dictionary, and a form has to be a stream.
  auto missing = error_of(
      [&] { place_form(*behind, behind.page(0), QPDFObjGen(6, 0), "Fm", {}, std::nullopt); });
  EXPECT_EQ(missing.kind(), error::Kind::Write);
  EXPECT_EQ(missing.payload(),
            "no se pudo registrar el XObject en la página: se esperaba Stream y hay Dictionary");
}

TEST(PlaceForm, PrependFlattensAReferencedArrayAndKeepsItsStateToItself) {
  auto pdf = fixture::one_page_pdf(
      "/MediaBox [0 0 100 100] /Contents 4 0 R",
      {"[5 0 R 6 0 R]", fixture::stream("", "1 0 0 rg 0 0 10 10 re f"), fixture::stream("", "n")});
  auto doc = fixture::load(pdf);
  prepend_page_operations(
      *doc, doc.page(0),
      {{"cm",
        {pdfutil::integer_operand(3), pdfutil::integer_operand(0), pdfutil::integer_operand(0),
         pdfutil::integer_operand(3), pdfutil::integer_operand(0), pdfutil::integer_operand(0)}}});
  QPDFObjectHandle contents = doc.page(0).getKey("/Contents");
  // The referenced array is replaced by a direct one: the new stream first, then the old entries
  // one by one, not a reference to the old array inside it.
  ASSERT_FALSE(contents.isIndirect());
  ASSERT_EQ(contents.getArrayNItems(), 3);
  EXPECT_EQ(fixture::stream_text(contents.getArrayItem(0)), "q\n3 0 0 3 0 0 cm\nQ\n");
  EXPECT_EQ(contents.getArrayItem(1).getObjGen(), QPDFObjGen(5, 0));
  EXPECT_EQ(contents.getArrayItem(2).getObjGen(), QPDFObjGen(6, 0));
  auto page = fixture::render(fixture::saved(*doc));
  EXPECT_EQ(page.at(5, 5), fixture::kRed);
  // The red square ends at 10. If the factor 3 leaked out of its q and Q, the square would reach
  // 30 and cover this point.
  EXPECT_EQ(page.at(15, 15), fixture::kWhite);  // not scaled by the prepended matrix

  auto stream = fixture::load(fixture::one_page_pdf("", {fixture::stream("", "")}));
  // Object 4 is a stream, not a page, and is refused even though there are no operations to add.
  auto failure = error_of([&] { prepend_page_operations(*stream, stream->getObject(4, 0), {}); });
  EXPECT_EQ(failure.kind(), error::Kind::Parse);
  EXPECT_TRUE(failure.payload().starts_with("página inválida: "));
}

TEST(PlaceForm, NonFiniteNumbersAreRefusedAsInvalidArguments) {
  auto doc = fixture::load(fixture::one_page_pdf(
      "/Contents 4 0 R", {fixture::stream("", "n"),
                          fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1]", "")}));
  QPDFObjectHandle page = doc.page(0);
  std::string before = fixture::saved(*doc);
  // A PDF number cannot express NaN or infinity, so each way a float can enter is tried: position,
  // scale, clip box, target rectangle and raw operand.
  std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"placement",
       [&] {
         place_form(*doc, page, QPDFObjGen(5, 0), "F", {NAN, 0, 1, 1}, {});
       }},
      {"scale",
       [&] {
         place_form_behind(*doc, page, QPDFObjGen(5, 0), "F", {0, 0, INFINITY, 1}, {});
       }},
      {"clip",
       [&] {
         embed_page_same_doc(*doc, page, Box{0, 0, NAN, 1}, true);
       }},
      {"rect",
       [&] {
         place_existing_form_in_rect(*doc, page, QPDFObjGen(5, 0), "F", {0, 0, INFINITY, 1});
       }},
      {"operand",
       [&] {
         prepend_page_operations(*doc, page, {{"w", {pdfutil::real_operand(NAN)}}});
       }},
  };
  for (auto& [what, call] : calls) EXPECT_EQ(error_of(call).status(), 1) << what;
  // Compared once after all the calls, so a refusal that had already changed the document would
  // show up here.
  EXPECT_EQ(fixture::saved(*doc), before);
}

// The box is put through /Matrix first, then scaled to 20 by 20 at (100, 200). [10 10 20 30] under
// [0 1 -1 0 0 0] spans x -30 to -10 and y 10 to 20, so the scales are 1 and 2 and the shifts 100 +
// 30 = 130 and 200 - 2 * 10 = 180. A side of zero length gets scale 1, which avoids a division by
// zero.
TEST(AppearanceInRect, BoundsUnderTheMatrixFillTheRect) {
  struct Case {
    const char* form;  // entries of the appearance stream's dictionary
    const char* cm;
  } cases[] = {
      {"/BBox [0 0 10 5]", "2 0 0 4 100 200 cm"},
      {"/BBox [0 0 0 0]", "1 0 0 1 100 200 cm"},
      {"/BBox [10 10 20 30] /Matrix [0 1 -1 0 0 0]", "1 0 0 2 130 180 cm"},
      {"/BBox 6 0 R /Matrix [1 0 0]", "2 0 0 4 100 200 cm"},  // short matrix: identity
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(
        fixture::one_page_pdf("/MediaBox [0 0 300 300]",
                              {fixture::stream("", ""),
                               fixture::stream(c.form, "1 0 0 rg 0 0 10 5 re f"), "[0 0 10 5]"}));
    place_existing_form_in_rect(*doc, doc.page(0), QPDFObjGen(5, 0), "Ap", {100, 200, 20, 20});
    std::string text = fixture::stream_text(last_content(doc.page(0)));
    EXPECT_NE(text.find(c.cm), std::string::npos) << c.form << ": " << text;
    QPDFObjectHandle dict = doc->getObject(5, 0).getDict();
    // The case dictionaries have neither entry, so placing the appearance must add both to the
    // existing object.
    EXPECT_EQ(dict.getKey("/Type").getName(), "/XObject");
    EXPECT_EQ(dict.getKey("/Subtype").getName(), "/Form");
  }

  // The appearance fills (100, 200)-(120, 220) and nothing around it.
  auto doc = fixture::load(fixture::one_page_pdf(
      "/MediaBox [0 0 300 300]",
      {fixture::stream("", ""), fixture::stream("/BBox [0 0 10 5]", "1 0 0 rg 0 0 10 5 re f")}));
  place_existing_form_in_rect(*doc, doc.page(0), QPDFObjGen(5, 0), "Ap", {100, 200, 20, 20});
  auto page = fixture::render(fixture::saved(*doc));
  EXPECT_EQ(page.at(101, 201), fixture::kRed);
  EXPECT_EQ(page.at(118, 218), fixture::kRed);
  EXPECT_EQ(page.at(98, 210), fixture::kWhite);
  EXPECT_EQ(page.at(110, 222), fixture::kWhite);
}

// A box needs four numbers, so three entries or a string among them are refused, unlike a short
// /Matrix, which falls back to identity. In the last case the width is so small that 20 divided by
// it no longer fits in a float.
TEST(AppearanceInRect, UnusableAppearancesAreRefused) {
  struct Case {
    std::string object5;
    const char* message;
  } cases[] = {
      {"<< /BBox [0 0 1 1] >>",
       "la apariencia no es un stream: se esperaba Stream y hay Dictionary"},
      {fixture::stream("/BBox [0 0 10]", ""), "la apariencia no tiene una /BBox utilizable"},
      {fixture::stream("/BBox [0 0 10 (x)]", ""), "la apariencia no tiene una /BBox utilizable"},
      {fixture::stream("/BBox [0 0 0.00000000000000000000000000000000000001 1]", ""),
       "la apariencia da una transformación no finita"},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(fixture::one_page_pdf("", {fixture::stream("", ""), c.object5}));
    auto failure = error_of([&] {
      place_existing_form_in_rect(*doc, doc.page(0), QPDFObjGen(5, 0), "Ap", {100, 200, 20, 20});
    });
    EXPECT_EQ(failure.kind(), error::Kind::Parse) << c.object5;
    EXPECT_EQ(failure.payload(), c.message);
  }
}

TEST(AppearanceInRect, BoundsSkipNanCorners) {
  // The result is x, y, width and height, not two corners: x runs from 1 to 21 and y from 1 to 16,
  // giving sizes 20 and 15.
  auto bounds = transformed_bbox({0, 0, 10, 5}, {2, 0, 0, 3, 1, 1});
  EXPECT_EQ(bounds, (std::array<float, 4>{1, 1, 20, 15}));
  // Both corners with the NaN x drop out, and 0 * NaN spoils their y as well. The corners (0, 0)
  // and (0, 5) remain, so the width is 0 and the height 5.
  auto skipped = transformed_bbox({0, 0, NAN, 5}, {1, 0, 0, 1, 0, 0});
  EXPECT_EQ(skipped, (std::array<float, 4>{0, 0, 0, 5}));
}
