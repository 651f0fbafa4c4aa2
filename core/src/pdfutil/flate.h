// Deflating data for new streams.
#pragma once

#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>

namespace pdfcore::pdfutil {

// zlib-wrapped deflate; nothing when it fails.
std::optional<std::string> deflate_bytes(std::string_view data, int level = 9);

// A new stream holding `data` deflated, or as it is when deflating fails.
QPDFObjectHandle new_flate_stream(QPDF& document, std::string_view data);

}  // namespace pdfcore::pdfutil
