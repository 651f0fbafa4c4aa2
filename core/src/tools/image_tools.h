// The tools that build PDFs from images and shrink the images of PDFs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bytes.h"

namespace pdfcore::tools {

namespace images_to_pdf {
// One page per JPEG or PNG, in order, each the image's size at 72 pixels per inch.
Bytes images_to_pdf(const std::vector<std::string_view>& images);
}  // namespace images_to_pdf

namespace compress_images {
inline constexpr uint32_t kMinimumDpi = 36;
// Downsamples photos placed above 1.2 x max_dpi to max_dpi and stores
// lossless photos as JPEG; a copy of the input when nothing was gained.
Bytes compress_images(std::string_view input, uint32_t max_dpi, uint8_t jpeg_quality);
}  // namespace compress_images

}  // namespace pdfcore::tools
