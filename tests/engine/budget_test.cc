// Decoding limits: the budget of each call, the cap on each stream, and the readers that
// share them.
#include "pdfutil/budget.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include "error.h"
#include "ffi/frame.h"
#include "pdfutil/document.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_file.h"
#include "support/failure.h"
#include "support/pdf_builder.h"
#include "tools/page_tools.h"
#include "tools/security.h"
#include "tools/stamping.h"

using namespace pdfcore;
using fixture::take;
using fixture::zero_bomb;
using pdfutil::with_decompression_budget;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using fixture::failure_of;

constexpr uint64_t kMiB = 1 << 20;

std::string limit_message(uint64_t limit) {
  return "límite superado: couldn't decompress stream: decompressed stream exceeds the " +
         std::to_string(limit) + "-byte limit";
}

// A one-page document whose catalog, page tree and page are read from object
// streams (objects 5 on), each inflating to `inflated` bytes: its objects, then zeros.
// Objects from kFiller on are small dictionaries that the catalog lists, so that any number
// of streams must be read to write the document.
struct Packed {
  std::vector<int> objects;
  uint64_t inflated;
};
constexpr int kFiller = 100;

// `changed` replaces or adds objects to be packed.
std::string object_stream_pdf(const std::vector<Packed>& streams,
                              const std::map<int, std::string>& changed = {}) {
  std::string fillers;
  int last_filler = 0;
  for (const Packed& packed : streams)
    for (int n : packed.objects)
      if (n >= kFiller) {
        fillers += " " + std::to_string(n) + " 0 R";
        last_filler = std::max(last_filler, n);
      }
  std::map<int, std::string> bodies = {
      {1, "<< /Type /Catalog /Pages 2 0 R" +
              (fillers.empty() ? std::string() : " /Fillers [" + fillers + " ]") + " >>"},
      {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
      {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>"},
  };
  for (int n = kFiller; n <= last_filler; ++n)
    bodies[n] = "<< /Filler " + std::to_string(n) + " >>";
  for (auto& [n, body] : changed) bodies[n] = body;
  std::string out = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
  std::map<int, size_t> offsets;
  std::map<int, std::pair<int, int>> packed_in;
  auto object = [&](int number, const std::string& body) {
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  object(4, fixture::stream("", "0 0 m 100 100 l S"));
  int number = 5;
  for (const Packed& packed : streams) {
    std::string header, content;
    for (size_t i = 0; i < packed.objects.size(); ++i) {
      header += std::to_string(packed.objects[i]) + " " + std::to_string(content.size()) + " ";
      content += bodies.at(packed.objects[i]) + "\n";
      packed_in[packed.objects[i]] = {number, static_cast<int>(i)};
    }
    object(number,
           fixture::stream(
               "/Type /ObjStm /N " + std::to_string(packed.objects.size()) + " /First " +
                   std::to_string(header.size()) + " /Filter /FlateDecode",
               zero_bomb(header + content, packed.inflated - header.size() - content.size())));
    ++number;
  }
  const int xref = number;
  offsets[xref] = out.size();
  std::string table;
  auto entry = [&](int type, uint32_t field2, uint16_t field3) {
    table += static_cast<char>(type);
    for (int shift = 24; shift >= 0; shift -= 8)
      table += static_cast<char>((field2 >> shift) & 0xFF);
    table += static_cast<char>(field3 >> 8);
    table += static_cast<char>(field3 & 0xFF);
  };
  entry(0, 0, 65535);
  const int size = std::max(xref, last_filler) + 1;
  for (int n = 1; n < size; ++n) {
    if (packed_in.count(n))
      entry(2, static_cast<uint32_t>(packed_in[n].first),
            static_cast<uint16_t>(packed_in[n].second));
    else if (offsets.count(n))
      entry(1, static_cast<uint32_t>(offsets.at(n)), 0);
    else
      entry(0, 0, 0);
  }
  out += std::to_string(xref) + " 0 obj\n" +
         fixture::stream("/Type /XRef /Size " + std::to_string(size) + " /W [1 4 2] /Root 1 0 R",
                         table) +
         "\nendobj\nstartxref\n" + std::to_string(offsets[xref]) + "\n%%EOF\n";
  return out;
}

fixture::Result rotate(const std::string& pdf) {
  return take(pdfcore_rotate(fixture::ptr(pdf), pdf.size(), 90, nullptr, 0));
}

}  // namespace

// ---- the budget --------------------------------------------------------------

TEST(DecompressionBudget, StreamOverTheCapFailsAtAnEntryPointThoughTheCallHasMoreLeft) {
  std::string bomb = object_stream_pdf({{{1, 2, 3}, 300 * kMiB}});
  auto result = rotate(bomb);
  EXPECT_EQ(result.status, 6);
  EXPECT_EQ(result.message, limit_message(268435456));
  EXPECT_TRUE(result.bytes.empty());

  EXPECT_EQ(rotate(fixture::pages_pdf(1)).status, 0);
}

TEST(DecompressionBudget, EachCallGetsTheWholeBudget) {
  // Two object streams of exactly the per-stream cap and a small one: more
  // than half the budget, so what the first call left would fail the second.
  std::string pdf = object_stream_pdf({{{1}, 256 * kMiB}, {{2}, 256 * kMiB}, {{3}, kMiB}});
  for (int call = 0; call < 2; ++call) {
    auto result = rotate(pdf);
    ASSERT_EQ(result.status, 0) << "call " << call << ": " << result.message;
    auto document = fixture::open(result.bytes);
    QPDFObjectHandle page = document->getAllPages().at(0);
    EXPECT_EQ(page.getKey("/Rotate").getIntValue(), 90);
  }
}

TEST(DecompressionBudget, AnEntryPointStopsWhenItsStreamsTogetherPassTheCallsBudget) {
  // Five object streams, each under the per-stream cap, that together decode to more than
  // the call's 1 GiB: the last finds less than a tenth of a stream left.
  const uint64_t each = 250 * kMiB;
  std::string pdf = object_stream_pdf({{{1, 2, 3}, kMiB},
                                       {{100}, each},
                                       {{101}, each},
                                       {{102}, each},
                                       {{103}, each},
                                       {{104}, each}});
  auto result = rotate(pdf);
  EXPECT_EQ(result.status, 6);
  EXPECT_EQ(result.message, limit_message(pdfutil::kCallBudget - kMiB - 4 * each));
  EXPECT_TRUE(result.bytes.empty());
}

TEST(DecompressionBudget, AFileReadTwiceBecauseTheFirstReadingGaveUpIsChargedOnce) {
  // The page tree's kids are an object of their own, which the reading that copies objects as
  // written leaves to the PDF library: its object stream is then decoded a second time.
  std::string pdf = object_stream_pdf(
      {{{1, 2, 3, 6}, 3 * kMiB}}, {{2, "<< /Type /Pages /Kids 6 0 R /Count 1 >>"}, {6, "[3 0 R]"}});
  const std::string other = fixture::pages_pdf(1);
  const std::map<std::string, std::function<Bytes()>> tools = {
      {"compress", [&] { return tools::compress::compress(pdf); }},
      {"rotate", [&] { return tools::rotate::rotate(pdf, 90, std::nullopt); }},
      {"protect", [&] { return tools::protect::protect(pdf, "u", std::nullopt); }},
      {"split", [&] { return tools::split::split(pdf, 1, 1); }},
      {"merge",
       [&] {
         return tools::merge::merge({pdf, other});
       }},
      {"crop",
       [&] {
         return tools::crop::crop(pdf, {0, 0, 100, 100}, std::nullopt, false);
       }},
      {"page numbers",
       [&] {
         return tools::page_numbers::page_numbers(pdf, "{page}", Corner::BottomRight, 9,
                                                  std::nullopt);
       }},
      {"watermark",
       [&] { return tools::watermark::watermark(pdf, "x", 40, 0.3f, std::nullopt, std::nullopt); }},
      {"header and footer",
       [&] {
         return tools::header_footer::header_footer(
             pdf, tools::header_footer::Band{"x", HAlign::Left}, std::nullopt, 9, std::nullopt);
       }},
  };
  for (auto& [name, tool] : tools) {
    SCOPED_TRACE(name);
    with_decompression_budget(5 * kMiB, [&] {
      Bytes result;
      ASSERT_NO_THROW(result = tool());
      EXPECT_GT(pdfutil::current_budget()->remaining(), kMiB) << "the stream counted twice";
      if (name != "protect") {
        EXPECT_EQ(fixture::open(result.str())->getAllPages().size(), name == "merge" ? 2u : 1u);
      }
    });
  }
  // Passing the limit in the first reading still fails.
  with_decompression_budget(
      2 * kMiB, [&] { EXPECT_THROW(tools::compress::compress(pdf), error::PdfCoreError); });
}

TEST(DecompressionBudget, ASplitDecodesOnlyTheObjectStreamsItsPagesReach) {
  // The page lives in the first stream; the second, over the cap, holds what only the old
  // catalog lists.
  std::string pdf = object_stream_pdf({{{1, 2, 3}, kMiB}, {{kFiller}, 300 * kMiB}});
  EXPECT_EQ(rotate(pdf).status, 6);  // a tool that writes everything reads it all

  auto result = take(pdfcore_split(fixture::ptr(pdf), pdf.size(), 1, 1));
  ASSERT_EQ(result.status, 0) << result.message;
  EXPECT_EQ(fixture::open(result.bytes)->getAllPages().size(), 1u);

  with_decompression_budget(pdfutil::kCallBudget, [&] {
    auto file = pdfutil::RawFile::open(pdf, 0, false);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->pages().value_or(std::vector<QPDFObjGen>{}).size(), 1u);
    EXPECT_EQ(pdfutil::current_budget()->remaining(), pdfutil::kCallBudget - kMiB);
    // Asked for, the object in the stream over the cap fails as reading the whole file does.
    EXPECT_EQ(failure_of([&] { file->text(QPDFObjGen(kFiller, 0)); }), limit_message(268435456));
  });
}

TEST(DecompressionBudget, StreamsShareTheCallsBudgetUntilItRunsOut) {
  const uint64_t size = 200 * kMiB;
  std::string stream = zero_bomb("", size);
  with_decompression_budget(pdfutil::kCallBudget, [&] {
    for (int i = 0; i < 5; ++i) ASSERT_EQ(pdfutil::flate_decode(stream, {}).size(), size);
    EXPECT_EQ(pdfutil::current_budget()->remaining(), 25165824u);
    // The PDF library may swallow the exception: the failure is kept for the call.
    EXPECT_EQ(failure_of([&] { pdfutil::flate_decode(stream, {}); }),
              "couldn't decompress stream: decompressed stream exceeds the 25165824-byte limit");
    EXPECT_THAT(pdfutil::decode_limit_failure().value_or(""), HasSubstr("25165824-byte"));
  });
  EXPECT_EQ(pdfutil::current_budget(), nullptr);
}

TEST(DecompressionBudget, EveryStageIsChargedAndAChargeThatDoesNotFitEmptiesTheBudget) {
  // Hex text of a deflated text: both stages' output counts.
  std::string text(5000, 'x');
  std::string deflated = fixture::deflate(text), hex;
  for (unsigned char c : deflated) hex += fmt::format("{:02X}", c);
  std::string pdf =
      fixture::build_pdf({"<< /Type /Catalog >>",
                          fixture::stream("/Filter [/ASCIIHexDecode /FlateDecode]", hex + ">")});
  auto document = pdfutil::load_document(pdf);
  with_decompression_budget(kMiB, [&] {
    EXPECT_EQ(pdfutil::decompressed_content(document->getObject(2, 0)), text);
    EXPECT_EQ(pdfutil::current_budget()->remaining(), kMiB - deflated.size() - text.size());
  });

  // ASCII85 has no cap of its own, only the charge.
  with_decompression_budget(10, [&] {
    EXPECT_THAT(failure_of([] { pdfutil::ascii85_decode("zzz~>"); }),
                HasSubstr("the 10-byte limit"));
    EXPECT_EQ(pdfutil::current_budget()->remaining(), 0u);
  });
}

TEST(DecompressionBudget, ThreadsWithoutABudgetStopAtTheStreamCap) {
  std::string stream = zero_bomb("", 300 * kMiB);
  const std::string capped =
      "couldn't decompress stream: decompressed stream exceeds the 268435456-byte limit";
  EXPECT_EQ(pdfutil::current_budget(), nullptr);
  EXPECT_EQ(failure_of([&] { pdfutil::flate_decode(stream, {}); }), capped);

  auto outcome = ffi::guarded([&] {
    std::string seen;
    std::thread([&] { seen = failure_of([&] { pdfutil::flate_decode(stream, {}); }); }).join();
    EXPECT_EQ(pdfutil::current_budget()->remaining(), pdfutil::kCallBudget);
    return seen;
  });
  EXPECT_EQ(outcome.value, capped);
}

TEST(DecompressionBudget, HelperReadersOfACallDecodeUnderItsBudget) {
  std::string stream = zero_bomb("", 30 * kMiB);
  with_decompression_budget(100 * kMiB, [&] {
    EXPECT_THAT(failure_of([&] {
                  pdfutil::parallel_for(
                      4, [&](size_t) { pdfutil::flate_decode(stream, {}); }, 4);
                }),
                HasSubstr("exceeds the 10485760-byte limit"));
    EXPECT_LE(pdfutil::current_budget()->remaining(), 10 * kMiB);
  });
}

TEST(DecompressionBudget, TwoGibibyteBombInAnObjectStreamStaysWithinMemory) {
  std::string bomb = object_stream_pdf({{{1, 2, 3}, 2048 * kMiB}});
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto result = take(pdfcore_compress(fixture::ptr(bomb), bomb.size()));
    std::string report = std::to_string(result.status) + " " + result.message;
    ssize_t written = write(channel[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string report;
  char chunk[256];
  for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;)
    report.append(chunk, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the call did not finish";

  EXPECT_EQ(report, "6 " + limit_message(268435456));
  const long peak_mib = usage.ru_maxrss / 1024;
  RecordProperty("peak_rss_mib", static_cast<int>(peak_mib));
  std::printf("peak resident memory of the 2 GiB bomb: %ld MiB\n", peak_mib);
  EXPECT_LT(peak_mib, 600);
}
