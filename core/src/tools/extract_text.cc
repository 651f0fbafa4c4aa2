#include <fmt/format.h>
#include <tessary/pdfium.h>

#include "error.h"
#include "tools/inspection.h"
#include "tools/pdf_to_images.h"

namespace pdfcore::tools::extract_text {

namespace pdfium = tessary::pdfium;
using error::PdfCoreError;

namespace {

// PDFium keeps what it has read for every page (fonts, content, their objects) until its document
// closes, which on a long document is many times what a page needs; opening it again after this
// much stream data, or after this many embedded fonts, lets go of it. A font costs PDFium tens of
// kilobytes however small its program (its face, glyphs and metrics), so a book that embeds its
// fonts page by page holds far more than its stream data says. Opening costs PDFium its
// cross-reference data and the page tree again up to the page (on a file of 30,000 objects about
// 15 ms), so it is done no more often than that.
constexpr uint64_t kContentBetweenReopenings = uint64_t{2} << 20;
constexpr uint64_t kFontsBetweenReopenings = 100;

[[noreturn]] void cannot_extract(const std::string& why) {
  throw PdfCoreError::parse(fmt::format("no se pudo extraer texto: {}", why));
}

// UTF-8 straight from PDFium's UTF-16 into the result, with lines ending in LF; a lone
// surrogate or a NUL becomes U+FFFD.
void append_utf8(Bytes& out, std::u16string_view text) {
  // At most three bytes for each unit: a pair of units makes four.
  const size_t at = out.extend(3 * text.size());
  char* to = out.data() + at;
  auto put = [&](uint32_t code) {
    if (code < 0x80) {
      *to++ = static_cast<char>(code);
    } else if (code < 0x800) {
      *to++ = static_cast<char>(0xC0 | code >> 6);
      *to++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      *to++ = static_cast<char>(0xE0 | code >> 12);
      *to++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      *to++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *to++ = static_cast<char>(0xF0 | code >> 18);
      *to++ = static_cast<char>(0x80 | (code >> 12 & 0x3F));
      *to++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      *to++ = static_cast<char>(0x80 | (code & 0x3F));
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t unit = text[i];
    if (unit == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      *to++ = '\n';
    } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      put(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if ((unit >= 0xD800 && unit <= 0xDFFF) || unit == 0) {
      put(0xFFFD);
    } else {
      put(unit);
    }
  }
  out.truncate(static_cast<size_t>(to - out.data()));
}

}  // namespace

Bytes extract_text(std::string_view input, const pdfutil::PageSelection& pages) {
  // The engine's own reading first, for its errors and limits.
  pdfutil::load_document(input);

  const pdfium::Binding& binding = pdfium::bind(pdf_to_images::default_pdfium_path());
  if (!binding.api) cannot_extract(fmt::format("no se pudo cargar libpdfium: {}", binding.failure));
  const pdfium::Api& api = *binding.api;
  // The text layer is the pages' content alone: no form environment is needed to read it.
  std::optional<pdfium::Document> document =
      pdf_to_images::open_document(api, input, pdfium::Document::Form::none);
  const int page_total = [&] {
    pdfium::Lock lock(api);
    return std::max(0, document->page_count(lock));
  }();

  std::vector<uint32_t> numbers;
  if (pages && !pages->empty()) {
    for (uint32_t number : *pages)
      if (number == 0 || number > static_cast<uint32_t>(page_total))
        throw PdfCoreError::invalid_argument(
            fmt::format("la página {} no existe en el PDF", number));
    numbers = *pages;
  } else {
    for (int i = 1; i <= page_total; ++i) numbers.push_back(static_cast<uint32_t>(i));
  }

  {
    // The screen counts each page's drawing while PDFium reads the pages before it.
    std::vector<int> indices(numbers.begin(), numbers.end());
    for (int& index : indices) --index;
    pdfium::Lock lock(api);
    document->judge_ahead(lock, std::move(indices));
  }
  Bytes out;
  std::u16string text;
  for (size_t n = 0; n < numbers.size(); ++n) {
    {
      // One page at a time under the lock; the conversion happens outside it.
      pdfium::Lock lock(api);
      if (document->content_read_since_open(lock) > kContentBetweenReopenings ||
          document->fonts_read_since_open(lock) > kFontsBetweenReopenings) {
        unsigned long code = pdfium::kErrorSuccess;
        if (!document->reopen(lock, code)) throw pdf_to_images::pdfium_open_error(code);
      }
      auto page = pdfium::Page::load(lock, *document, static_cast<int>(numbers[n] - 1));
      if (!page) pdf_to_images::check_decode_limits(lock, *document);
      if (!page) cannot_extract(fmt::format("la página {} no se pudo cargar", numbers[n]));
      auto text_page = pdfium::TextPage::load(lock, *page);
      if (!text_page)
        cannot_extract(fmt::format("la página {} no tiene capa de texto legible", numbers[n]));
      text_page->text(lock, text);
      pdf_to_images::check_decode_limits(lock, *document);
    }
    if (n > 0) out += "\n\n";
    const size_t before = out.size();
    append_utf8(out, text);
    size_t end = out.size();
    while (end > before && (out.data()[end - 1] == '\n' || out.data()[end - 1] == ' ')) --end;
    out.truncate(end);
  }
  if (!out.empty()) out += '\n';
  return out;
}

}  // namespace pdfcore::tools::extract_text
