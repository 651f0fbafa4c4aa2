// Decoding limits, the engine's stream decoders, and files built to exhaust the reader.
#include "pdfutil/budget.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "error.h"
#include "ffi/frame.h"
#include "pdfutil/document.h"
#include "pdfutil/parallel.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::take;
using pdfutil::with_decompression_budget;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr uint64_t kMiB = 1 << 20;

std::string limit_message(uint64_t limit) {
  return "límite superado: couldn't decompress stream: decompressed stream exceeds the " +
         std::to_string(limit) + "-byte limit";
}

// Raw deflate blocks ending on a byte boundary with nothing carried over, so
// that copies of them can follow each other.
std::string independent_blocks(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, data.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FULL_FLUSH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

uLong adler_of(const std::string& data) {
  return adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uInt>(data.size()));
}

// zlib data that inflates to `prefix` and then `zeros` zero bytes. Repeated
// blocks make a gigabyte cost a millisecond to build.
std::string zero_bomb(const std::string& prefix, uint64_t zeros) {
  static const std::string mib_zeros(kMiB, '\0');
  static const std::string mib_block = independent_blocks(mib_zeros);
  static const uLong mib_adler = adler_of(mib_zeros);
  std::string out = "\x78\xda";
  uLong adler = adler_of(prefix);
  if (!prefix.empty()) out += independent_blocks(prefix);
  for (uint64_t i = 0; i < zeros / kMiB; ++i) {
    out += mib_block;
    adler = adler32_combine(adler, mib_adler, static_cast<z_off_t>(kMiB));
  }
  if (uint64_t rest = zeros % kMiB) {
    std::string tail(rest, '\0');
    out += independent_blocks(tail);
    adler = adler32_combine(adler, adler_of(tail), static_cast<z_off_t>(rest));
  }
  out += std::string("\x03\x00", 2);  // an empty final block
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((adler >> shift) & 0xFF);
  return out;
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

std::string object_stream_pdf(const std::vector<Packed>& streams) {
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

// The message of what `body` throws, or "" when it returns.
template <class Body>
std::string failure_of(Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

QPDFObjectHandle parms(const char* text) { return QPDFObjectHandle::parse(text); }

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

// ---- Flate -----------------------------------------------------------------

TEST(FlateStage, DamagedDataYieldsWhatCouldBeDecoded) {
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) text += std::to_string(i) + ",";
  std::string good = fixture::deflate(text);

  std::string bad_header = good;
  bad_header[0] = '\x00';
  bad_header[1] = '\x00';

  std::string bad_checksum = good;
  bad_checksum.back() ^= 0x55;

  // Valid deflate up to the middle, then a reserved block type.
  z_stream z{};
  deflateInit(&z, 6);
  std::string head(good.size() * 2, '\0');
  z.next_in = reinterpret_cast<Bytef*>(text.data());
  z.avail_in = 8000;
  z.next_out = reinterpret_cast<Bytef*>(head.data());
  z.avail_out = static_cast<uInt>(head.size());
  deflate(&z, Z_FULL_FLUSH);
  head.resize(head.size() - z.avail_out);
  deflateEnd(&z);
  std::string cut_short = head + "\x07\xFF\xFF\xFF";

  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  } cases[] = {
      {"intact", good, text},
      {"damaged zlib header: read as raw deflate", bad_header, text},
      {"wrong checksum", bad_checksum, text},
      {"fails midway: what came first, not retried raw", cut_short, text.substr(0, 8000)},
      {"nothing decodable, either way", std::string("\x00\x00\x07\x00", 4), ""},
      {"empty", "", ""},
  };
  for (auto& c : cases) EXPECT_EQ(pdfutil::flate_decode(c.input, {}), c.expected) << c.name;
}

// ---- LZW -------------------------------------------------------------------

namespace {

// A plain LZW encoder: 9 to 12 bits, most significant bit first, a clear code
// before the table fills. It follows the decoder's table, one entry behind.
std::string lzw_encode(const std::string& data, bool early) {
  std::string out;
  uint32_t buffer = 0;
  int buffered = 0, bits = 9, decoder_next = 258;
  bool first_code = true;
  std::map<std::string, int> table;
  auto put = [&](int code) {
    buffer = (buffer << bits) | static_cast<uint32_t>(code);
    buffered += bits;
    while (buffered >= 8) {
      out += static_cast<char>((buffer >> (buffered - 8)) & 0xFF);
      buffered -= 8;
    }
  };
  auto code_of = [&](const std::string& s) {
    return s.size() == 1 ? static_cast<uint8_t>(s[0]) : table.at(s);
  };
  auto emit = [&](int code) {
    put(code);
    if (!first_code) ++decoder_next;
    first_code = false;
    if (decoder_next + (early ? 1 : 0) >= (1 << bits) && bits < 12) ++bits;
  };
  put(256);
  std::string current;
  for (char c : data) {
    std::string longer = current + c;
    if (current.empty() || table.count(longer)) {
      current = longer;
      continue;
    }
    emit(code_of(current));
    table.emplace(longer, static_cast<int>(258 + table.size()));
    current = std::string(1, c);
    if (decoder_next >= 4000) {
      put(256);
      table.clear();
      bits = 9;
      decoder_next = 258;
      first_code = true;
    }
  }
  if (!current.empty()) emit(code_of(current));
  put(257);
  if (buffered > 0) out += static_cast<char>((buffer << (8 - buffered)) & 0xFF);
  return out;
}

}  // namespace

TEST(LzwStage, EarlyChangeIsOffOnlyForTheIntegerZero) {
  // The example of the PDF reference, written with early change.
  EXPECT_EQ(pdfutil::lzw_decode("\x80\x0B\x60\x50\x22\x0C\x0C\x85\x01", {}), "-----A---B");

  // Long enough to pass every code width and refill the table several times.
  std::string text;
  uint32_t seed = 7;
  while (text.size() < 60000) {
    seed = seed * 1103515245 + 12345;
    text += "abcdefgh"[(seed >> 16) % 8];
    if ((seed >> 8) % 5 == 0) text += "aaaa";
  }
  const std::string late = lzw_encode(text, false), early = lzw_encode(text, true);
  EXPECT_EQ(pdfutil::lzw_decode(late, parms("<< /EarlyChange 0 >>")), text);
  EXPECT_NE(pdfutil::lzw_decode(late, {}), text);
  for (const char* on : {"<< /EarlyChange 1 >>", "<< /EarlyChange 2 >>", "<< /EarlyChange /No >>",
                         "<< /EarlyChange 0.0 >>", "<< >>", "null"})
    EXPECT_EQ(pdfutil::lzw_decode(early, parms(on)), text) << on;

  // Damage keeps what was decoded before it.
  std::string damaged = early.substr(0, early.size() / 2) + std::string(8, '\xFF');
  std::string kept = pdfutil::lzw_decode(damaged, {});
  EXPECT_LT(kept.size(), text.size());
  EXPECT_EQ(kept.substr(0, 10000), text.substr(0, 10000));
}

// ---- ASCII85 ---------------------------------------------------------------

TEST(Ascii85Stage, DecodesGroupsPartsAndRefusesWhatCannotBe) {
  struct Case {
    std::string input;
    std::string expected;
  } decoded[] = {
      {"z~>", std::string(4, '\0')},
      {"87cURD]j7BEbo7~>", "Hello world"},
      {"87cUR D]j7B\n\tEbo7", "Hello world"},  // spaces anywhere, no end mark
      {"@:E^~>", "abc"},
      {"@:B~>", "ab"},
      {"@/~>", "a"},
      {"@~>", ""},  // one digit alone is nothing
      {"s8W-!~>", "\xFF\xFF\xFF\xFF"},
      {"@:E^x@:E^", "abc"},  // another character ends the data
      {"zz", std::string(8, '\0')},
  };
  for (auto& c : decoded) EXPECT_EQ(pdfutil::ascii85_decode(c.input), c.expected) << c.input;

  EXPECT_EQ(failure_of([] { pdfutil::ascii85_decode("@:zE^~>"); }),
            "z character is not allowed in the middle of a group");
  EXPECT_EQ(failure_of([] { pdfutil::ascii85_decode("uuuuu~>"); }), "multiplication overflow");
}

// ---- predictors ------------------------------------------------------------

namespace {

uint8_t paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Rows of `width` bytes, each filtered with type (row number mod 5).
std::string png_filtered(const std::string& raw, size_t width, size_t bpp) {
  std::string out, prior(width, '\0');
  for (size_t at = 0; at < raw.size(); at += width) {
    std::string row = raw.substr(at, width);
    int type = static_cast<int>(at / width % 5);
    out += static_cast<char>(type);
    for (size_t i = 0; i < width; ++i) {
      int x = static_cast<uint8_t>(row[i]), b = static_cast<uint8_t>(prior[i]);
      int a = i >= bpp ? static_cast<uint8_t>(row[i - bpp]) : 0;
      int c = i >= bpp ? static_cast<uint8_t>(prior[i - bpp]) : 0;
      int predicted[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
      out += static_cast<char>(x - predicted[type]);
    }
    prior = row;
  }
  return out;
}

std::string pattern(size_t size) {
  std::string out;
  for (size_t i = 0; i < size; ++i) out += static_cast<char>((i * 37 + i / 7 * 11) & 0xFF);
  return out;
}

// Horizontal differencing of `bits`-bit samples, `colors` to a pixel, per row.
std::string tiff_differenced(const std::string& raw, size_t width, int bits, int colors) {
  std::string out = raw;
  const unsigned mask = bits == 16 ? 0xFFFF : (1u << bits) - 1;
  const size_t samples = width * 8 / static_cast<size_t>(bits);
  for (size_t at = 0; at + width <= raw.size(); at += width) {
    auto sample = [&](const std::string& s, size_t i) -> unsigned {
      size_t bit = i * static_cast<size_t>(bits);
      if (bits == 16)
        return static_cast<uint8_t>(s[at + 2 * i]) << 8 | static_cast<uint8_t>(s[at + 2 * i + 1]);
      return (static_cast<uint8_t>(s[at + bit / 8]) >> (8 - bits - bit % 8)) & mask;
    };
    for (size_t i = samples; i-- > static_cast<size_t>(colors);) {
      unsigned value = (sample(raw, i) - sample(raw, i - static_cast<size_t>(colors))) & mask;
      size_t bit = i * static_cast<size_t>(bits);
      if (bits == 16) {
        out[at + 2 * i] = static_cast<char>(value >> 8);
        out[at + 2 * i + 1] = static_cast<char>(value);
      } else {
        int shift = static_cast<int>(8 - bits - bit % 8);
        auto& byte = reinterpret_cast<uint8_t&>(out[at + bit / 8]);
        byte = static_cast<uint8_t>((byte & ~(mask << shift)) | (value << shift));
      }
    }
  }
  return out;
}

}  // namespace

TEST(Predictors, PngRowFiltersAreUndoneForEveryPredictorValue) {
  struct Shape {
    int colors, bits, columns;
  } shapes[] = {{3, 8, 5}, {1, 16, 6}, {1, 1, 20}, {4, 8, 1}};
  for (auto& shape : shapes) {
    size_t width = (static_cast<size_t>(shape.colors * shape.bits * shape.columns) + 7) / 8;
    size_t bpp = std::max(1, shape.colors * shape.bits / 8);
    std::string raw = pattern(width * 12);
    std::string encoded = fixture::deflate(png_filtered(raw, width, bpp));
    for (int predictor = 10; predictor <= 15; ++predictor) {
      std::string dict =
          fmt::format("<< /Predictor {} /Colors {} /BitsPerComponent {} /Columns {} >>", predictor,
                      shape.colors, shape.bits, shape.columns);
      EXPECT_EQ(pdfutil::flate_decode(encoded, parms(dict.c_str())), raw) << dict;
    }
  }
  // /Columns missing: rows of one byte.
  EXPECT_EQ(pdfutil::flate_decode(fixture::deflate(std::string("\x01\x05\x02\x03", 4)),
                                  parms("<< /Predictor 12 >>")),
            "\x05\x08");
}

TEST(Predictors, TiffHorizontalDifferencingIsUndone) {
  struct Shape {
    int colors, bits, columns;
  } shapes[] = {{3, 8, 7}, {1, 16, 9}, {1, 4, 10}, {2, 2, 8}, {1, 1, 24}};
  for (auto& shape : shapes) {
    size_t width = (static_cast<size_t>(shape.colors * shape.bits * shape.columns) + 7) / 8;
    std::string raw = pattern(width * 6);
    std::string dict = fmt::format("<< /Predictor 2 /Colors {} /BitsPerComponent {} /Columns {} >>",
                                   shape.colors, shape.bits, shape.columns);
    std::string encoded = tiff_differenced(raw, width, shape.bits, shape.colors);
    ASSERT_NE(encoded, raw) << dict;
    EXPECT_EQ(pdfutil::flate_decode(fixture::deflate(encoded), parms(dict.c_str())), raw) << dict;
    EXPECT_EQ(pdfutil::lzw_decode(lzw_encode(encoded, true), parms(dict.c_str())), raw) << dict;
  }
}

TEST(Predictors, RowsThatCannotBeReadFail) {
  EXPECT_EQ(failure_of([] {
              pdfutil::flate_decode(fixture::deflate("abc"),
                                    parms("<< /Predictor 12 /Columns 3 >>"));
            }),
            "PNG predictor row is longer than the stream");
  for (const char* huge :
       {"<< /Predictor 12 /Columns 268435457 >>",
        "<< /Predictor 12 /Colors 4 /BitsPerComponent 16 /Columns 4611686018427387904 >>",
        "<< /Predictor 2 /Columns 268435457 >>"})
    EXPECT_EQ(failure_of([&] { pdfutil::flate_decode(fixture::deflate("abcd"), parms(huge)); }),
              "PNG predictor row is longer than the stream")
        << huge;
  // Damage in one stream is not a limit of the call: nothing sticks.
  pdfutil::with_decompression_budget(1u << 20, [] {
    EXPECT_ANY_THROW(pdfutil::flate_decode(fixture::deflate("abcd"),
                                           parms("<< /Predictor 12 /Columns 268435457 >>")));
    EXPECT_FALSE(pdfutil::decode_limit_failure());
    return 0;
  });
}

// ---- whole streams ---------------------------------------------------------

TEST(DecompressedContent, FollowsTheFilterListWithItsParameters) {
  std::string raw = pattern(4 * 10);
  std::string predicted = fixture::deflate(png_filtered(raw, 4, 1));
  std::string hex;
  for (unsigned char c : predicted) hex += fmt::format("{:02x} ", c);
  std::string a85 = "@:E^~>";
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog >>",
      fixture::stream("", "plain bytes"),
      fixture::stream("/Filter []", "plain bytes"),
      fixture::stream("/Filter /DCTDecode", "\xFF\xD8\xFF"),
      // One parameter dictionary per filter.
      fixture::stream("/Filter [/ASCIIHexDecode /FlateDecode] /DecodeParms [null << /Predictor 12 "
                      "/Columns 4 >>]",
                      hex + ">"),
      fixture::stream("/Filter /ASCII85Decode", a85),
      fixture::stream("/Filter /RunLengthDecode", std::string("\x02xyz\xFDq\x80", 7)),
      fixture::stream("/Filter [/ASCII85Decode /FlateDecode /DCTDecode]", a85),
  });
  auto document = pdfutil::load_document(pdf);
  auto content = [&](int number) {
    return pdfutil::decompressed_content(document->getObject(number, 0));
  };
  with_decompression_budget(kMiB, [&] {
    EXPECT_EQ(content(2), "plain bytes");
    EXPECT_EQ(content(3), "plain bytes");
    EXPECT_EQ(pdfutil::current_budget()->remaining(), kMiB) << "raw content is not charged";
    EXPECT_EQ(content(5), raw);
    EXPECT_EQ(content(6), "abc");
    EXPECT_EQ(content(7), "xyzqqqq");
  });
  for (int image : {4, 8}) {
    try {
      content(image);
      ADD_FAILURE() << "object " << image << " was decoded";
    } catch (const error::PdfCoreError& failure) {
      EXPECT_EQ(failure.status(), 2) << failure.display();
    }
  }
}

// ---- files built to exhaust the reader -------------------------------------

namespace {

// A page whose content stream has its /Length in the next stream, and so on
// `depth` times; the library reads each length while parsing, one inside the other.
std::string length_chain_pdf(int depth) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>"};
  for (int i = 4; i < 4 + depth; ++i)
    objects.push_back("<< /Length " + std::to_string(i + 1) +
                      " 0 R >>\nstream\n0 0 m 9 9 l S\nendstream");
  objects.push_back("16");
  return fixture::build_pdf(objects);
}

// The same through object streams: each one's /Length is an object of the next.
std::string object_stream_chain_pdf(int depth) {
  // 1 catalog, 2 pages, 3 page, 4 content; object stream k is object 5 + 2k and
  // holds object 6 + 2k, the length of object stream k - 1.
  std::string out = "%PDF-1.5\n";
  std::map<int, size_t> offsets;
  std::map<int, int> packed_in;
  auto object = [&](int number, const std::string& body) {
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>");
  object(4, "<< /Length 6 0 R >>\nstream\n0 0 m 9 9 l S\nendstream");
  size_t previous_length = 13;
  for (int k = 0; k < depth; ++k) {
    int stream = 5 + 2 * k, held = 6 + 2 * k;
    std::string value = std::to_string(previous_length);
    std::string data = std::to_string(held) + " 0 " + value;
    std::string length =
        k + 1 < depth ? std::to_string(held + 2) + " 0 R" : std::to_string(data.size());
    object(stream, "<< /Type /ObjStm /N 1 /First " + std::to_string(data.size() - value.size()) +
                       " /Length " + length + " >>\nstream\n" + data + "\nendstream");
    packed_in[held] = stream;
    previous_length = data.size();
  }
  const int xref = 5 + 2 * depth;
  offsets[xref] = out.size();
  std::string table;
  auto entry = [&](int type, uint32_t field2) {
    table += static_cast<char>(type);
    for (int shift = 24; shift >= 0; shift -= 8)
      table += static_cast<char>((field2 >> shift) & 0xFF);
    table += std::string(2, '\0');
  };
  entry(0, 0);
  for (int n = 1; n <= xref; ++n) {
    if (packed_in.count(n))
      entry(2, static_cast<uint32_t>(packed_in[n]));
    else
      entry(1, static_cast<uint32_t>(offsets.at(n)));
  }
  out += std::to_string(xref) + " 0 obj\n" +
         fixture::stream(
             "/Type /XRef /Size " + std::to_string(xref + 1) + " /W [1 4 2] /Root 1 0 R", table) +
         "\nendobj\nstartxref\n" + std::to_string(offsets[xref]) + "\n%%EOF\n";
  return out;
}

// Objects that are nothing but a reference to the next one.
std::string reference_chain_pdf(int depth) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources 4 0 R >>"};
  for (int i = 4; i < 4 + depth; ++i) objects.push_back(std::to_string(i + 1) + " 0 R");
  objects.push_back("<< >>");
  return fixture::build_pdf(objects);
}

std::string nested_array_pdf(int depth) {
  return fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Deep " +
                                 std::string(static_cast<size_t>(depth), '[') +
                                 std::string(static_cast<size_t>(depth), ']') + " >>"});
}

fixture::Result compress(const std::string& pdf) {
  return take(pdfcore_compress(fixture::ptr(pdf), pdf.size()));
}

}  // namespace

TEST(HostileStructure, DeepChainsOfObjectsReadWhileParsingAreRefused) {
  const std::string refused = "error de parseo PDF: leer el objeto ";
  struct Case {
    fixture::Result (*call)(const std::string&);
    std::string pdf;
  } cases[] = {{rotate, length_chain_pdf(100000)}, {compress, object_stream_chain_pdf(100000)}};
  for (auto& c : cases) {
    auto result = c.call(c.pdf);
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.message, StartsWith(refused));
    EXPECT_THAT(result.message, HasSubstr("más de 64 objetos encadenados"));
    EXPECT_EQ(c.call(fixture::pages_pdf(1)).status, 0);
  }
  // Short chains are still read (through object streams, two objects a step).
  for (const std::string& pdf : {length_chain_pdf(60), object_stream_chain_pdf(30)}) {
    auto result = rotate(pdf);
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_THAT(fixture::page_text(*fixture::open(result.bytes), 0), StartsWith("0 0 m 9 9 l S"));
  }
}

TEST(HostileStructure, LongReferenceChainsAndDeepNestingEndInAResultOrAStatus) {
  // The library reads an object that is only a reference as a number, and an
  // object nested too deeply as null: what the tool then makes of it is its own.
  const std::string files[] = {reference_chain_pdf(100000), nested_array_pdf(100000)};
  for (auto* call : {rotate, compress}) {
    for (const std::string& pdf : files) {
      auto result = call(pdf);
      EXPECT_TRUE(result.status == 0 || result.status == 2)
          << result.status << " " << result.message;
      if (result.status == 0) {
        EXPECT_NO_THROW(fixture::open(result.bytes));
      }
    }
    EXPECT_EQ(call(fixture::pages_pdf(1)).status, 0);
  }
}
