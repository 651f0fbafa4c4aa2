/*
 * Exercises the helpers that read name trees, give a page its own resources, append drawing to its
 * content and list its annotations. Each test builds a tiny PDF from object texts; in the one-page
 * fixture the extra objects start at number 4, so references can be written by hand. A helper then
 * changes the loaded document, and the outcome is checked in memory, after saving and reopening,
 * or by rendering pixels. Two rules recur: objects shared with other pages stay as they were, and
 * a refused call leaves the page unchanged.
 */
#include "pdfutil/content.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/expect_error.h"
#include "support/pdf_builder.h"
#include "support/render.h"

using namespace pdfcore;
using namespace pdfcore::pdfutil;
using fixture::error_of;

namespace {

// For documents reopened after saving, which are plain QPDF objects without the page accessor of
// the loading fixture.
QPDFObjectHandle page_of(QPDF& document, size_t index) { return document.getAllPages().at(index); }

// Keeps walk order and repeats, so a node that was read twice shows up as a repeated name.
std::vector<std::string> names_of(const NameTree& tree) {
  std::vector<std::string> names;
  for (auto& entry : tree.entries) names.push_back(entry.name);
  return names;
}

// Drops the generation, which is 0 for the objects of these fixtures.
std::vector<int> ids_of(const NameTree& tree) {
  std::vector<int> ids;
  for (auto& og : tree.node_ids) ids.push_back(og.getObj());
  return ids;
}

// Only adds the rectangle to the path, with (x, y) as its lower-left corner; colour and painting
// come from the operations around it.
ContentOperation blue_square(int x, int y, int size) {
  return {"re",
          {integer_operand(x), integer_operand(y), integer_operand(size), integer_operand(size)}};
}

// Fills a blue square, self-contained.
ContentOperations blue_square_ops(int x, int y, int size) {
  // The q and Q pair keeps the blue from reaching later drawing. It also makes the operations
  // count as self-contained, so a following append does not have to enclose them.
  return {{"q", {}},
          {"rg", {integer_operand(0), integer_operand(0), integer_operand(1)}},
          blue_square(x, y, size),
          {"f", {}},
          {"Q", {}}};
}

// The bar after each stream makes the boundaries visible: "a|b|" is two streams, while "ab|" is
// one with the same drawing.
std::string contents_text(QPDFObjectHandle page) {
  std::string text;
  for (auto& stream : page_content_streams(page)) text += fixture::stream_text(stream) + "|";
  return text;
}

}  // namespace

TEST(NameTree, ReferenceCyclesReadEachNodeOnce) {
  // 4 is the root; its kid 5 refers back to it.
  auto pdf = fixture::one_page_pdf(
      "", {"<< /Names [(r) 0] /Kids [5 0 R] >>", "<< /Names [(a) 1] /Kids [4 0 R] >>"});
  auto doc = fixture::load(pdf);
  // The root arrives as a reference, so its number 4 is noted before the kids are read. When node
  // 5 points back to 4, that number is already known and the walk ends.
  NameTree by_reference = walk_name_tree(doc->getObject(4, 0), 32, 100);
  EXPECT_EQ(names_of(by_reference), (std::vector<std::string>{"r", "a"}));
  EXPECT_EQ(ids_of(by_reference), (std::vector<int>{4, 5}));

  // A root given directly is not tracked, so the kid's reference reads it once more.
  NameTree direct = walk_name_tree(doc->getObject(4, 0).shallowCopy(), 32, 100);
  // The copy has no object number to note. The walk reads r from it, a from node 5, then r again
  // from object 4, which is now tracked; its kid 5 is known, so it stops there.
  EXPECT_EQ(names_of(direct), (std::vector<std::string>{"r", "a", "r"}));
  EXPECT_EQ(ids_of(direct), (std::vector<int>{5, 4}));
}

TEST(NameTree, DepthAndEntryLimits) {
  // 4 -> 5 -> 6, one pair per level; 7 has three pairs and a kid.
  auto pdf = fixture::one_page_pdf(
      "", {"<< /Names [(d0) 0] /Kids [5 0 R] >>", "<< /Names [(d1) 1] /Kids [6 0 R] >>",
           "<< /Names [(d2) 2] >>", "<< /Names [(x) 1 (y) 2 (z) 3] /Kids [4 0 R] >>"});
  auto doc = fixture::load(pdf);
  // The root is depth 0, so a limit of 1 still reads node 5 but not node 6, and a limit of 0 reads
  // the root alone.
  EXPECT_EQ(names_of(walk_name_tree(doc->getObject(4, 0), 1, 100)),
            (std::vector<std::string>{"d0", "d1"}));
  EXPECT_EQ(names_of(walk_name_tree(doc->getObject(4, 0), 0, 100)),
            (std::vector<std::string>{"d0"}));
  // The entry limit is exact within a node too: x and y are taken and z is dropped, although all
  // three stand in the same array.
  NameTree capped = walk_name_tree(doc->getObject(7, 0), 32, 2);
  EXPECT_EQ(names_of(capped), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(ids_of(capped), (std::vector<int>{7}));  // the limit ends the walk before the kids
}

// The array is read two elements at a time: (a) with 1 0 R, then 5 with (b), which leaves (lone)
// without a partner.
TEST(NameTree, PairsKeepValuesAsStored) {
  // A non-string key still makes a pair; a lone last element does not; a
  // kid that leads nowhere is still recorded.
  auto pdf = fixture::one_page_pdf("", {"<< /Names [(a) 1 0 R 5 (b) (lone)] /Kids [9 0 R] >>"});
  auto doc = fixture::load(pdf);
  NameTree tree = walk_name_tree(doc->getObject(4, 0), 32, 100);
  ASSERT_EQ(tree.entries.size(), 2u);
  EXPECT_EQ(tree.entries[0].name, "a");
  // The value stays a reference and is not replaced by the object it points to, so a caller can
  // still tell which object was named.
  EXPECT_TRUE(tree.entries[0].value.isIndirect());
  EXPECT_EQ(tree.entries[0].value.getObjGen(), QPDFObjGen(1, 0));
  EXPECT_EQ(tree.entries[1].name, "");
  EXPECT_EQ(tree.entries[1].value.getStringValue(), "b");
  EXPECT_EQ(ids_of(tree), (std::vector<int>{4, 9}));
}

// A usable entry on the page is kept, even as a reference. Inherited resources are copied into the
// page as a direct dictionary, which is why the parent's 4 0 R turns into its content here; later
// additions then cannot change the parent.
TEST(Resources, EnsureOwnResourcesKeepsUsableAndFillsTheRest) {
  struct Case {
    const char* page;
    const char* parent;
    const char* expected;  // the page's /Resources afterwards
  } cases[] = {
      {"/Resources 4 0 R", "", "4 0 R"},
      {"", "/Resources << /Font << /F1 5 0 R >> >>", "<< /Font << /F1 5 0 R >> >>"},
      {"", "/Resources 4 0 R", "<< /ProcSet [ /PDF ] >>"},
      {"", "", "<< >>"},
      // Present but unusable: the page has no resources, inherited ones stay hidden.
      {"/Resources 7", "/Resources 4 0 R", "<< >>"},
  };
  for (const auto& c : cases) {
    auto pdf = fixture::build_pdf(
        {"<< /Type /Catalog /Pages 2 0 R >>",
         std::string("<< /Type /Pages /Kids [3 0 R] /Count 1 ") + c.parent + " >>",
         std::string("<< /Type /Page /Parent 2 0 R ") + c.page + " >>", "<< /ProcSet [/PDF] >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
    auto doc = fixture::load(pdf);
    // unparseResolved prints the content of the object, where unparse would give just "2 0 R" and
    // could not show a change.
    std::string parent_before = doc->getObject(2, 0).unparseResolved();
    ensure_own_resources(doc.page(0));
    auto reread = fixture::open(fixture::saved(*doc));
    QPDFObjectHandle resources = doc.page(0).getKey("/Resources");
    EXPECT_EQ(resources.unparse(), c.expected) << c.page << " | " << c.parent;
    EXPECT_EQ(doc->getObject(2, 0).unparseResolved(), parent_before);
    EXPECT_TRUE(page_of(*reread, 0).getKey("/Resources").isDictionary());
  }
  // Object 4 is an integer, so there is no dictionary to put resources in and the call must fail,
  // in contrast to the repairs above.
  auto doc = fixture::load(fixture::one_page_pdf("", {"5"}));
  auto failure = error_of([&] { ensure_own_resources(doc->getObject(4, 0)); });
  EXPECT_EQ(failure.kind(), error::Kind::Parse);
  EXPECT_TRUE(failure.payload().starts_with("página inválida: se esperaba Dictionary"));
}

// Adding to shared resources in place would change both pages. Each level on the way to the new
// entry has to become the page's own: the resources, then the category inside them. The tests add
// a font, a graphics state and an XObject because each category is stored differently here.
TEST(Resources, AdditionsNeverReachPagesSharingTheResources) {
  // Pages 3 and 4 share resources 7, whose /Font and /ExtGState are shared
  // objects too; /XObject is direct inside the shared object.
  auto pdf = fixture::build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
       "<< /Type /Page /Parent 2 0 R /Resources 7 0 R >>",
       "<< /Type /Page /Parent 2 0 R /Resources 7 0 R >>",
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
       "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
       "<< /Font 8 0 R /ExtGState 9 0 R /XObject << /Im 10 0 R >> >>", "<< /F1 5 0 R >>",
       "<< /G1 << /ca 0.5 >> >>",
       fixture::stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1]", "")});
  auto doc = fixture::load(pdf);
  std::vector<std::string> shared_before;
  // Taken before the additions: the shared resources, the font dictionary and the graphics state
  // dictionary, in the order in which the loop below compares them.
  for (int id : {7, 8, 9}) shared_before.push_back(doc->getObject(id, 0).unparseResolved());

  QPDFObjectHandle page = doc.page(0);
  add_font_resource(*doc, page, QPDFObjGen(6, 0), "F2");
  add_alpha_gstate(*doc, page, "G2", 0.5f);
  add_xobject_resource(page, doc->getObject(10, 0), "X2");

  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(doc->getObject(7 + i, 0).unparseResolved(), shared_before[static_cast<size_t>(i)]);
  // The second page must still point to the shared object itself, not to an equal copy.
  EXPECT_EQ(doc.page(1).getKey("/Resources").getObjGen(), QPDFObjGen(7, 0));

  // Saving may renumber objects, so from here on entries are found by key and fonts told apart by
  // /BaseFont.
  auto reread = fixture::open(fixture::saved(*doc));
  QPDFObjectHandle resources = page_of(*reread, 0).getKey("/Resources");
  EXPECT_EQ(resources.getKey("/Font").getKey("/F1").getKey("/BaseFont").getName(), "/Helvetica");
  EXPECT_EQ(resources.getKey("/Font").getKey("/F2").getKey("/BaseFont").getName(), "/Courier");
  EXPECT_TRUE(resources.getKey("/ExtGState").getKey("/G1").isDictionary());
  // 0.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(resources.getKey("/ExtGState").getKey("/G2").getKey("/ca").getNumericValue(), 0.5);
  EXPECT_TRUE(resources.getKey("/XObject").getKey("/Im").isStream());
  EXPECT_TRUE(resources.getKey("/XObject").getKey("/X2").isStream());
  QPDFObjectHandle other = page_of(*reread, 1).getKey("/Resources");
  // The old entries had to survive on the first page, and the new ones must not show up on the
  // second.
  EXPECT_FALSE(other.getKey("/Font").hasKey("/F2"));
  EXPECT_FALSE(other.getKey("/ExtGState").hasKey("/G2"));
  EXPECT_FALSE(other.getKey("/XObject").hasKey("/X2"));
}

// Resources of the wrong type, or wrong /ExtGState and /XObject entries, whether direct or by
// reference, are replaced by dictionaries so that the addition succeeds.
TEST(Resources, UnusableEntriesAreRepairedNotSkipped) {
  for (const char* resources :
       {"/Resources 9", "/Resources 4 0 R", "/Resources << /ExtGState 5 /XObject (x) >>",
        "/Resources << /ExtGState 4 0 R /XObject 4 0 R >>"}) {
    auto doc = fixture::load(fixture::one_page_pdf(resources, {"[1 2]"}));
    QPDFObjectHandle page = doc.page(0);
    add_alpha_gstate(*doc, page, "GS", 1);
    // Object 4 is an array, not an XObject. The helper stores the reference it is given without
    // checking what it leads to.
    add_xobject_resource(page, doc->getObject(4, 0), "X");
    QPDFObjectHandle own = page.getKey("/Resources");
    EXPECT_TRUE(own.getKey("/ExtGState").getKey("/GS").isDictionary()) << resources;
    EXPECT_EQ(own.getKey("/XObject").getKey("/X").getObjGen(), QPDFObjGen(4, 0)) << resources;
  }

  auto doc = fixture::load(fixture::one_page_pdf("/Resources << /Font 5 >>", {"6"}));
  // /Font follows a stricter rule than the other two categories: a value of the wrong type is
  // reported as a parse error and not replaced.
  auto font = error_of([&] { add_font_resource(*doc, doc.page(0), QPDFObjGen(4, 0), "F"); });
  EXPECT_EQ(font.kind(), error::Kind::Parse);
  EXPECT_EQ(font.payload(), "/Resources/Font inválido: se esperaba Dictionary y hay Integer");
  QPDFObjectHandle missing = doc->getObject(40, 0);
  auto page = error_of([&] { add_font_resource(*doc, missing, QPDFObjGen(4, 0), "F"); });
  EXPECT_EQ(page.kind(), error::Kind::Parse);
  EXPECT_EQ(page.payload(), "el /Resources de la página no es válido: el objeto no existe");
  // The same kind of unusable page is a write error here, while the font helper above reports a
  // parse error. Callers that look at the kind have to expect both.
  auto state = error_of([&] { add_alpha_gstate(*doc, doc->getObject(4, 0), "G", 1); });
  EXPECT_EQ(state.kind(), error::Kind::Write);
  EXPECT_EQ(state.payload(), "no se pudo añadir /ExtGState: se esperaba Dictionary y hay Integer");
}

// A candidate is taken as soon as any key begins with it, because callers append their own endings
// to the prefix. In the stream case /PdfCoreNUp0 rules out PdfCoreNUp and /PdfCoreNUp_2x rules out
// PdfCoreNUp_2, so numbering goes on to _3.
TEST(Resources, UnusedPrefixAvoidsEveryKeyInTheDocument) {
  struct Case {
    std::string extra;  // object 4
    const char* tag;
    const char* expected;
  } cases[] = {
      {"<< /Other 1 >>", "PdfCoreWatermark", "PdfCoreWatermark"},
      {"<< /ExtGState << /PdfCoreWatermarkGS 1 >> >>", "PdfCoreWatermark", "PdfCoreWatermark_2"},
      // Keys inside a stream's dictionary and inside an array count too.
      {fixture::stream("/PdfCoreNUp0 1 /A [<< /PdfCoreNUp_2x 1 >>]", ""), "PdfCoreNUp",
       "PdfCoreNUp_3"},
      // A key that is only the start of the tag does not take it.
      {"<< /PdfCore 1 /PdfCoreNU 1 >>", "PdfCoreNUp", "PdfCoreNUp"},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(fixture::one_page_pdf("", {c.extra}));
    EXPECT_EQ(unused_resource_prefix(*doc, c.tag), c.expected) << c.extra;
  }
}

// Finite values outside 0 to 1 are moved to the nearer end: 1.7 becomes 1 and -0.2 becomes 0. The
// text of 0.1 shows that a float is written in short form, without the digits of its binary
// approximation.
TEST(Resources, OpacityIsClampedAndMustBeFinite) {
  struct Case {
    float opacity;
    const char* written;
  } cases[] = {{1.7f, "1"}, {-0.2f, "0"}, {0.25f, "0.25"}, {0.1f, "0.1"}};
  for (const auto& c : cases) {
    auto doc = fixture::load(fixture::one_page_pdf(""));
    add_alpha_gstate(*doc, doc.page(0), "GS", c.opacity);
    auto reread = fixture::open(fixture::saved(*doc));
    QPDFObjectHandle state =
        page_of(*reread, 0).getKey("/Resources").getKey("/ExtGState").getKey("/GS");
    EXPECT_EQ(state.getKey("/Type").getName(), "/ExtGState");
    // /ca governs filling and /CA stroking; both get the same value, so lines and areas fade
    // alike.
    EXPECT_EQ(state.getKey("/ca").unparse(), c.written);
    EXPECT_EQ(state.getKey("/CA").unparse(), c.written);
  }
  for (float bad : {NAN, INFINITY, -INFINITY}) {
    auto doc = fixture::load(fixture::one_page_pdf(""));
    auto failure = error_of([&] { add_alpha_gstate(*doc, doc.page(0), "GS", bad); });
    EXPECT_EQ(failure.status(), 1);
    // The number is checked before the page is touched; otherwise a refused call would leave an
    // empty /Resources behind.
    EXPECT_FALSE(doc.page(0).hasKey("/Resources"));
  }
}

TEST(Content, OperationsEncodeOnePerLine) {
  QPDFObjectHandle tj = QPDFObjectHandle::newArray();
  tj.appendItem(QPDFObjectHandle::newString("A"));
  tj.appendItem(integer_operand(-250));
  ContentOperations operations = {
      {"q", {}},
      {"cm",
       {real_operand(1.5f), integer_operand(0), integer_operand(0), real_operand(2),
        real_operand(0.1f), real_operand(-3)}},
      {"gs", {name_operand("GS 1")}},
      {"Tj", {QPDFObjectHandle::newString(std::string("\x01\xab", 2))}},
      {"TJ", {tj}},
      {"Q", {}},
  };
  // Operands come before their operator, strings are written in hexadecimal so that any byte
  // survives, and the space in a name becomes #20. Lines are joined by newlines with none at the
  // end, so whoever adds another stream must provide the separator.
  EXPECT_EQ(encode_operations(operations),
            "q\n1.5 0 0 2 0.1 -3 cm\n/GS#201 gs\n<01AB> Tj\n[<41> -250] TJ\nQ");

  // 1e39 is a valid number as text but lies beyond the float range of about 3.4e38, so it is
  // refused like infinity.
  for (QPDFObjectHandle bad : {real_operand(NAN), real_operand(INFINITY),
                               QPDFObjectHandle::newReal(std::string("1e39"))}) {
    auto failure = error_of([&] { encode_operations({{"w", {bad}}}); });
    EXPECT_EQ(failure.kind(), error::Kind::InvalidArgument) << bad.unparse();
  }
  // At this level a bad operator is a plain standard exception; the append function turns it into
  // an error of the library, as checked below.
  EXPECT_THROW(encode_operations({{"", {}}}), std::invalid_argument);
  EXPECT_THROW(encode_operations({{"a b", {}}}), std::invalid_argument);

  // Through the page: a bad number is the caller's, an unusable operator a write failure.
  auto doc = fixture::load(fixture::one_page_pdf(""));
  EXPECT_EQ(error_of([&] {
              append_page_operations(*doc, doc.page(0), {{"w", {real_operand(NAN)}}});
            }).status(),
            1);
  auto write = error_of([&] { append_page_operations(*doc, doc.page(0), {{"", {}}}); });
  EXPECT_EQ(write.kind(), error::Kind::Write);
  EXPECT_TRUE(write.payload().starts_with("no se pudo añadir contenido a la página: "));
  // Encoding comes before any change to the page, so neither failure leaves a half-made /Contents.
  EXPECT_FALSE(doc.page(0).hasKey("/Contents"));
}

TEST(Content, GraphicsBalanceCountsSavesOutsideStringsAndImages) {
  // White space runs long in content that inflates far, and is passed over in bulk.
  const std::string zeros(100'003, '\0');
  struct Case {
    std::string content;
    bool decoded;
    // Depth starts at 0, q adds one and Q takes one away. "Q Q q" passes through -1 and -2 and
    // ends at -1, so lowest is -2 and final_depth -1. Content that only goes up keeps a lowest of
    // 0.
    int lowest, final_depth;
    // Stricter than balanced: nothing may stand outside the outermost q and Q. "q Q 1 0 0 rg"
    // returns to depth 0 but then sets a colour that would leak, so it does not qualify.
    bool self_contained;
  } cases[] = {
      {"Q Q q", true, -2, -1, false},
      {"q 1 0 0 1 5 5 cm Q q Q", true, 0, 0, true},
      {"q Q 1 0 0 rg", true, 0, 0, false},
      {"(q) Tj", true, 0, 0, false},
      {"q BI /W 1 /H 1 ID Qq\nEI Q", true, 0, 0, true},
      {"", true, 0, 0, true},
      {"q (unterminated", false, 0, 0, false},
      {"q" + zeros + " \n\t" + zeros + "Q" + zeros, true, 0, 0, true},
      {"Q" + zeros + "q" + std::string(77, ' ') + "\r\fq", true, -1, 1, false},
      {"(q" + zeros + "q) Tj", true, 0, 0, false},
  };
  for (const auto& c : cases) {
    GraphicsBalance balance = graphics_balance(c.content);
    // Cuts the text shown on failure, because some cases hold several hundred thousand NUL bytes.
    const std::string shown = c.content.substr(0, 24);
    EXPECT_EQ(balance.decoded, c.decoded) << shown;
    EXPECT_EQ(balance.lowest, c.lowest) << shown;
    EXPECT_EQ(balance.final_depth, c.final_depth) << shown;
    EXPECT_EQ(balance.self_contained, c.self_contained) << shown;
  }
}

// The existing content is one closed q and Q pair, so it needs no enclosing: the single reference
// becomes an array of the old stream and the new one.
TEST(Content, AppendToSingleReferenceKeepsItFirst) {
  auto doc = fixture::load(fixture::one_page_pdf("/MediaBox [0 0 100 100] /Contents 4 0 R",
                                                 {fixture::stream("", "q 0 0 5 5 re f Q")}));
  append_page_operations(*doc, doc.page(0), blue_square_ops(50, 50, 10));
  QPDFObjectHandle contents = doc.page(0).getKey("/Contents");
  ASSERT_TRUE(contents.isArray());
  ASSERT_EQ(contents.getArrayNItems(), 2);
  EXPECT_EQ(contents.getArrayItem(0).getObjGen(), QPDFObjGen(4, 0));
  EXPECT_EQ(fixture::stream_text(contents.getArrayItem(1)), "q\n0 0 1 rg\n50 50 10 10 re\nf\nQ");
  EXPECT_FALSE(contents.getArrayItem(1).getDict().hasKey("/Filter"));
}

TEST(Content, AppendFlattensAReferencedArrayAndKeepsItsContent) {
  auto pdf =
      fixture::one_page_pdf("/MediaBox [0 0 100 100] /Contents 4 0 R",
                            {"[5 0 R 6 0 R]", fixture::stream("", "q 1 0 0 rg 0 0 20 20 re f Q"),
                             fixture::stream("", "q 0 1 0 rg 30 0 20 20 re f Q")});
  auto doc = fixture::load(pdf);
  append_page_operations(*doc, doc.page(0), blue_square_ops(60, 0, 20));
  QPDFObjectHandle contents = doc.page(0).getKey("/Contents");
  ASSERT_TRUE(contents.isArray());
  // The page gets its own array, holding the two streams and the new one side by side. Appending
  // object 4 as an element would nest one array in another, which /Contents does not allow.
  EXPECT_FALSE(contents.isIndirect());
  ASSERT_EQ(contents.getArrayNItems(), 3);
  EXPECT_EQ(contents.getArrayItem(0).getObjGen(), QPDFObjGen(5, 0));
  EXPECT_EQ(contents.getArrayItem(1).getObjGen(), QPDFObjGen(6, 0));

  // The three squares cover 0 to 20, 30 to 50 and 60 to 80 across, so each sampled point lies well
  // inside one of them.
  auto page = fixture::render(fixture::saved(*doc));
  EXPECT_EQ(page.at(10, 10), fixture::kRed);
  EXPECT_EQ(page.at(40, 10), fixture::kGreen);
  EXPECT_EQ(page.at(70, 10), fixture::kBlue);
}

TEST(Content, LeftoverStateCannotMoveOrHideWhatIsAppended) {
  // Two stray restores, then an unclosed save that scales by 2 and clips to
  // the lower-left corner.
  auto pdf = fixture::one_page_pdf(
      "/MediaBox [0 0 100 100] /Contents 4 0 R",
      {fixture::stream("", "Q Q q 2 0 0 2 0 0 cm 0 0 10 10 re W n 1 0 0 rg 0 0 10 10 re f")});
  auto doc = fixture::load(pdf);
  append_page_operations(*doc, doc.page(0), blue_square_ops(50, 50, 20));
  // Two of the three leading saves feed the stray restores, and the third encloses the content.
  // After Q Q q the depth is 3 - 2 + 1 = 2, so two restores close it before the new drawing
  // starts.
  EXPECT_EQ(contents_text(doc.page(0)),
            "q\nq\nq\n|Q Q q 2 0 0 2 0 0 cm 0 0 10 10 re W n 1 0 0 rg 0 0 10 10 re f|"
            "\nQ\nQ\nq\n0 0 1 rg\n50 50 20 20 re\nf\nQ|");
  auto page = fixture::render(fixture::saved(*doc));
  EXPECT_EQ(page.at(15, 15), fixture::kRed);  // the old drawing as it was
  // Neither cut by the old clip nor scaled by the old matrix.
  EXPECT_EQ(page.at(51, 51), fixture::kBlue);
  // Under the leftover scale of 2 the square would start at (100, 100), off the page, and the clip
  // would end at 20. Blue at 68 and white at 72 show that it spans exactly 50 to 70.
  EXPECT_EQ(page.at(68, 68), fixture::kBlue);
  EXPECT_EQ(page.at(72, 72), fixture::kWhite);
}

TEST(Content, EnclosingHappensOnlyWhenNeeded) {
  // Content that cannot be decoded is taken as balanced: one q/Q pair.
  auto doc = fixture::load(fixture::one_page_pdf(
      "/Contents 4 0 R", {fixture::stream("/Filter /DCTDecode", "not content")}));
  append_page_operations(*doc, doc.page(0), {{"n", {}}});
  QPDFObjectHandle contents = doc.page(0).getKey("/Contents");
  ASSERT_EQ(contents.getArrayNItems(), 3);
  EXPECT_EQ(fixture::stream_text(contents.getArrayItem(0)), "q\n");
  // The newline in front keeps the restore from running into the last token of the old content.
  // The closing Q and the appended operation share one stream, which makes three in all.
  EXPECT_EQ(fixture::stream_text(contents.getArrayItem(2)), "\nQ\nn");

  // Once enclosed, further appends of self-contained drawing add one stream each.
  auto loose = fixture::load(
      fixture::one_page_pdf("/Contents 4 0 R", {fixture::stream("", "2 0 0 2 0 0 cm")}));
  // The lone cm leaves a changed matrix behind, so this first append encloses it and yields three
  // streams; the second finds everything closed and adds just its own.
  append_page_operations(*loose, loose.page(0), blue_square_ops(0, 0, 1));
  append_page_operations(*loose, loose.page(0), blue_square_ops(1, 1, 1));
  EXPECT_EQ(loose.page(0).getKey("/Contents").getArrayNItems(), 4);

  // A page without content gets the operations alone.
  auto empty = fixture::load(fixture::one_page_pdf(""));
  append_page_operations(*empty, empty.page(0), {{"n", {}}});
  // With no earlier content there is no state to shut out, so no q or Q is added.
  EXPECT_EQ(contents_text(empty.page(0)), "n|");
}

// A direct array belongs to the page and has no id of its own, while 5 0 R names an object that
// other pages could share. Entries come back as stored: references stay references and the
// repeated 4 0 R is listed twice.
TEST(Annotations, ArrayIdOnlyWhenReferenced) {
  struct Case {
    const char* page;
    bool has_id;
    size_t entries;
  } cases[] = {
      {"/Annots [4 0 R 4 0 R]", false, 2},
      {"/Annots 5 0 R", true, 1},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(fixture::one_page_pdf(
        c.page, {"<< /Type /Annot /Subtype /Text /Rect [0 0 1 1] >>", "[4 0 R]"}));
    auto id = page_annots_array_id(doc.page(0));
    EXPECT_EQ(id.has_value(), c.has_id) << c.page;
    if (id) {
      EXPECT_EQ(*id, QPDFObjGen(5, 0));
    }
    auto entries = annots_entries(doc.page(0));
    ASSERT_EQ(entries.size(), c.entries) << c.page;
    for (auto& entry : entries) EXPECT_EQ(entry.getObjGen(), QPDFObjGen(4, 0));
  }
  auto doc = fixture::load(fixture::one_page_pdf("", {fixture::stream("/Annots [1 0 R]", "")}));
  // A stream also carries a dictionary, here even with /Annots, but it is not a page dictionary.
  // Both helpers answer with nothing and do not fail.
  EXPECT_TRUE(annots_entries(doc->getObject(4, 0)).empty());
  EXPECT_FALSE(page_annots_array_id(doc->getObject(4, 0)));
}
