/*
 * Turns raw pointers, lengths and integer codes into C++ values, throwing an InvalidArgument error
 * when one is unusable. Raw slices and the document are returned as views into the caller's
 * memory, which must stay alive while they are used, whereas page lists and strings are copied.
 * Length checks come before memory is read or copied, and text is also checked as UTF-8.
 */
#include "ffi/args.h"

#include <fmt/format.h>

#include "error.h"

namespace pdfcore::ffi {

using error::PdfCoreError;

namespace {

[[noreturn]] void out_of_range(uint64_t count) {
  throw PdfCoreError::invalid_argument(fmt::format("longitud fuera de rango: {}", count));
}

template <class T>
std::span<T> raw_slice(T* data, size_t count) {
  // Tested first, so a null pointer with a count of 0 is a valid empty slice.
  if (count == 0) return {};
  if (!data) throw PdfCoreError::invalid_argument("puntero NULL con longitud mayor que 0");
  // Dividing the limit avoids the overflow that count * sizeof(T) could have.
  if (count > kMaxLength / sizeof(T)) out_of_range(count);
  return {data, count};
}

// Reads the sequence length from the lead byte, gathers six bits from each continuation byte, then
// checks the resulting code. E2 82 AC passes through 0x02 and 0x82 to 0x20AC, which is accepted.
bool valid_utf8(std::string_view text) {
  size_t i = 0;
  auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  while (i < text.size()) {
    unsigned char c = bytes[i];
    size_t n;
    uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    for (size_t k = 1; k <= n; ++k) {
      // Catches text that ends in the middle of a sequence before reading past it.
      if (i + k >= text.size() || (bytes[i + k] & 0xC0) != 0x80) return false;
      code = code << 6 | (bytes[i + k] & 0x3F);
    }
    // Indexed by the number of continuation bytes, to reject overlong forms: C0 80 decodes to 0,
    // below the 0x80 a two-byte sequence must reach. Surrogates and codes above 0x10FFFF are
    // refused as well.
    static const uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// The range is checked before the cast, so highest has to follow the enum when enumerators are
// added. The text needs one {} for the rejected value and is parsed at run time because it arrives
// as a parameter.
template <class E>
E decode_enum(int32_t value, int32_t highest, const char* text) {
  if (value < 0 || value > highest)
    throw PdfCoreError::invalid_argument(fmt::format(fmt::runtime(text), value));
  return static_cast<E>(value);
}

}  // namespace

void check_length(size_t length) {
  if (static_cast<uint64_t>(length) > kMaxLength) out_of_range(length);
}

// Unlike the raw slices, a null pointer is refused even when the length is 0.
std::string_view document_arg(const uint8_t* input, size_t input_len, const char* null_text) {
  if (!input) throw PdfCoreError::invalid_argument(null_text);
  check_length(input_len);
  return {reinterpret_cast<const char*>(input), input_len};
}

std::span<const uint8_t> raw_bytes(const uint8_t* data, size_t count) {
  return raw_slice(data, count);
}
std::span<const uint32_t> raw_u32(const uint32_t* data, size_t count) {
  return raw_slice(data, count);
}
template <class T>
std::span<T* const> raw_pointers(T* const* data, size_t count) {
  return raw_slice(data, count);
}
// The template body is visible only here, so each element type used from elsewhere needs its own
// instantiation.
template std::span<const uint8_t* const> raw_pointers(const uint8_t* const*, size_t);
std::span<const size_t> raw_sizes(const size_t* data, size_t count) {
  return raw_slice(data, count);
}

// A null pointer or a zero count means no selection, not an error.
pdfutil::PageSelection pages_from_raw(const uint32_t* pages, size_t count) {
  if (!pages || count == 0) return std::nullopt;
  if (count > kMaxLength / sizeof(uint32_t)) out_of_range(count);
  return std::vector<uint32_t>(pages, pages + count);
}

// With length 0 the pointer is not examined, so null gives an empty string.
std::string bytes_to_string(const uint8_t* data, size_t length, std::string_view name) {
  if (length == 0) return {};
  if (!data) throw PdfCoreError::invalid_argument(fmt::format("{} es NULL con len > 0", name));
  check_length(length);
  std::string text(reinterpret_cast<const char*>(data), length);
  if (!valid_utf8(text))
    throw PdfCoreError::invalid_argument(fmt::format("{} no es UTF-8 válido", name));
  return text;
}

// A null array or zero count gives nothing rather than an empty vector. Each entry is converted
// under an indexed name, so a bad second entry of "texts" is reported as "texts[1]".
std::optional<std::vector<std::string>> strings_from_raw(const uint8_t* const* items,
                                                         const size_t* lengths, size_t count,
                                                         std::string_view name) {
  if (!items || count == 0) return std::nullopt;
  if (!lengths)
    throw PdfCoreError::invalid_argument(fmt::format("{}_lens es NULL con count > 0", name));
  if (count >= (size_t{1} << 60)) out_of_range(count);
  std::vector<std::string> texts;
  texts.reserve(count);
  for (size_t i = 0; i < count; ++i)
    texts.push_back(bytes_to_string(items[i], lengths[i], fmt::format("{}[{}]", name, i)));
  return texts;
}

// Values 0 to 6 map straight to enumerators; -1 or 7 throws with the number in the message.
Corner corner_from_i32(int32_t value) {
  return decode_enum<Corner>(value, 6, "position fuera de rango (0-6, recibido {})");
}
HAlign halign_from_i32(int32_t value) {
  return decode_enum<HAlign>(value, 2, "align fuera de rango (0-2, recibido {})");
}
ImageFormat image_format_from_i32(int32_t value) {
  return decode_enum<ImageFormat>(
      value, 2,
      "format fuera de rango (0=PNG, 1=JPEG, 2=WebP, recibido {}). SVG NO es un formato de salida: "
      "de un raster no se puede reconstruir el vector");
}
OverlayMode overlay_mode_from_i32(int32_t value) {
  return decode_enum<OverlayMode>(value, 1,
                                  "mode fuera de rango (0=repetir, 1=secuencial, recibido {})");
}
OverlayPosition overlay_position_from_i32(int32_t value) {
  return decode_enum<OverlayPosition>(value, 4, "position fuera de rango (0-4, recibido {})");
}
SheetOrientation sheet_orientation_from_i32(int32_t value) {
  return decode_enum<SheetOrientation>(
      value, 1, "orientation fuera de rango (0=vertical, 1=apaisada, recibido {})");
}

}  // namespace pdfcore::ffi
