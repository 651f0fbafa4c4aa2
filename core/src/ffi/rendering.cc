// Entry points that count and render pages.
#include <fmt/format.h>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/pdf_to_images.h"

using namespace pdfcore;
using namespace pdfcore::ffi;
namespace pdf_to_images = pdfcore::tools::pdf_to_images;

namespace {

pdf_to_images::Format page_format(int32_t format) {
  if (format == 0) return pdf_to_images::Format::Png;
  if (format == 1) return pdf_to_images::Format::Jpeg;
  throw PdfCoreError::invalid_argument(
      fmt::format("format fuera de rango (0=PNG, 1=JPEG, recibido {})", format));
}

}  // namespace

extern "C" {

PDFCORE_API int32_t pdfcore_page_count(const uint8_t* input, size_t input_len) {
  return finish_int(
      guarded([&] { return pdf_to_images::page_count(document_arg(input, input_len)); }));
}

PDFCORE_API PdfBuffer pdfcore_render_page(const uint8_t* input, size_t input_len,
                                          uint32_t page_index, float scale, int32_t format) {
  return finish(guarded([&] {
    std::string_view pdf = document_arg(input, input_len);
    return pdf_to_images::render_page(pdf, page_index, page_format(format), scale);
  }));
}

PDFCORE_API PdfBufferList pdfcore_render_pages(const uint8_t* input, size_t input_len,
                                               uint32_t first, uint32_t count, float scale,
                                               int32_t format) {
  auto outcome = guarded([&] {
    std::string_view pdf = document_arg(input, input_len);
    return pdf_to_images::render_pages(pdf, first, count, page_format(format), scale);
  });
  if (outcome.value) return ok_buffer_list(std::move(*outcome.value));
  if (outcome.error) return err_buffer_list(*outcome.error);
  return err_buffer_list();
}

}  // extern "C"
