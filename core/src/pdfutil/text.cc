/*
 * Turns PDF strings and dates into text fit for reports, and UTF-8 into PDF strings. Repair and
 * JSON quoting share one sequence check, which tells them how far to advance: a valid sequence is
 * taken whole, a bad byte becomes U+FFFD and is stepped over alone. Decoding picks the encoding
 * from the leading bytes, then passes the result through the repair. Date parsing stands apart,
 * and no state is kept between calls.
 */
#include "pdfutil/text.h"

#include <fmt/format.h>

#include <cctype>
#include <qpdf/QUtil.hh>

namespace pdfcore::pdfutil {

namespace {

// Length of the valid UTF-8 sequence at `at`, or 0.
size_t sequence_length(std::string_view bytes, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t n;
  uint32_t code;
  if ((lead & 0xE0) == 0xC0) {
    n = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
  // bounds.
  if (at + n > bytes.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(at + k) & 0x3F);
  }
  static const uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values past U+10FFFF. C0 80 decodes to 0, below the
  // two-byte minimum 0x80, so it is refused.
  if (code < kMinimum[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

// The code point of one valid UTF-8 sequence.
uint32_t code_point(std::string_view sequence) {
  static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The sequence's length, 1 to 4, picks the mask for its lead byte: C3 A9 gives 3, then 3 << 6 |
  // 0x29 = U+00E9.
  uint32_t code = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
  for (size_t k = 1; k < sequence.size(); ++k)
    code = code << 6 | (static_cast<unsigned char>(sequence[k]) & 0x3F);
  return code;
}

bool digits_at(std::string_view text, size_t at, size_t count) {
  // Text that is too short counts as no match, so callers may probe past the end.
  if (at + count > text.size()) return false;
  for (size_t i = at; i < at + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

std::string repaired_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    size_t n = sequence_length(bytes, at);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so a valid sequence right after a bad byte is still found.
      ++at;
    } else {
      out.append(bytes.substr(at, n));
      at += n;
    }
  }
  return out;
}

std::optional<std::string> text_of(QPDFObjectHandle string) {
  if (!string.isString()) return std::nullopt;
  std::string bytes = string.getStringValue();
  // The mark itself is dropped from the result.
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    return repaired_utf8(std::string_view(bytes).substr(3));
  if (QUtil::is_utf16(bytes)) return repaired_utf8(QUtil::utf16_to_utf8(bytes));
  return repaired_utf8(QUtil::pdf_doc_to_utf8(bytes));
}

QPDFObjectHandle text_string(const std::string& utf8) {
  return QPDFObjectHandle::newUnicodeString(utf8);
}

std::optional<std::string> iso_date(std::string_view date) {
  if (date.size() >= 2 && date.substr(0, 2) == "D:") date.remove_prefix(2);
  if (!digits_at(date, 0, 4)) return std::nullopt;
  // Month, day, hours, minutes and seconds may each be left out, from the right.
  int parts[5] = {1, 1, 0, 0, 0};
  size_t at = 4;
  for (int& part : parts) {
    // The first missing pair ends the loop and the later parts keep their defaults: "D:202403"
    // gives 2024-03-01T00:00:00.
    if (!digits_at(date, at, 2)) break;
    part = (date[at] - '0') * 10 + (date[at + 1] - '0');
    at += 2;
  }
  if (parts[0] < 1 || parts[0] > 12 || parts[1] < 1 || parts[1] > 31 || parts[2] > 23 ||
      parts[3] > 59 || parts[4] > 59)
    return std::nullopt;
  std::string out = fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", date.substr(0, 4), parts[0],
                                parts[1], parts[2], parts[3], parts[4]);
  if (at >= date.size()) return out;
  char zone = date[at];
  if (zone == 'Z') return out + "Z";
  if ((zone == '+' || zone == '-') && digits_at(date, at + 1, 2)) {
    int hours = (date[at + 1] - '0') * 10 + (date[at + 2] - '0');
    int minutes = 0;
    size_t m = at + 3;
    // The apostrophe is optional, and so are the minutes: +05'30' and +0530 both give +05:30, and
    // +05 gives +05:00.
    if (m < date.size() && date[m] == '\'') ++m;
    if (digits_at(date, m, 2)) minutes = (date[m] - '0') * 10 + (date[m + 1] - '0');
    // An offset out of range costs only the zone; the date and time are still returned.
    if (hours > 23 || minutes > 59) return out;
    if (hours == 0 && minutes == 0) return out + "Z";
    return out + fmt::format("{}{:02}:{:02}", zone, hours, minutes);
  }
  return out;
}

void json_string(std::string& out, std::string_view text) {
  out += '"';
  for (size_t at = 0; at < text.size();) {
    const size_t n = sequence_length(text, at);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, n);
    at += n;
    const uint32_t code = code_point(sequence);
    switch (code) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Each code escaped here fits in four hex digits, so no surrogate pair is needed.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
          out += fmt::format("\\u{:04x}", code);
        } else {
          out.append(sequence);
        }
    }
  }
  out += '"';
}

std::string quoted(std::string_view text) {
  std::string out;
  json_string(out, text);
  return out;
}

}  // namespace pdfcore::pdfutil
