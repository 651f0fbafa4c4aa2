// Turning raw C arguments into checked engine values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "pdfutil/document.h"
#include "tools/image_convert.h"

namespace pdfcore::ffi {

// Limit for one byte length, held unsigned so that a size_t compares with it without sign
// conversion. images_arg also divides it by 8 to bound an array of pointers.
inline constexpr uint64_t kMaxLength = INT64_MAX;

// A document argument: NULL is refused even at length 0.
std::string_view document_arg(const uint8_t* input, size_t input_len,
                              const char* null_text = "input es NULL");
// Returns nothing, so a refusal can reach the caller only as an exception; call it inside a
// guarded body, before a view is built on the length.
void check_length(size_t length);

// The spans made here own nothing: the C caller's array has to outlive them.
std::span<const uint8_t> raw_bytes(const uint8_t* data, size_t count);
std::span<const uint32_t> raw_u32(const uint32_t* data, size_t count);
template <class T>
std::span<T* const> raw_pointers(T* const* data, size_t count);
std::span<const size_t> raw_sizes(const size_t* data, size_t count);

pdfutil::PageSelection pages_from_raw(const uint32_t* pages, size_t count);
std::string bytes_to_string(const uint8_t* data, size_t length, std::string_view name);
// An empty optional stands for a column that was not given, which the attachment entry points
// treat as no values.
std::optional<std::vector<std::string>> strings_from_raw(const uint8_t* const* items,
                                                         const size_t* lengths, size_t count,
                                                         std::string_view name);

using pdfcore::Corner;
using pdfcore::HAlign;
using pdfcore::OverlayMode;
using pdfcore::OverlayPosition;
using pdfcore::SheetOrientation;
using tools::image_convert::ImageFormat;

Corner corner_from_i32(int32_t value);
HAlign halign_from_i32(int32_t value);
ImageFormat image_format_from_i32(int32_t value);
OverlayMode overlay_mode_from_i32(int32_t value);
OverlayPosition overlay_position_from_i32(int32_t value);
SheetOrientation sheet_orientation_from_i32(int32_t value);

}  // namespace pdfcore::ffi
