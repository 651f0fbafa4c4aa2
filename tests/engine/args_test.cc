// Reading raw C arguments into checked values.
#include "ffi/args.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "error.h"
#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::take;

namespace {

// The text an argument reader refuses with, after checking it is an argument error.
template <class Body>
std::string refusal(Body&& body) {
  try {
    // Another exception type is not caught here: it leaves the helper and fails the test that
    // called it.
    body();
  } catch (const error::PdfCoreError& failure) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. A wrong status is recorded and the text is still handed back
    // for the caller's comparison.
    EXPECT_EQ(failure.status(), 1) << failure.display();
    return failure.display();
  }
  // Stands for a body that returned normally. It matches no expected message, so a missing refusal
  // shows up as a readable mismatch.
  return "(accepted)";
}

// Expected texts are this prefix plus the reader's own words, compared whole, so a change of
// wording on either side fails the tests.
const std::string kInvalid = "argumento inválido: ";

// Only the pointer's type changes; nothing is copied and the length is passed separately.
const uint8_t* bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

}  // namespace

// Four readers share one table, and each lambda reduces its span to a size so that element types
// do not matter to the loop.
TEST(RawSlices, EmptyNullAndLengthLimitsForEachElementSize) {
  const uint8_t byte = 7;
  const uint32_t number = 7;
  const uint8_t* const pointer = &byte;
  const size_t size = 7;
  struct Case {
    const char* kind;
    // With with_data false the reader gets a null pointer, whatever the count.
    std::function<size_t(bool with_data, size_t count)> read;  // the span's size
    // The largest count whose total bytes stay within 2^63 - 1: that number itself for bytes,
    // divided by 4 for u32 and by 8 for pointers and sizes. The figures assume a 64-bit platform.
    size_t largest;
  } cases[] = {
      {"bytes", [&](bool d, size_t n) { return ffi::raw_bytes(d ? &byte : nullptr, n).size(); },
       9223372036854775807u},
      {"u32", [&](bool d, size_t n) { return ffi::raw_u32(d ? &number : nullptr, n).size(); },
       2305843009213693951u},
      {"pointers",
       [&](bool d, size_t n) {
         return ffi::raw_pointers<const uint8_t>(d ? &pointer : nullptr, n).size();
       },
       1152921504606846975u},
      {"sizes", [&](bool d, size_t n) { return ffi::raw_sizes(d ? &size : nullptr, n).size(); },
       1152921504606846975u},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Null is accepted as long as the count is zero.
    EXPECT_EQ(c.read(false, 0), 0u);
    EXPECT_EQ(c.read(true, 0), 0u);
    EXPECT_EQ(c.read(true, 1), 1u);
    EXPECT_EQ(refusal([&] { c.read(false, 1); }),
              kInvalid + "puntero NULL con longitud mayor que 0");
    // The views are made, never read: the largest count is a view of that size.
    EXPECT_EQ(c.read(true, c.largest), c.largest);
    // One more element crosses the limit: for pointers, 1152921504606846976 * 8 is 2^63.
    EXPECT_EQ(refusal([&] { c.read(true, c.largest + 1); }),
              kInvalid + "longitud fuera de rango: " + std::to_string(c.largest + 1));
    // Both rules are broken here; the message shows that null is tested before the length.
    EXPECT_EQ(refusal([&] { c.read(false, SIZE_MAX); }),
              kInvalid + "puntero NULL con longitud mayor que 0");
  }
}

TEST(PageLists, AbsentMeansAllPagesAndACopyKeepsTheCallersOrder) {
  uint32_t pages[] = {3, 1, 3};
  EXPECT_EQ(ffi::pages_from_raw(nullptr, 5), std::nullopt);
  // A real pointer with a count of zero also means all pages, not an empty selection.
  EXPECT_EQ(ffi::pages_from_raw(pages, 0), std::nullopt);
  auto copy = ffi::pages_from_raw(pages, 3);
  // Changed after the call: a result that still pointed at the caller's array would read 9, 1, 3.
  // The repeated 3 must survive as well.
  pages[0] = 9;
  EXPECT_EQ(copy, (std::vector<uint32_t>{3, 1, 3}));
  // 2^61 items of 4 bytes make 2^63 bytes, one past the limit. The array holds three, so the count
  // must be refused before it is followed.
  EXPECT_EQ(refusal([&] { ffi::pages_from_raw(pages, size_t{1} << 61); }),
            kInvalid + "longitud fuera de rango: 2305843009213693952");

  // At an entry point: (NULL, 5) rotates every page; an absurd count is refused unread.
  std::string pdf = fixture::pages_pdf(2);
  auto all = take(pdfcore_rotate(fixture::ptr(pdf), pdf.size(), 90, nullptr, 5));
  ASSERT_EQ(all.status, 0) << all.message;
  auto rotated = fixture::open(all.bytes);
  for (QPDFObjectHandle page : rotated->getAllPages())
    EXPECT_EQ(page.getKey("/Rotate").getIntValue(), 90);
  auto absurd = take(pdfcore_rotate(fixture::ptr(pdf), pdf.size(), 90, pages, size_t{1} << 61));
  EXPECT_EQ(absurd.status, 1);
  EXPECT_EQ(absurd.message, kInvalid + "longitud fuera de rango: 2305843009213693952");
  // The document's own length goes through the same range check, so the refusal is an argument
  // error and not a parsing one.
  auto huge_document = take(pdfcore_rotate(fixture::ptr(pdf), SIZE_MAX, 90, nullptr, 0));
  EXPECT_EQ(huge_document.message, kInvalid + "longitud fuera de rango: 18446744073709551615");
}

TEST(Texts, NullLengthAndUtf8AreCheckedInThatOrder) {
  EXPECT_EQ(ffi::bytes_to_string(nullptr, 0, "template"), "");
  EXPECT_EQ(ffi::bytes_to_string(bytes("ignored"), 0, "template"), "");
  // The length decides where the text ends, so a zero byte inside it is kept.
  EXPECT_EQ(ffi::bytes_to_string(bytes("a\0b"), 3, "template"), std::string("a\0b", 3));
  EXPECT_EQ(refusal([] { ffi::bytes_to_string(nullptr, 3, "template"); }),
            kInvalid + "template es NULL con len > 0");
  // Refused on its length before a byte is read, or the check for UTF-8 would run off.
  EXPECT_EQ(refusal([] { ffi::bytes_to_string(bytes("\xC3"), size_t{1} << 63, "template"); }),
            kInvalid + "longitud fuera de rango: 9223372036854775808");

  // The escaped entries sit on the edges of UTF-8: U+10FFFF, U+FFFF and U+0080, the lowest code
  // point that takes two bytes.
  const char* valid[] = {"plain", "ñ € 𝄞", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF", "\xC2\x80"};
  for (const char* text : valid)
    EXPECT_EQ(ffi::bytes_to_string(bytes(text), strlen(text), "t"), text);
  const char* invalid[] = {
      "\xC3\x28",          // continuation missing
      "\xC0\x80",          // overlong
      "\xE0\x80\x80",      // overlong
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF8\x88\x80\x80\x80",
      "\x80",
      "ok\xE2\x82",  // cut short
      "\xFF",
  };
  for (const char* text : invalid)
    EXPECT_EQ(refusal([&] { ffi::bytes_to_string(bytes(text), strlen(text), "template"); }),
              kInvalid + "template no es UTF-8 válido")
        << testing::PrintToString(std::string(text));
}

TEST(TextLists, LengthsArrayCountAndEachItemByName) {
  const uint8_t* items[] = {bytes("a"), nullptr, bytes("b")};
  const size_t lengths[] = {1, 0, 1};
  // A null item array or a zero count makes the whole list absent, which differs from a list of
  // empty strings. With a count of zero the lengths may be null too.
  EXPECT_EQ(ffi::strings_from_raw(nullptr, lengths, 3, "texts"), std::nullopt);
  EXPECT_EQ(ffi::strings_from_raw(items, nullptr, 0, "texts"), std::nullopt);
  EXPECT_EQ(ffi::strings_from_raw(items, lengths, 3, "texts"),
            (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(items, nullptr, 2, "texts"); }),
            kInvalid + "texts_lens es NULL con count > 0");
  // The count is also out of range, yet the null lengths are reported first.
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(items, nullptr, size_t{1} << 60, "texts"); }),
            kInvalid + "texts_lens es NULL con count > 0");
  // 2^60 entries of 8 bytes are 2^63 bytes, so the count is refused before the three real items
  // are read.
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(items, lengths, size_t{1} << 60, "texts"); }),
            kInvalid + "longitud fuera de rango: 1152921504606846976");

  // One valid item, one with broken UTF-8 and one null with a length. Starting further into the
  // arrays brings each fault to the front in turn.
  const uint8_t* bad_items[] = {bytes("ok"), bytes("\xC3\x28"), nullptr};
  const size_t bad_lengths[] = {2, 2, 4};
  // Items 1 and 2 are both bad; the first one met is named.
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(bad_items, bad_lengths, 3, "texts"); }),
            kInvalid + "texts[1] no es UTF-8 válido");
  // The index counts from the pointer passed in, so the same item is now 0.
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(bad_items + 1, bad_lengths + 1, 2, "texts"); }),
            kInvalid + "texts[0] no es UTF-8 válido");
  EXPECT_EQ(refusal([&] { ffi::strings_from_raw(bad_items + 2, bad_lengths + 2, 1, "texts"); }),
            kInvalid + "texts[0] es NULL con len > 0");
}

TEST(EnumDecoders, AcceptExactlyTheirRangeAndNameTheValueOtherwise) {
  struct Case {
    // Each decoder returns its own enum; the cast to int lets them share a table.
    std::function<int(int32_t)> decode;
    int32_t highest;
    std::string message;  // with {} for the value
  } cases[] = {
      {[](int32_t v) { return static_cast<int>(ffi::corner_from_i32(v)); }, 6,
       "position fuera de rango (0-6, recibido {})"},
      {[](int32_t v) { return static_cast<int>(ffi::halign_from_i32(v)); }, 2,
       "align fuera de rango (0-2, recibido {})"},
      {[](int32_t v) { return static_cast<int>(ffi::image_format_from_i32(v)); }, 2,
       "format fuera de rango (0=PNG, 1=JPEG, 2=WebP, recibido {}). SVG NO es un formato de "
       "salida: "
       "de un raster no se puede reconstruir el vector"},
      {[](int32_t v) { return static_cast<int>(ffi::overlay_mode_from_i32(v)); }, 1,
       "mode fuera de rango (0=repetir, 1=secuencial, recibido {})"},
      {[](int32_t v) { return static_cast<int>(ffi::overlay_position_from_i32(v)); }, 4,
       "position fuera de rango (0-4, recibido {})"},
      {[](int32_t v) { return static_cast<int>(ffi::sheet_orientation_from_i32(v)); }, 1,
       "orientation fuera de rango (0=vertical, 1=apaisada, recibido {})"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Decoding must keep the number, so renumbering an enumerator breaks this.
    for (int32_t value = 0; value <= c.highest; ++value) EXPECT_EQ(c.decode(value), value);
    // The neighbours of the range and the extremes of the type: for a highest of 6, these are -1,
    // 7 and both int32_t limits.
    for (int32_t value : {-1, c.highest + 1, INT32_MIN, INT32_MAX}) {
      std::string expected = c.message;
      // Puts the refused value in place of the braces, so 7 gives "(0-6, recibido 7)" in the first
      // case.
      expected.replace(expected.find("{}"), 2, std::to_string(value));
      EXPECT_EQ(refusal([&] { c.decode(value); }), kInvalid + expected);
    }
  }
  // The loop above compares numbers only and would not notice two names swapped, so the last name
  // of three enums is pinned to its number.
  EXPECT_EQ(ffi::corner_from_i32(6), ffi::Corner::Center);
  EXPECT_EQ(ffi::image_format_from_i32(2), ffi::ImageFormat::WebP);
  EXPECT_EQ(ffi::sheet_orientation_from_i32(1), ffi::SheetOrientation::Landscape);
}
