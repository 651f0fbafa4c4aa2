// Counting and rendering pages through PDFium.
#pragma once

#include <tessary/pdfium.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "error.h"

namespace pdfcore::tools::pdf_to_images {

enum class Format { Png, Jpeg };

// PDFCORE_PDFIUM_PATH when set, else the platform's file name for the library.
std::string default_pdfium_path();

int32_t page_count(std::string_view pdf);

// page_index is 0-based; scale is pixels per point (dpi / 72).
Bytes render_page(std::string_view pdf, uint32_t page_index, Format format, float scale);

// The pages from `first` (0-based), at most `count` of them, in page order.
std::vector<Bytes> render_pages(std::string_view pdf, uint32_t first, uint32_t count, Format format,
                                float scale);

// One page of an open document: drawn under the PDFium lock, encoded after it.
Bytes render_loaded(const tessary::pdfium::Document& document, uint32_t page_index, Format format,
                    float scale);

error::PdfCoreError pdfium_open_error(unsigned long code);

// The document opened in PDFium under this call's decoding limits.
tessary::pdfium::Document open_document(
    const tessary::pdfium::Api& api, std::string_view pdf,
    tessary::pdfium::Document::Form form = tessary::pdfium::Document::Form::fill);

// Fails with the limit error once PDFium has been kept from decoding a stream of the document:
// what it drew or read is then incomplete.
void check_decode_limits(const tessary::pdfium::Lock& lock,
                         const tessary::pdfium::Document& document);

}  // namespace pdfcore::tools::pdf_to_images
