// The stamping tools' C entry points as calls, and the small documents and readings their
// tests share.
#pragma once

#include <pdfcore.h>

#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

#include "support/pdf_builder.h"

namespace stamping {

using fixture::open;
using fixture::ptr;
using fixture::take;

// ---- Calls

inline fixture::Result page_numbers(const std::string& pdf, const std::string& text, int32_t corner,
                                    float size, std::vector<uint32_t> pages = {}) {
  return take(pdfcore_page_numbers(ptr(pdf), pdf.size(), ptr(text), text.size(), corner, size,
                                   pages.data(), pages.size()));
}

inline fixture::Result header_footer(const std::string& pdf, const std::string& header,
                                     int32_t header_align, const std::string& footer,
                                     int32_t footer_align, float size,
                                     std::vector<uint32_t> pages = {}) {
  return take(pdfcore_header_footer(ptr(pdf), pdf.size(), ptr(header), header.size(), header_align,
                                    ptr(footer), footer.size(), footer_align, size, pages.data(),
                                    pages.size()));
}

inline fixture::Result watermark(const std::string& pdf, const std::string& text, float size,
                                 float opacity, std::optional<float> rotation = std::nullopt,
                                 std::vector<uint32_t> pages = {}) {
  return take(pdfcore_watermark(ptr(pdf), pdf.size(), ptr(text), text.size(), size, opacity,
                                rotation.has_value(), rotation.value_or(0), pages.data(),
                                pages.size()));
}

// ---- Fixtures

// One page with the given entries (a box, /Rotate) and a line of content.
inline std::string page_pdf(const std::string& entries) {
  return fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R " + entries + " /Contents 4 0 R >>",
                             fixture::stream("", "0 0 m 10 10 l S")});
}

inline const std::string kA4 = page_pdf("/MediaBox [0 0 595.28 841.89]");

// ---- Reading content back

// The pages of a result; the document stays open for the rest of the run.
inline std::vector<QPDFObjectHandle> pages_of(const std::string& pdf) {
  static std::vector<std::unique_ptr<QPDF>> documents;
  documents.push_back(open(pdf));
  return documents.back()->getAllPages();
}
inline QPDFObjectHandle first_page(const std::string& pdf) { return pages_of(pdf)[0]; }

}  // namespace stamping
