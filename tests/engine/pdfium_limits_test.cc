// PDFium held to the engine's decoding limits, and finishing on forms it cannot go through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pdfcore.h>
#include <tessary/pdfium.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/pdf_builder.h"

using fixture::build_pdf;
using fixture::ptr;
using fixture::shared_fields_pdf;
using fixture::stream;
using fixture::take;
using fixture::zero_bomb;
using testing::HasSubstr;

namespace {

// The initializer runs before main, so the variable is set before a test body starts. The last
// argument of 0 keeps a path already present in the environment, and setenv still returns 0 then.
// The bool exists just to give the call a place at namespace scope.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

constexpr uint64_t kMiB = 1 << 20;

// 268435456 bytes is 256 MiB, so the 300 and 768 MiB bombs below are over it. The tests compare
// the whole message, non-ASCII prefix included, so a change of wording fails them.
const std::string kCapMessage =
    "límite superado: couldn't decompress stream: decompressed stream exceeds the 268435456-byte "
    "limit";

// The count is the size after inflation; the file itself stays small. The stream is passed as the
// extra object that /Contents names as object 4.
std::string one_page_bomb_pdf(uint64_t zeros) {
  return fixture::one_page_pdf("/MediaBox [0 0 612 792] /Contents 4 0 R",
                               {stream("/Filter /FlateDecode", zero_bomb("", zeros))});
}

// The process's peak resident size since the last reset, in bytes.
uint64_t peak_resident() {
  std::ifstream status("/proc/self/status");
  // The kernel writes the line as "VmHWM:", padding, a number and "kB". Dropping six characters
  // leaves the padding, which stoull skips before stopping at the unit; 1024 turns the figure into
  // bytes.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  ADD_FAILURE() << "no VmHWM in /proc/self/status";
  return 0;
}

void reset_peak_resident() {
  // Writing 5 to clear_refs lowers the recorded peak to the present resident size. The flush
  // forces the write out, so a refusal by the kernel shows up in the assertion. That assertion
  // leaves just this helper, and the calling test carries on.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  ASSERT_TRUE(clear.flush()) << "cannot reset the peak resident size";
}

struct Call {
  const char* name;
  int32_t (*run)(const std::string& pdf);
};

int32_t extract_text(const std::string& pdf) {
  return take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0)).status;
}
int32_t render_page(const std::string& pdf) {
  return take(pdfcore_render_page(ptr(pdf), pdf.size(), 0, 0.5f, 0)).status;
}
int32_t render_pages(const std::string& pdf) {
  PdfBufferList list = pdfcore_render_pages(ptr(pdf), pdf.size(), 0, 3, 0.5f, 1);
  int32_t status = list.error_code;
  // The message is turned into a string just when the status is nonzero, and it must be read
  // before the list is freed below.
  EXPECT_TRUE(status == 0 || std::string(list.error_message) == kCapMessage) << list.error_message;
  pdfcore_buffer_list_free(list);
  return status;
}

TEST(PdfiumLimits, AContentBombStopsEveryPdfiumCallWithTheLimitAndLittleMemory) {
  // PDFium alone would hold all of it at once.
  const std::string pdf = one_page_bomb_pdf(768 * kMiB);
  for (Call call : {Call{"extract_text", extract_text}, Call{"render_page", render_page},
                    Call{"render_pages", render_pages}}) {
    SCOPED_TRACE(call.name);
    // Without a reset for each call, the peak of an earlier call would raise the baseline and hide
    // growth in a later one.
    reset_peak_resident();
    uint64_t before = peak_resident();
    EXPECT_EQ(call.run(pdf), 6);
    // The allowance is below the 256 MiB cap, so a call that held output up to the cap before
    // refusing would fail here too.
    EXPECT_LT(peak_resident(), before + 200 * kMiB);
  }
  auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0));
  EXPECT_EQ(text.message, kCapMessage);
  // Counting pages reads no content.
  EXPECT_EQ(pdfcore_page_count(ptr(pdf), pdf.size()), 1);
}

TEST(PdfiumLimits, OnlyTheCallsThatReachTheBombFail) {
  const std::string pdf = fixture::middle_bomb_pdf(300 * kMiB);
  for (uint32_t index : {0u, 2u})
    EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), index, 0.5f, 0)).status, 0) << index;
  EXPECT_EQ(take(pdfcore_render_page(ptr(pdf), pdf.size(), 1, 0.5f, 0)).message, kCapMessage);
  // Page numbers for text count from 1, while the render calls above take an index from 0: 1 and 3
  // here are the pages rendered as 0 and 2.
  const uint32_t outer[] = {1, 3};
  auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), outer, 2));
  EXPECT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "First page\n\nThird page\n");
  // A null page list with a count of 0 takes in the middle page as well, so the call meets the
  // bomb.
  EXPECT_EQ(take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0)).status, 6);
  EXPECT_EQ(render_pages(pdf), 6);
}

// Opens the document under small limits and loads its first page: whether a stream was refused.
bool refused_under(const std::string& pdf, const tessary::pdfium::Limits& limits) {
  namespace pdfium = tessary::pdfium;
  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  if (!api) {
    ADD_FAILURE() << "PDFium is not bound";
    return false;
  }
  // Declared before the document and page, the lock is destroyed after them, so both are closed
  // while it is still held.
  pdfium::Lock lock(*api);
  unsigned long error = 0;
  auto document =
      pdfium::Document::open(lock, pdf, error, nullptr, pdfium::Document::Form::fill, limits);
  if (!document) {
    ADD_FAILURE() << "PDFium cannot open it: " << error;
    return false;
  }
  auto page = pdfium::Page::load(lock, *document, 0);
  EXPECT_TRUE(page);
  // The count is read after the page load, so streams refused during it are included. The early
  // returns of false also record a failure, so a case expecting no refusal cannot pass by failing
  // to open.
  return document->refusals(lock) > 0;
}

std::string hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 0x7F from giving a negative index. Byte 0x9C becomes "9C",
  // and the final ">" is the end mark of ASCIIHexDecode.
  for (unsigned char c : bytes) (out += kDigits[c >> 4]) += kDigits[c & 15];
  return out + ">";
}

TEST(PdfiumLimits, EveryWayOfNamingTheFiltersIsFollowed) {
  const tessary::pdfium::Limits limits{kMiB};
  const std::string over = zero_bomb("", 2 * kMiB);
  std::string runs;
  // In run-length data a length byte of 0x81 (129) repeats the next byte 257 - 129 = 128 times, so
  // 17000 pairs give 2176000 bytes, over the 1 MiB limit. The explicit length of 2 keeps the zero
  // byte in the string.
  for (int i = 0; i < 17000; ++i) runs += std::string("\x81\x00", 2);  // 128 zeros each
  struct Case {
    const char* name;
    std::string dictionary;
    std::string data;
    bool refused;
  } cases[] = {
      {"plain", "/Filter /FlateDecode", over, true},
      {"escaped name", "/Filter /Fl#61teDecode", over, true},
      {"short name", "/Filter /Fl", over, true},
      {"filter elsewhere", "/Filter 5 0 R", over, true},
      {"twice deflated", "/Filter [/FlateDecode /FlateDecode]", fixture::deflate(over), true},
      {"hex first", "/Filter [/ASCIIHexDecode /FlateDecode]", hex(over), true},
      {"run length", "/Filter /RunLengthDecode", runs, true},
      {"damaged header", "/Filter /FlateDecode", "\x01\x02" + over.substr(2), true},
      // A key given twice is read as its later value.
      {"named twice, deflated the later", "/Filter /ASCIIHexDecode /Filter /FlateDecode", over,
       true},
      {"named twice, deflated the earlier", "/Filter /FlateDecode /Filter /ASCIIHexDecode", over,
       false},
      {"within the cap", "/Filter /FlateDecode", zero_bomb("", kMiB / 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream is object 4 and the bare name after it object 5, which the "filter elsewhere"
    // case refers to. The other cases carry that object unused.
    std::string pdf = fixture::one_page_pdf("/MediaBox [0 0 200 200] /Contents 4 0 R",
                                            {stream(c.dictionary, c.data), "/FlateDecode"});
    EXPECT_EQ(refused_under(pdf, limits), c.refused);
  }
}

TEST(PdfiumLimits, AFieldTreeThatSharesItsKidsIsLeftOutAndThePageStillDraws) {
  const std::string pdf = shared_fields_pdf(40);
  auto text = take(pdfcore_extract_text(ptr(pdf), pdf.size(), nullptr, 0));
  EXPECT_EQ(text.status, 0) << text.message;
  EXPECT_EQ(text.bytes, "Shared fields\n");
  EXPECT_EQ(render_page(pdf), 0);
  EXPECT_EQ(pdfcore_page_count(ptr(pdf), pdf.size()), 1);

  namespace pdfium = tessary::pdfium;
  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  ASSERT_TRUE(api);
  pdfium::Lock lock(*api);
  for (int depth : {40, 3}) {
    unsigned long error = 0;
    const std::string bytes = shared_fields_pdf(depth);
    auto document = pdfium::Document::open(lock, bytes, error);
    ASSERT_TRUE(document);
    // A small tree of the same shape keeps its form.
    EXPECT_EQ(document->form_refused(), depth == 40) << depth;
    // A refused form leaves a null handle on a document that still opens, so both signs are
    // checked at each depth.
    EXPECT_EQ(document->form() != nullptr, depth == 3) << depth;
  }
}

TEST(PdfiumLimits, AFieldTreeIsJudgedAsPdfiumReadsItsDamagedDictionaries) {
  namespace pdfium = tessary::pdfium;
  const pdfium::Api* api = pdfium::bind(pdfium::default_path()).api;
  ASSERT_TRUE(api);
  // Each level's field shares its one kid twice; one level is written damaged in a way after
  // which PDFium still finds the kids.
  struct Case {
    const char* what;
    int level;
    // Takes the kid's reference, such as "9 0 R" for level 2, and returns the rest of the field's
    // dictionary from /Kids through its closing delimiters.
    std::string (*written)(const std::string& kid);
  } cases[] = {
      {"an array ended by a stray delimiter", 2,
       [](const std::string& kid) { return "/Kids [" + kid + " " + kid.substr(0, 4) + " >] R>"; }},
      {"an array ended by a keyword, the key written again after junk", 5,
       [](const std::string& kid) {
         // The 12 written out here is the kid of level 5 (6 + 5 + 1), so it must change if the
         // level or the first field's number does.
         return "/Kids [12 0 n 0000000571 00000 n trail /T (again) /Kids [" + kid + " " + kid +
                "] >>";
       }},
  };
  pdfium::Lock lock(*api);
  for (const Case& c : cases) {
    // Object numbers follow positions in the list, counted from 1. The five objects below, two of
    // them empty fillers, make the first field object 6, the one /Fields names.
    const int first = 6;
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [6 0 R] >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>", "<< >>", "<< >>"};
    const int depth = 18;  // 2^18 ways down: too many to go through, few enough to end
    for (int level = 0; level < depth; ++level) {
      // Each level names the object appended next: level 0 is object 6 and points to 7, and level
      // 17 points to 24, the leaf added after the loop.
      const std::string kid = std::to_string(first + level + 1) + " 0 R";
      objects.push_back("<< /T (f" + std::to_string(level) + ") " +
                        (level == c.level ? c.written(kid) : "/Kids [" + kid + " " + kid + "] >>"));
    }
    objects.push_back("<< /T (leaf) /FT /Tx /V (x) >>");
    const std::string pdf = build_pdf(objects);
    unsigned long error = 0;
    auto document = pdfium::Document::open(lock, pdf, error);
    ASSERT_TRUE(document) << c.what;
    EXPECT_TRUE(document->form_refused()) << c.what;
  }
}

}  // namespace
