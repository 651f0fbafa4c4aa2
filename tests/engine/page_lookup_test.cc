// Page lookup: rotation, inherited boxes, leaf copies and page selections.
#include <gtest/gtest.h>

#include <string>

#include "engine/expect_error.h"
#include "pdfutil/document.h"
#include "support/pdf_builder.h"

using namespace pdfcore::pdfutil;
using fixture::error_of;
using pdfcore::error::Kind;

namespace {

// Catalog 1, a root node 2 holding `root`, a middle node 3 holding `middle`,
// and page 4 holding `page`.
std::string nested_page(const std::string& page, const std::string& middle = "",
                        const std::string& root = "") {
  // The references rely on the order of this list: the first string becomes object 1, so inserting
  // or moving an entry breaks the /Kids and /Parent links.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 " + root + " >>",
      "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 1 " + middle + " >>",
      "<< /Type /Page /Parent 3 0 R " + page + " >>",
  });
}

}  // namespace

TEST(PageLookup, RotationRoundsToQuartersAndTheFirstValueMetDecides) {
  struct Case {
    const char* page;
    const char* root;
    int rotation;
  } cases[] = {
      {"/Rotate 45", "", 90},
      {"/Rotate -45", "", 270},
      {"/Rotate 44", "", 0},
      {"/Rotate -44", "", 0},
      {"/Rotate 135", "", 180},
      {"/Rotate 450", "", 90},
      {"/Rotate -90", "", 270},
      {"/Rotate -405", "", 270},
      {"", "/Rotate 270", 270},
      // The page's own value hides the ancestor's, also when it is no number.
      {"/Rotate 0", "/Rotate 90", 0},
      {"/Rotate /East", "/Rotate 90", 0},
      // A whole real is taken as viewers take it.
      {"/Rotate 90.0", "/Rotate 180", 90},
  };
  for (const auto& c : cases) {
    // The middle node stays empty, so a value on the root is found only by climbing past a node
    // that has none.
    auto doc = fixture::load(nested_page(c.page, "", c.root));
    EXPECT_EQ(page_rotate(doc.page(0)), c.rotation) << c.page << " under " << c.root;
  }
}

// A malformed /MediaBox is passed over for the ancestor's, then for the default box. A /CropBox of
// zero width instead hides the ancestor's [0 0 50 50] and leaves no crop box at all. Corners given
// in reverse are put in order, so [100 100 0 0] becomes 0, 0, 100, 100.
TEST(PageLookup, BoxesComeFromTheNearestUsableValue) {
  struct Case {
    const char* page;
    const char* middle;
    Box media;
    // Empty when the page ends up with no crop box; the media box is not put in its place.
    std::optional<Box> crop;
  } cases[] = {
      {"/MediaBox [0 0 1 2 3]", "/MediaBox [0 0 400 500]", {0, 0, 400, 500}, std::nullopt},
      {"/MediaBox [0 0 (wide) 2]", "/MediaBox [0 0 400 500]", {0, 0, 400, 500}, std::nullopt},
      {"/MediaBox [0 0 1 2 3]", "", kDefaultPageBox, std::nullopt},
      {"/CropBox [100 100 0 0]", "", kDefaultPageBox, Box{0, 0, 100, 100}},
      {"/CropBox [0 0 0 100]", "/CropBox [0 0 50 50]", kDefaultPageBox, std::nullopt},
      {"", "/CropBox [5 5 50 60]", kDefaultPageBox, Box{5, 5, 50, 60}},
  };
  for (const auto& c : cases) {
    auto doc = fixture::load(nested_page(c.page, c.middle));
    EXPECT_EQ(page_media_box(doc.page(0)), c.media) << c.page << " under " << c.middle;
    EXPECT_EQ(page_crop_box(doc.page(0)), c.crop) << c.page << " under " << c.middle;
  }
}

TEST(PageLookup, LeafCopyCarriesWhatTheAncestorsGaveAndKeepsTheRest) {
  // Each key has a different source: /Rotate is the page's own, /MediaBox comes from the middle
  // node because the page's has five numbers, and /CropBox and /Resources come from the root.
  auto doc = fixture::load(
      nested_page("/Rotate 0 /MediaBox [0 0 1 2 3] /UserUnit 2", "/MediaBox [0 0 400 500]",
                  "/Rotate 90 /Resources << /Font << >> >> /CropBox [0 0 300 300]"));
  QPDFObjectHandle page = doc.page(0);
  // Copied QPDF handles share one object, so the function must build a new dictionary; otherwise
  // the inherited keys would show up in `page` too.
  QPDFObjectHandle copy = leaf_page_dict_with_inherited_attrs(page);
  // Zero is a value here, not a missing key, so the root's 90 must not replace it.
  EXPECT_EQ(copy.getKey("/Rotate").getIntValue(), 0);
  EXPECT_EQ(box_of(copy.getKey("/MediaBox")), (Box{0, 0, 400, 500}));
  EXPECT_EQ(box_of(copy.getKey("/CropBox")), (Box{0, 0, 300, 300}));
  EXPECT_TRUE(copy.getKey("/Resources").getKey("/Font").isDictionary());
  EXPECT_EQ(copy.getKey("/Parent").getObjGen(), QPDFObjGen(3, 0));
  EXPECT_EQ(copy.getKey("/UserUnit").getIntValue(), 2);
  // The document itself is not changed.
  EXPECT_FALSE(page.hasKey("/Resources"));

  // A page outside any tree inherits nothing.
  auto lone = fixture::load(fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 10 10] >>",
      "<< /Type /Page /Contents 4 0 R >>",
      fixture::stream("", ""),
  }));
  // The page has no /Parent, so the root's /MediaBox is out of reach even though the root lists
  // the page in /Kids. No default box is filled in either.
  QPDFObjectHandle bare = leaf_page_dict_with_inherited_attrs(lone->getObject(3, 0));
  for (const char* key : {"/Resources", "/MediaBox", "/CropBox", "/Rotate"})
    EXPECT_FALSE(bare.hasKey(key)) << key;

  // Object 4 is the content stream, not a page dictionary.
  auto failure = error_of([&] { leaf_page_dict_with_inherited_attrs(lone->getObject(4, 0)); });
  EXPECT_EQ(failure.kind(), Kind::Parse);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(failure.payload().rfind("página inválida: ", 0), 0u) << failure.payload();
}

TEST(PageLookup, SelectionsKeepTheCallersOrderAndNameTheFirstMissingPage) {
  auto doc = fixture::load(fixture::pages_pdf(3));
  const PageMap pages = get_pages_or_err(*doc);
  // Fatal on mismatch, because the checks below index into `pages`.
  ASSERT_EQ(pages.size(), 3u);

  // Page numbers start at 1 while `pages` is indexed from 0, so number 3 is pages[2]. The repeated
  // 3 must come back twice.
  auto chosen = resolve_selected_pages_numbered(pages, std::vector<uint32_t>{3, 1, 3});
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[0].first, 3u);
  EXPECT_EQ(chosen[1].first, 1u);
  EXPECT_EQ(chosen[2].first, 3u);
  EXPECT_EQ(chosen[0].second.getObjGen(), pages[2].getObjGen());
  EXPECT_EQ(chosen[1].second.getObjGen(), pages[0].getObjGen());

  // An absent list and an empty one both select the whole document.
  for (const PageSelection& every : {PageSelection{}, PageSelection{std::vector<uint32_t>{}}}) {
    auto all = resolve_selected_pages(pages, every);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].getObjGen(), pages[1].getObjGen());
  }

  // In {2, 9, 0} both 9 and 0 are missing; 9 is reported because it comes first in the caller's
  // order, not in numeric order.
  struct Case {
    std::vector<uint32_t> numbers;
    const char* payload;
  } refusals[] = {
      {{0}, "la página 0 no existe en el PDF"},
      {{2, 9, 0}, "la página 9 no existe en el PDF"},
  };
  for (const auto& c : refusals) {
    auto failure = error_of([&] { resolve_selected_pages(pages, c.numbers); });
    EXPECT_EQ(failure.kind(), Kind::InvalidArgument);
    EXPECT_EQ(failure.payload(), c.payload);
  }
}

TEST(PageLookup, ADocumentWithoutPagesIsRefused) {
  auto empty = fixture::load(fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [] /Count 0 >>",
  }));
  // Loading stays outside the lambda: a document with an empty page tree loads, and the error
  // comes from asking for its pages.
  auto failure = error_of([&] { get_pages_or_err(*empty); });
  EXPECT_EQ(failure.kind(), Kind::Parse);
  EXPECT_EQ(failure.payload(), "el PDF de entrada no tiene páginas");
}
