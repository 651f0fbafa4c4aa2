// What the object index and its reading of cross-reference data share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "syntax.h"

namespace tessary::pdfium::syntax::reading {

// An unsigned integer made of digits only, ending at a token boundary.
std::optional<uint32_t> whole_number(std::string_view bytes, size_t& at);
// Whether "obj" at `at` closes an object header "N G obj"; the number and where it starts.
std::optional<std::pair<uint32_t, size_t>> header_before(std::string_view bytes, size_t at);
// The number and generation of the header whose "obj" is at `at`.
std::optional<Header> header_at(std::string_view bytes, size_t at);
// The data of the stream whose dictionary ends at `at`, as PDFium reads it, given its /Length
// as far as PDFium follows it there; and the three steps of that reading.
std::optional<std::string_view> data_after(std::string_view bytes, size_t at, const Value* length);
std::optional<size_t> data_start(std::string_view bytes, size_t at);
std::optional<std::string_view> data_by_length(std::string_view bytes, size_t start,
                                               const Value* length);
std::optional<std::string_view> data_by_keyword(std::string_view bytes, size_t start);

}  // namespace tessary::pdfium::syntax::reading
