// PDF text strings, dates and quoted names, as the reports and messages show them.
#pragma once

#include <optional>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <string_view>

namespace pdfcore::pdfutil {

// The text of a PDF text string (UTF-16 with a byte-order mark, UTF-8 with one, or
// PDFDocEncoding) as valid UTF-8; nothing when the object is not a string.
std::optional<std::string> text_of(QPDFObjectHandle string);

// Invalid sequences replaced by U+FFFD, so that a report is always valid UTF-8.
std::string repaired_utf8(std::string_view bytes);

// A PDF string object holding `utf8`: PDFDocEncoding when it can, else UTF-16BE.
QPDFObjectHandle text_string(const std::string& utf8);

// A PDF date ("D:YYYYMMDDHHmmSSOHH'mm'") as YYYY-MM-DDTHH:MM:SS followed by "Z" or a
// +HH:MM offset, without a zone when the date gives none; nothing when it is no date.
std::optional<std::string> iso_date(std::string_view pdf_date);

// `text` as a JSON string, appended to `out`: always valid JSON, since an invalid UTF-8 sequence
// becomes U+FFFD, and readable on one line, since control characters (DEL and the C1 range
// included) and the line and paragraph separators are escaped.
void json_string(std::string& out, std::string_view text);

// The same, returned: how error messages show names and paths.
std::string quoted(std::string_view text);

}  // namespace pdfcore::pdfutil
