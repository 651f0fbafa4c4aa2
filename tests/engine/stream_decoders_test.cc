// The engine's own stream decoders: Flate, LZW, ASCII85, the predictors and whole filter lists.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

#include "error.h"
#include "pdfutil/budget.h"
#include "pdfutil/document.h"
#include "support/failure.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using pdfutil::with_decompression_budget;

namespace {

using fixture::failure_of;

// Builds encoded input by hand, runs it through the pdfutil decoders and compares the result with
// the bytes it started from. A small LZW encoder and the PNG and TIFF filters below act as
// inverses of the decoders, and fixture::deflate wraps filtered rows for Flate. Refusals are
// compared by message through failure_of. The last test puts encoded streams in a whole document
// and reads them under a budget of kMiB bytes.
constexpr uint64_t kMiB = 1 << 20;

QPDFObjectHandle parms(const char* text) { return QPDFObjectHandle::parse(text); }

}  // namespace

// ---- Flate -----------------------------------------------------------------

TEST(FlateStage, DamagedDataYieldsWhatCouldBeDecoded) {
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) text += std::to_string(i) + ",";
  std::string good = fixture::deflate(text);

  std::string bad_header = good;
  // The two bytes overwritten are the zlib header; the deflate data that starts at the third byte
  // stays intact, so a raw reading can still give the full text.
  bad_header[0] = '\x00';
  bad_header[1] = '\x00';

  std::string bad_checksum = good;
  // The last byte belongs to the Adler-32 checksum that ends a zlib stream, so the data itself
  // decodes in full before the mismatch shows.
  bad_checksum.back() ^= 0x55;

  // Valid deflate of the first `kept` bytes, then a reserved block type.
  auto cut_short_after = [](std::string& plain, size_t kept) {
    z_stream z{};
    deflateInit(&z, 6);
    std::string head(kept / 2 + 1024, '\0');
    z.next_in = reinterpret_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(kept);
    z.next_out = reinterpret_cast<Bytef*>(head.data());
    z.avail_out = static_cast<uInt>(head.size());
    // A full flush writes out everything pending and ends on a byte boundary, so the appended 0x07
    // is read as a new block: its low three bits are 1 for the final block and 11 for the reserved
    // type.
    deflate(&z, Z_FULL_FLUSH);
    head.resize(head.size() - z.avail_out);
    deflateEnd(&z);
    return head + "\x07\xFF\xFF\xFF";
  };
  std::string cut_short = cut_short_after(text, 8000);
  // Past the room guessed for a stream's output, where its size is measured first.
  std::string zeros(40 * kMiB, '\0');
  std::string zeros_cut_short = cut_short_after(zeros, zeros.size());
  std::string zeros_bad_checksum = fixture::deflate(zeros);
  zeros_bad_checksum.back() ^= 0x55;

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
      {"large, fails at its end", zeros_cut_short, zeros},
      {"large, wrong checksum", zeros_bad_checksum, zeros},
  };
  for (auto& c : cases) EXPECT_TRUE(pdfutil::flate_decode(c.input, {}) == c.expected) << c.name;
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
    // The decoder adds no entry for the first code after a clear, since an entry needs a previous
    // string; from the second code on it adds one per code.
    if (!first_code) ++decoder_next;
    first_code = false;
    // With early change the width first grows when the decoder's next free code is 511, without it
    // at 512. The code has already been written at the old width by then, and 12 bits is the
    // ceiling.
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
    // The size is taken before the insertion, so the first entry gets code 258, after 256 for
    // clear and 257 for end of data.
    table.emplace(longer, static_cast<int>(258 + table.size()));
    current = std::string(1, c);
    if (decoder_next >= 4000) {
      // The clear code goes out at the current width, so it must come before bits returns to 9.
      // What is left in current is a single character, which needs no table entry, so it survives
      // the clear.
      put(256);
      table.clear();
      bits = 9;
      decoder_next = 258;
      first_code = true;
    }
  }
  if (!current.empty()) emit(code_of(current));
  put(257);
  // The last bits move to the top of a byte padded with zeros. For empty data the codes 256 and
  // 257 make 18 bits: 0x80, 0x40, and the remaining 01 becomes 0x40.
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
  // The run of 0xFF gives codes of all ones, such as 4095 at 12 bits, which lie past the table
  // because the encoder clears it around 4000.
  std::string kept = pdfutil::lzw_decode(damaged, {});
  EXPECT_LT(kept.size(), text.size());
  // A code cut in two by the damage may decode to something else, so the comparison stops at 10000
  // bytes, well before the point where the stream was cut.
  EXPECT_EQ(kept.substr(0, 10000), text.substr(0, 10000));
}

// ---- ASCII85 ---------------------------------------------------------------

TEST(Ascii85Stage, DecodesGroupsPartsAndRefusesWhatCannotBe) {
  // A last group of n digits gives n - 1 bytes, with the missing digits counted as 84. For "@/"
  // the digits 31 and 14 give 1627431249, whose top byte is 97, the letter a; zeros in their place
  // would give 96.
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
  // Five digits of 84 make 85^5 - 1 = 4437053124, more than 32 bits hold; s8W-! above is the
  // largest group that fits.
  EXPECT_EQ(failure_of([] { pdfutil::ascii85_decode("uuuuu~>"); }), "multiplication overflow");
}

// ---- predictors ------------------------------------------------------------

namespace {

uint8_t paeth(int a, int b, int c) {
  // Ties go to a, then b, then c, the order PNG prescribes. With a = 10, b = 20, c = 15 the
  // estimate is 15, the distances are 5, 5 and 0, and c is chosen.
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
      // Samples are packed from the high bits down: with 2 bits, sample 5 starts at bit 10, so it
      // is read from byte 1 shifted right by 4.
      return (static_cast<uint8_t>(s[at + bit / 8]) >> (8 - bits - bit % 8)) & mask;
    };
    // The last pass has i == colors, so the first pixel of a row keeps its raw value, which the
    // decoder needs as its starting point.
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
    // Values from 10 to 15 all mean PNG rows; the type byte at the start of each row decides how
    // it is undone, so one encoding serves all six.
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
    // If differencing left the bytes unchanged, a decoder that ignored the predictor would pass.
    ASSERT_NE(encoded, raw) << dict;
    EXPECT_EQ(pdfutil::flate_decode(fixture::deflate(encoded), parms(dict.c_str())), raw) << dict;
    EXPECT_EQ(pdfutil::lzw_decode(lzw_encode(encoded, true), parms(dict.c_str())), raw) << dict;
  }
}

TEST(Predictors, RowsThatCannotBeReadFail) {
  // A row is one type byte plus 3 columns, 4 bytes, and the stream holds 3.
  EXPECT_EQ(failure_of([] {
              pdfutil::flate_decode(fixture::deflate("abc"),
                                    parms("<< /Predictor 12 /Columns 3 >>"));
            }),
            "PNG predictor row is longer than the stream");
  // 2^62 columns of 4 colors at 16 bits make 2^68 bits, which would wrap to 0 in 64-bit arithmetic
  // and look like a short row; 2^28 + 1 columns of 8 bits pass 2^31 bits.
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
  // Objects are numbered by position, so the first stream is object 2. In object 7, 0x02 copies
  // three bytes, 0xFD repeats the next one 257 - 253 = 4 times, and 0x80 ends the data.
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
    // Has to follow the two raw reads and come before the filtered ones, which may charge the
    // budget.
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
