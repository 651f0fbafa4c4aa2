// Entry points of the image tools: conversion, kind detection, images to PDF
// and image recompression.
#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "error.h"
#include "ffi/args.h"
#include "ffi/frame.h"
#include "tools/image_convert.h"
#include "tools/image_tools.h"

using namespace pdfcore;
using namespace pdfcore::ffi;
using error::PdfCoreError;

namespace {

// Builds views into the caller's buffers without copying, so those must stay valid until the tool
// returns. A NULL entry is refused whatever its length.
std::vector<std::string_view> images_arg(const uint8_t* const* inputs, const size_t* lens,
                                         size_t count) {
  if (!inputs || !lens) throw PdfCoreError::invalid_argument("inputs o lens es NULL");
  if (count == 0) throw PdfCoreError::invalid_argument("count == 0");
  // The 8 is the size of a pointer. kMaxLength / 8 is 2^60 - 1, so 2^60 is the first count
  // refused, before reserve can be asked for it.
  if (count > kMaxLength / 8)
    throw PdfCoreError::invalid_argument(fmt::format("longitud fuera de rango: {}", count));
  std::vector<std::string_view> images;
  images.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if (!inputs[i]) throw PdfCoreError::invalid_argument(fmt::format("inputs[{}] es NULL", i));
    check_length(lens[i]);
    images.emplace_back(reinterpret_cast<const char*>(inputs[i]), lens[i]);
  }
  return images;
}

}  // namespace

extern "C" {

PDFCORE_API PdfBuffer pdfcore_compress_images(const uint8_t* input, size_t input_len,
                                              uint32_t max_dpi, uint8_t jpeg_quality) {
  return finish(guarded([&] {
    return tools::compress_images::compress_images(document_arg(input, input_len), max_dpi,
                                                   jpeg_quality);
  }));
}

PDFCORE_API PdfBuffer pdfcore_image_convert(const uint8_t* input, size_t input_len, int32_t format,
                                            int32_t quality, float svg_scale) {
  return finish(guarded([&] {
    std::string_view image = document_arg(input, input_len);
    auto chosen = image_format_from_i32(format);
    // The fields are filled by position, so their order matters. Clamping before the cast keeps
    // the quality from wrapping in a uint8_t: 0 becomes 1 and 300 becomes 100, where a bare cast
    // would make 300 into 44.
    tools::image_convert::ConvertOptions options{
        svg_scale, static_cast<uint8_t>(std::clamp(quality, 1, 100)), chosen};
    return tools::image_convert::image_convert(image, options);
  }));
}

PDFCORE_API int32_t pdfcore_image_source_format(const uint8_t* input, size_t input_len) {
  // Answers at once for input that cannot have a kind, without starting a worker thread.
  if (!input || input_len == 0 || static_cast<uint64_t>(input_len) > kMaxLength) return -1;
  auto outcome = guarded([&] {
    auto kind = tools::image_convert::detect_source_format(
        {reinterpret_cast<const char*>(input), input_len});
    return kind == tools::image_convert::SourceFormat::Unknown ? -1 : static_cast<int32_t>(kind);
  });
  // Errors and faults give the same -1 as an unknown kind, unlike finish_int, which would return
  // the negated status.
  return outcome.value ? *outcome.value : -1;
}

PDFCORE_API PdfBuffer pdfcore_images_to_pdf(const uint8_t* const* inputs, const size_t* lens,
                                            size_t count) {
  // images_arg is called inside the body so that its exceptions become an error record instead of
  // crossing the C boundary.
  return finish(guarded(
      [&] { return tools::images_to_pdf::images_to_pdf(images_arg(inputs, lens, count)); }));
}

}  // extern "C"
