// The stamping tools' arguments, refusals and scripts through their C entry points.
#include <gtest/gtest.h>

#include <cmath>
#include <qpdf/QPDFObjectHandle.hh>

#include "stamping_support.h"

using namespace stamping;

// ---- Arguments and refusals

TEST(Stamps, ArgumentsAreCheckedInOrderBeforeTheDocumentIsRead) {
  // A case that passes junk and still expects status 1 proves that the argument check came before
  // any parsing. The last case gives junk valid arguments and gets 2.
  const std::string pdf = fixture::pages_pdf(3), junk = "not a pdf";
  struct Case {
    const char* what;
    fixture::Result result;
    int32_t status;
    std::string message;
  };
  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte, so the string is not
  // UTF-8.
  const std::string bad_utf8 = "\xC3\x28";
  // Each call runs while this array is being built; the loop below just compares. Several rows
  // break two rules at once to pin the order: the empty template also has size 0, and the bad
  // footer comes with header alignment 3, so encoding is judged before alignment. NaN and minus
  // infinity fail "greater than 0" and get that message, while plus infinity passes it and meets
  // the finiteness check.
  const Case cases[] = {
      {"empty template", page_numbers(junk, "", 0, 0), 1,
       "argumento inválido: template no puede estar vacío"},
      {"zero size", page_numbers(junk, "x", 0, 0), 1, "argumento inválido: font_size debe ser > 0"},
      {"NaN size", page_numbers(pdf, "x", 0, NAN), 1, "argumento inválido: font_size debe ser > 0"},
      {"infinite size", page_numbers(pdf, "x", 0, INFINITY), 1,
       "argumento inválido: font_size debe ser finito (recibido inf)"},
      {"position 7", page_numbers(pdf, "x", 7, 10), 1,
       "argumento inválido: position fuera de rango (0-6, recibido 7)"},
      {"position -1", page_numbers(pdf, "x", -1, 10), 1,
       "argumento inválido: position fuera de rango (0-6, recibido -1)"},
      {"missing page", page_numbers(pdf, "x", 0, 10, {9}), 1,
       "argumento inválido: la página 9 no existe en el PDF"},
      {"no bands", header_footer(pdf, "", 0, "", 0, 10), 1,
       "argumento inválido: header_footer requiere al menos un header o footer no vacío"},
      {"header align 3", header_footer(pdf, "h", 3, "", 0, 10), 1,
       "argumento inválido: align fuera de rango (0-2, recibido 3)"},
      {"footer not UTF-8", header_footer(pdf, "h", 3, bad_utf8, 0, 10), 1,
       "argumento inválido: footer no es UTF-8 válido"},
      {"negative size", header_footer(junk, "h", 0, "", 0, -1), 1,
       "argumento inválido: font_size debe ser > 0"},
      {"empty text", watermark(junk, "", 0, 0.5), 1,
       "argumento inválido: text no puede estar vacío"},
      {"infinite size", watermark(pdf, "x", -INFINITY, 0.5), 1,
       "argumento inválido: font_size debe ser > 0"},
      {"NaN opacity", watermark(pdf, "x", 10, NAN), 1,
       "argumento inválido: opacity debe ser un número (recibido NaN)"},
      {"infinite rotation", watermark(pdf, "x", 10, 0.5, INFINITY), 1,
       "argumento inválido: rotation debe ser finita (recibido inf)"},
      {"NaN rotation", watermark(pdf, "x", 10, 0.5, NAN), 1,
       "argumento inválido: rotation debe ser finita (recibido NaN)"},
      {"size too large for the text", watermark(pdf, "x", 3e38f, 0.5), 1,
       "argumento inválido: font_size 300000000549775575777803994281145270272 es demasiado grande "
       "para el texto"},
      {"unreadable input", watermark(junk, "x", 10, 0.5), 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.status, c.status) << c.what << ": " << c.result.message;
    // An empty expected message means that the wording is left open and the status alone counts.
    if (!c.message.empty()) {
      EXPECT_EQ(c.result.message, c.message) << c.what;
    }
  }
  // NULL with length 0 is an empty template, refused by the tool.
  auto null_template =
      take(pdfcore_page_numbers(ptr(pdf), pdf.size(), nullptr, 0, 0, 10, nullptr, 0));
  EXPECT_EQ(null_template.message, "argumento inválido: template no puede estar vacío");
  // An empty band's alignment is never looked at; without a rotation its value is not either.
  EXPECT_EQ(header_footer(pdf, "", 99, "pie", 2, 10).status, 0);
  // The raw entry point is called because the watermark helper turns a missing rotation into 0 and
  // could not send NaN with the flag off. The temporary string lives until the full expression
  // ends, so its pointer outlasts the call.
  EXPECT_EQ(take(pdfcore_watermark(ptr(pdf), pdf.size(), ptr(std::string("x")), 1, 10, 0.5, 0, NAN,
                                   nullptr, 0))
                .status,
            0);
}

TEST(Stamps, DocumentsThatNeedAPasswordAreRefused) {
  const std::string locked = fixture::encrypt(fixture::pages_pdf(1), "user", "owner");
  // Status 4 keeps a locked document apart from an unreadable one, which gets 2.
  for (auto result : {page_numbers(locked, "{page}", 0, 10),
                      header_footer(locked, "h", 0, "", 0, 10), watermark(locked, "x", 10, 0.5)})
    EXPECT_EQ(result.status, 4) << result.message;
}

TEST(Stamps, TextInEveryScriptAddsLittle) {
  const std::string pdf = fixture::pages_pdf(20);
  const std::string text = "Tessary مرحبا שלום 中文 かな 한국어 12";
  auto marked = watermark(pdf, text, 48, 0.3);
  ASSERT_EQ(marked.status, 0) << marked.message;
  auto numbered = page_numbers(marked.bytes, "{page} " + text, 4, 9);
  ASSERT_EQ(numbered.status, 0) << numbered.message;
  // The limit covers both runs together, over 20 pages, so font data repeated per page would soon
  // exceed it. The subtraction is unsigned: an output smaller than the input would wrap to a huge
  // number and fail too.
  EXPECT_LT(numbered.bytes.size() - pdf.size(), 100u * 1024);
  auto doc = open(numbered.bytes);
  std::set<std::string> fonts;
  // The eight characters cut off are the slash, the six-letter subset tag and the plus sign. The
  // set merges the copies that the two runs embed.
  for (auto& object : doc->getAllObjects())
    if (object.isDictionary() && object.getKey("/Subtype").isNameAndEquals("/CIDFontType2"))
      fonts.insert(object.getKey("/BaseFont").getName().substr(8));
  // No font is listed for the Chinese characters alone, so a sixth font embedded for them fails
  // here.
  EXPECT_EQ(fonts, (std::set<std::string>{"LiberationSans", "NotoSansArabic", "NotoSansHebrew",
                                          "NotoSansJP", "NotoSansKR"}));
}

TEST(Stamps, TheLanguageHintChoosesTheHanFontOfLaterCalls) {
  auto han_font = [] {
    auto result = watermark(kA4, "中文", 20, 0.5);
    EXPECT_EQ(result.status, 0) << result.message;
    auto form = first_page(result.bytes)
                    .getKey("/Resources")
                    .getKey("/XObject")
                    .getKey("/PdfCoreWatermarkForm");
    // The digit in the font's resource name tells which font was chosen; 5 is the answer when
    // neither 3 nor 4 is present.
    return form.getDict().getKey("/Resources").getKey("/Font").getKey("/PdfCoreWatermark3").isNull()
               ? (form.getDict().getKey("/Resources").getKey("/Font").hasKey("/PdfCoreWatermark4")
                      ? 4
                      : 5)
               : 3;
  };
  // The hint outlives the call that sets it, so the order of these steps matters. This first check
  // needs a process in which no other hint has been set, and the last step returns to a hint that
  // gives 3 again.
  EXPECT_EQ(han_font(), 3);
  pdfcore_set_text_language("ja-JP");
  EXPECT_EQ(han_font(), 4);
  // Neither a null hint nor one that is not UTF-8 replaces the Japanese one, so the answer stays
  // 4.
  pdfcore_set_text_language(nullptr);
  pdfcore_set_text_language("\xFF\xFE");
  EXPECT_EQ(han_font(), 4);
  pdfcore_set_text_language("ko");
  EXPECT_EQ(han_font(), 5);
  pdfcore_set_text_language("zh-CN");
  EXPECT_EQ(han_font(), 3);
}
