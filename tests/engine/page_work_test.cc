// Pages that would keep PDFium busy without end are refused before it loads them, and what it
// decodes for one page is held to one budget across all the page's streams.
#include <gtest/gtest.h>
#include <pdfcore.h>
#include <tessary/pdfium.h>

#include <qpdf/QPDF.hh>
#include <string>

#include "pdfium_pages.h"
#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::refused_pages;
using fixture::stream;
using fixture::take;

namespace {

namespace pdfium = tessary::pdfium;

[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

constexpr uint64_t kKiB = 1 << 10;
constexpr uint64_t kMiB = 1 << 20;

const std::string kWorkMessage =
    "límite superado: page content exceeds the 10000000-operation limit";

// One page whose content is `count` cheap operators, deflated.
std::string cheap_operators_pdf(uint64_t count) {
  std::string content;
  content.reserve(count * 2);
  for (uint64_t i = 0; i < count / 2; ++i) content += "q Q ";
  return fixture::one_page_pdf("/MediaBox [0 0 200 200] /Contents 4 0 R",
                               {stream("/Filter /FlateDecode", fixture::deflate(content))});
}

TEST(PageWork, FormsThatDrawEachOtherManyTimesStopEveryPdfiumCallOnThatPageOnly) {
  const std::string pdf = fixture::form_fan_out_pdf(8);
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 1, 0.2f, 0)).message, kWorkMessage);
  PdfBufferList list = pdfcore_render_pages(ptr(pdf), pdf.size(), 0, 3, 0.2f, 1);
  EXPECT_EQ(list.error_code, 6);
  EXPECT_EQ(std::string(list.error_message ? list.error_message : ""), kWorkMessage);
  pdfcore_buffer_list_free(list);
  EXPECT_EQ(take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0)).message, kWorkMessage);

  // The pages around it draw and read as ever.
  for (uint32_t index : {0u, 2u})
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), index, 0.2f, 0)).status, 0) << index;
  const uint32_t outer[] = {1, 3};
  auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), outer, 2));
  EXPECT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "First page\n\nThird page\n");
}

// An annotation's appearance is drawn with its page, so a runaway form there counts for the
// page: as one stream, and as the states of a check box.
TEST(PageWork, AFormDrawnAsAnAnnotationsAppearanceCountsForItsPage) {
  for (const std::string appearance : {"11 0 R", "<< /On 11 0 R /Off 7 0 R >>"}) {
    const std::string pdf = fixture::form_fan_out_pdf(
        8, "/Annots [<< /Type /Annot /Subtype /Stamp /Rect [0 0 100 100] /AP << /N " + appearance +
               " >> >>]");
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).message, kWorkMessage)
        << appearance;
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 2, 0.2f, 0)).status, 0) << appearance;
  }
}

TEST(PageWork, ASmallTreeOfTheSameShapeAndAnOrdinaryLongPageDraw) {
  // A thousand drawings of the last form, and a million operators: heavy pages that are real.
  for (const std::string& pdf : {fixture::form_fan_out_pdf(3), cheap_operators_pdf(1'000'000)}) {
    auto page = take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0));
    EXPECT_EQ(page.status, 0) << page.message;
  }
  const std::string fan = fixture::form_fan_out_pdf(3);
  auto text = take(pdfcore_extract_text(ptr(fan), fan.size(), nullptr, 0));
  EXPECT_EQ(text.bytes, "First page\n\nSecond page\n\nThird page\n");
}

TEST(PageWork, ALongStreamOfCheapOperatorsOrOfMereSpaceIsRefused) {
  // PDFium scans every byte: 200 MiB of zeros, white space to it, took it seconds.
  const std::string space =
      fixture::one_page_pdf("/MediaBox [0 0 200 200] /Contents 4 0 R",
                            {stream("/Filter /FlateDecode", fixture::zero_bomb("", 200 * kMiB))});
  for (const std::string& pdf : {cheap_operators_pdf(10'000'002), space}) {
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.2f, 0)).message, kWorkMessage);
    EXPECT_EQ(take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0)).message, kWorkMessage);
  }
}

// A page whose content is `parts` streams, each of `size` bytes of comment lines that deflate
// poorly, so that what deflate could make of them at most is far beyond what they make.
std::string many_streams_pdf(int parts, uint64_t size) {
  std::string line;
  uint32_t seed = 7;
  std::string content;
  while (content.size() < size) {
    content += '%';
    for (int i = 0; i < 60; ++i) {
      seed = seed * 1103515245 + 12345;
      content += static_cast<char>('a' + (seed >> 16) % 26);
    }
    content += '\n';
  }
  std::string contents = "[";
  std::vector<std::string> more;
  for (int i = 0; i < parts; ++i) {
    contents += std::to_string(4 + i) + " 0 R ";
    more.push_back(stream("/Filter /FlateDecode", fixture::deflate(content)));
  }
  return fixture::one_page_pdf("/MediaBox [0 0 200 200] /Contents " + contents + "]", more);
}

TEST(PageWork, ManyStreamsEachWithinTheCapCannotTogetherPassThePageBudget) {
  pdfium::Limits limits;
  limits.page_budget = 2 * kMiB;
  struct Case {
    const char* name;
    int parts;
    bool refused;
  } cases[] = {
      {"within the budget", 15, false},  // 1.5 MiB, though deflate could have made gigabytes
      {"past it together", 25, true},    // 2.5 MiB, none of them past the stream cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refused_pages(many_streams_pdf(c.parts, 100 * kKiB), limits),
              std::vector<bool>{c.refused});
  }
  // Each page gets the whole budget again.
  const std::string pdf = fixture::pages_pdf(3);
  limits.page_budget = 64;
  EXPECT_EQ(refused_pages(pdf, limits), (std::vector<bool>{false, false, false}));
}

TEST(PageWork, TheOperatorLimitCountsEachFormAsOftenAsItIsDrawn) {
  pdfium::Limits limits;
  // Three levels: 3,447 operators (the last form's two drawn a thousand times), 1,110 drawings
  // of forms at 50 each and 667 for the bytes of content scanned, one per 16.
  const std::string pdf = fixture::form_fan_out_pdf(3);
  for (auto [operations, refused] : {std::pair{59'614u, false}, std::pair{59'613u, true}}) {
    SCOPED_TRACE(operations);
    limits.page_operations = operations;
    EXPECT_EQ(refused_pages(pdf, limits), (std::vector<bool>{false, refused, false}));
  }
}

// Pages judged on a thread of their own ahead of loading get the verdicts they get when judged
// as they are loaded, in whatever order they are then loaded, asked for twice or not at all.
TEST(PageWork, PagesJudgedAheadGetTheirOwnVerdictsWhateverTheOrderOfLoading) {
  const std::string pdf = fixture::form_fan_out_pdf(8);  // the second page is over the limit
  const std::vector<std::vector<int>> orders = {
      {}, {0, 1, 2}, {2, 1, 0}, {1, 1, 1}, {2}, {7, 0},
  };
  for (const std::vector<int>& ahead : orders) {
    SCOPED_TRACE(testing::PrintToString(ahead));
    EXPECT_EQ(refused_pages(pdf, {}, nullptr, ahead), (std::vector<bool>{false, true, false}));
  }
  EXPECT_EQ(pdfium::open_handles(), 0);
}

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// A document long enough in content that reading its text opens PDFium's document again on the
// way: each page draws its number and pads its content with a megabyte of space; the last page
// is `last`.
std::string long_content_pdf(int pages, const std::string& last) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (int i = 1; i <= pages; ++i) {
    const int page = 2 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents " +
                      std::to_string(page + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
    objects.push_back(i == pages ? last
                                 : stream("", "BT /F1 24 Tf 20 20 Td (page " + std::to_string(i) +
                                                  ") Tj ET" + std::string(kMiB, ' ')));
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  return fixture::build_pdf(objects);
}

TEST(PageWork, TextAndLimitsStayTheSameWherePdfiumsDocumentIsOpenedAgain) {
  const std::string plain = stream("", "BT /F1 24 Tf 20 20 Td (page 12) Tj ET");
  const std::string pdf = long_content_pdf(12, plain);
  std::string expected;
  for (int i = 1; i <= 12; ++i) expected += "page " + std::to_string(i) + (i < 12 ? "\n\n" : "\n");
  auto all = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0));
  ASSERT_EQ(all.status, 0) << all.message;
  EXPECT_EQ(all.bytes, expected);
  // Pages asked for again after many others.
  const uint32_t chosen[] = {12, 1, 2, 3, 4, 5, 1, 12};
  auto some = take(pdfcore_extract_text(ptr(pdf), pdf.size(), chosen, 8));
  ASSERT_EQ(some.status, 0) << some.message;
  EXPECT_EQ(some.bytes,
            "page 12\n\npage 1\n\npage 2\n\npage 3\n\npage 4\n\npage 5\n\npage 1\n\npage 12\n");

  // A page past a limit after the reopenings is refused as ever, whether it asks too much
  // drawing or its stream would inflate past the cap.
  struct Case {
    const char* name;
    std::string last;
    std::string message;
  } cases[] = {
      {"operations", stream("/Filter /FlateDecode", fixture::deflate(repeated("n ", 12'000'000))),
       kWorkMessage},
      {"stream cap",
       stream("/Filter /FlateDecode", fixture::zero_bomb("BT /F1 24 Tf (x) Tj ET ", 300 * kMiB)),
       "límite superado: couldn't decompress stream: decompressed stream exceeds the "
       "268435456-byte limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string refused = long_content_pdf(12, c.last);
    EXPECT_EQ(take(pdfcore_extract_text(ptr(refused), refused.size(), nullptr, 0)).message,
              c.message);
  }
  EXPECT_EQ(pdfium::open_handles(), 0);
}

// A page drawing its number (or `content`) in a font of its own, whose program is `program`
// under the font descriptor's key `file`; objects from `first` on.
std::vector<std::string> page_with_own_font(int first, int number, const std::string& file,
                                            const std::string& program,
                                            const std::string& content = {}) {
  auto ref = [&](int offset) { return std::to_string(first + offset) + " 0 R"; };
  return {"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents " + ref(1) +
              " /Resources << /Font << /F1 " + ref(2) + " >> >> >>",
          content.empty()
              ? stream("", "BT /F1 24 Tf 20 20 Td (page " + std::to_string(number) + ") Tj ET")
              : content,
          "<< /Type /Font /Subtype /TrueType /BaseFont /Own" + std::to_string(number) +
              " /FirstChar 32 /LastChar 126 /FontDescriptor " + ref(3) + " >>",
          "<< /Type /FontDescriptor /FontName /Own" + std::to_string(number) +
              " /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 800 /Descent -200"
              " /CapHeight 700 /StemV 80 /" +
              file + " " + ref(4) + " >>",
          program};
}

// `pages` pages, each embedding a font program of its own; the last page's content is `last`
// when given.
std::string font_per_page_pdf(int pages, const std::string& last = {}) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (int i = 1; i <= pages; ++i) {
    const int first = static_cast<int>(objects.size()) + 1;
    kids += std::to_string(first) + " 0 R ";
    auto page = page_with_own_font(
        first, i, "FontFile2",
        stream("/Length1 64 /Filter /FlateDecode", fixture::deflate(std::string(64, 'f'))),
        i == pages ? last : std::string());
    objects.insert(objects.end(), page.begin(), page.end());
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  return fixture::build_pdf(objects);
}

TEST(PageWork, EveryKindOfEmbeddedFontProgramCountsAsReadAndNothingElseDoes) {
  // A TrueType program, a compact one, an image and a font PDFium has of its own, one a page.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R 8 0 R 13 0 R] /Count 3 >>"};
  const std::string data = fixture::deflate(std::string(64, 'f'));
  auto add = [&](std::vector<std::string> more) {
    objects.insert(objects.end(), more.begin(), more.end());
  };
  add(page_with_own_font(3, 1, "FontFile2", stream("/Length1 64 /Filter /FlateDecode", data)));
  add(page_with_own_font(8, 2, "FontFile3", stream("/Subtype /Type1C /Filter /FlateDecode", data)));
  add(
      {"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 14 0 R"
       " /Resources << /Font << /F1 15 0 R >> /XObject << /Im 16 0 R >> >> >>",
       stream("", "BT /F1 24 Tf 20 20 Td (page 3) Tj ET q 10 0 0 10 0 0 cm /Im Do Q"),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
       stream("/Type /XObject /Subtype /Image /Width 8 /Height 8 /ColorSpace /DeviceGray"
              " /BitsPerComponent 8 /Filter /FlateDecode",
              data)});
  const std::string pdf = fixture::build_pdf(objects);

  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  ASSERT_TRUE(api);
  pdfium::Lock lock(*api);
  unsigned long error = 0;
  auto document = pdfium::Document::open(lock, pdf, error, nullptr, pdfium::Document::Form::none);
  ASSERT_TRUE(document) << error;
  auto read_after = [&](int index) {
    auto page = pdfium::Page::load(lock, *document, index);
    EXPECT_TRUE(page && pdfium::TextPage::load(lock, *page));
    return document->fonts_read_since_open(lock);
  };
  EXPECT_EQ(read_after(0), 1u);
  EXPECT_EQ(read_after(1), 2u);
  EXPECT_EQ(read_after(2), 2u);
  // Each opening of PDFium's document starts the count again, as PDFium reads the fonts again.
  ASSERT_TRUE(document->reopen(lock, error)) << error;
  EXPECT_EQ(document->fonts_read_since_open(lock), 0u);
  EXPECT_EQ(read_after(1), 1u);
}

// The document written again with its dictionaries packed in object streams, 100 to a stream.
std::string packed(const std::string& pdf) {
  QPDF document;
  document.processMemoryFile("fixture", pdf.data(), pdf.size());
  return fixture::packed_by_library(document);
}

TEST(PageWork, TextAndLimitsStayTheSameWhereEmbeddedFontsHavePdfiumsDocumentOpenedAgain) {
  // Far more fonts than PDFium's document is kept open for, few bytes of content; packed, the
  // page tree is in the first of some twenty object streams, which the screen reads again
  // after each reopening.
  constexpr int kPages = 640;
  const std::string heavy =
      stream("/Filter /FlateDecode", fixture::deflate(repeated("n ", 12'000'000)));
  const struct {
    const char* name;
    std::string pdf;
    std::string refused;
  } cases[] = {
      {"as written", font_per_page_pdf(kPages), font_per_page_pdf(kPages, heavy)},
      {"packed", packed(font_per_page_pdf(kPages)), packed(font_per_page_pdf(kPages, heavy))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string expected;
    for (int i = 1; i <= kPages; ++i)
      expected += "page " + std::to_string(i) + (i < kPages ? "\n\n" : "\n");
    auto all = take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), nullptr, 0));
    ASSERT_EQ(all.status, 0) << all.message;
    EXPECT_EQ(all.bytes, expected);
    // Pages on both sides of the reopenings, asked for after many others.
    std::vector<uint32_t> chosen;
    for (int i = kPages; i >= 1; i -= 7) chosen.push_back(static_cast<uint32_t>(i));
    chosen.push_back(kPages);
    auto some = take(pdfcore_extract_text(ptr(c.pdf), c.pdf.size(), chosen.data(), chosen.size()));
    ASSERT_EQ(some.status, 0) << some.message;
    std::string wanted;
    for (size_t n = 0; n < chosen.size(); ++n)
      wanted += (n ? "\n\npage " : "page ") + std::to_string(chosen[n]);
    EXPECT_EQ(some.bytes, wanted + "\n");
    // The last page asks too much drawing: refused after the reopenings as ever.
    EXPECT_EQ(take(pdfcore_extract_text(ptr(c.refused), c.refused.size(), nullptr, 0)).message,
              kWorkMessage);
  }
  EXPECT_EQ(pdfium::open_handles(), 0);
}

}  // namespace
